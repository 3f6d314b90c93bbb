// Cost of building a graph, laying a puzzle and evaluating it, per level.
#include <benchmark/benchmark.h>

#include "node.h"
#include "puzzle.h"

namespace {

void PrepareLevel(const benchmark::State& state)
{
    static const bool bBuilt = [] {
        BuildIcosahedron();
        return true;
    }();
    (void)bBuilt;
    g_nLevel = static_cast<int>(state.range(0));
}

void BM_BuildGraph(benchmark::State& state)
{
    PrepareLevel(state);
    for (auto _ : state) {
        DeleteNodes();
        BuildGraph(g_nLevel);
        benchmark::DoNotOptimize(g_pNodes[g_nNodes - 1]);
    }
    state.counters["nodes"] = g_nNodes;
    DeleteNodes();
}

void BM_NewPuzzle(benchmark::State& state)
{
    PrepareLevel(state);
    for (auto _ : state) {
        NewPuzzle();
        benchmark::DoNotOptimize(g_nSource);
    }
    state.counters["nodes"] = g_nNodes;
    DeleteNodes();
}

// One click's worth of work: a turn and the evaluation that follows it.
void BM_UpdateLights(benchmark::State& state)
{
    PrepareLevel(state);
    NewPuzzle();
    int32_t k = 0;
    for (auto _ : state) {
        g_pNodes[k]->RotateCW();
        benchmark::DoNotOptimize(UpdateLights());
        k = (k + 1) % g_nNodes;
    }
    state.counters["nodes"] = g_nNodes;
    DeleteNodes();
}

}  // namespace

BENCHMARK(BM_BuildGraph)->DenseRange(0, 2)->ArgName("level");
BENCHMARK(BM_NewPuzzle)->DenseRange(0, 2)->ArgName("level");
BENCHMARK(BM_UpdateLights)->DenseRange(0, 2)->ArgName("level");
