// Cost of a whole frame (draw and read back) per level, of a pick on Hard,
// and of the floor under them: a clear and a read back of the surface.
// Prints each frame's cost as a multiple of the floor, and the markers'
// cost per marker drawn.
#include <benchmark/benchmark.h>

#include "frame_steps.h"
#include "globe_shadow.h"
#include "gl_surface.h"
#include "node.h"
#include "picking.h"
#include "puzzle.h"
#include "scene.h"

#include <GL/gl.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

bool OpenSurface() {
    static const bool bReady = [] {
        BuildIcosahedron();
        std::srand(1);
        if (!g_dcGL.Create() || !g_dcGL.CreateContext() || !g_dcGL.MakeCurrent()) {
            std::fprintf(stderr, "bench_render: %s\n", g_dcGL.Error().c_str());
            return false;
        }
        SetupScene();
        return true;
    }();
    return bReady;
}

bool PreparePuzzle(benchmark::State& state, int nLevel) {
    if (!OpenSurface()) {
        state.SkipWithError("no off-screen surface");
        return false;
    }
    g_nLevel = nLevel;
    NewPuzzle();
    return true;
}

void BM_Floor(benchmark::State& state) {
    if (!PreparePuzzle(state, 0))
        return;
    for (auto _ : state) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        QImage frame = g_dcGL.ReadFrame();
        benchmark::DoNotOptimize(frame.constBits());
    }
}

// Processor time of the whole process, the renderer's threads included.
double ProcessMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
           + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

void BM_Frame(benchmark::State& state) {
    if (!PreparePuzzle(state, static_cast<int>(state.range(0))))
        return;
    const double fStart = ProcessMs();
    for (auto _ : state) {
        RenderScene();
        QImage frame = g_dcGL.ReadFrame();
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["nodes"] = g_nNodes;
    state.counters["all_threads_cpu_ms"] = (ProcessMs() - fStart) / static_cast<double>(state.iterations());
}

// The markers the globe leaves in sight, which DrawMarkers draws.
int MarkersDrawn() {
    const CGlobeShadow shadow(g_mDrag, g_mOrientation);
    int n = 0;
    for (int i = 0; i < g_nNodes; ++i)
        n += !shadow.Hides(g_pNodes[i]->x, g_pNodes[i]->y, g_pNodes[i]->z, 0.05);
    return n;
}

// The parts of a Hard frame, each on its own: a clear and the part, waited
// for. The read back is the floor's share over a clear alone.
enum Part { kClear, kGlobe, kMarkers, kTubes };

void BM_PartHard(benchmark::State& state) {
    if (!PreparePuzzle(state, 2))
        return;
    const Part part = static_cast<Part>(state.range(0));
    RenderScene();  // leaves the frame's states set, as for every part below
    const double fStart = ProcessMs();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SetFrameMatrices();
        SetFrameStates();
        if (part == kGlobe)
            DrawGlobe();
        if (part == kMarkers)
            DrawMarkers();
        if (part == kTubes)
            DrawTubes();
        glDisable(GL_TEXTURE_2D);
        glFinish();
    }
    state.counters["all_threads_cpu_ms"] = (ProcessMs() - fStart) / static_cast<double>(state.iterations());
    state.counters["markers_drawn"] = MarkersDrawn();
}

void BM_PickHard(benchmark::State& state) {
    if (!PreparePuzzle(state, 2))
        return;
    RenderScene();
    int nPicked = 0;
    for (auto _ : state)
        nPicked += PickNode(200, 200) != 0;
    benchmark::DoNotOptimize(nPicked);
}

BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartHard)->ArgName("clear0_globe1_markers2_tubes3")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickHard)->Unit(benchmark::kMillisecond);

// Whether a run has no time to keep. Google Benchmark 1.8 replaced the
// run's error_occurred flag by skipped (an error or a skip); 1.7 has only
// the flag. The first form exists only where the run has skipped.
template <typename BenchRun>
auto HasNoTime(const BenchRun& run, int) -> decltype(run.skipped, bool()) {
    return run.skipped != decltype(run.skipped){};
}

template <typename BenchRun>
bool HasNoTime(const BenchRun& run, long) {
    return run.error_occurred;
}

// The console report, keeping each run's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (!HasNoTime(run, 0)) {
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
                m_runs.insert_or_assign(run.benchmark_name(), run);
            }
    }

    void PrintRatios() const {
        const auto floor = m_times.find("BM_Floor");
        if (floor == m_times.end() || floor->second <= 0)
            return;
        for (const auto& [name, time] : m_times)
            if (name.rfind("BM_Frame/", 0) == 0)
                std::printf("%s: %.2f x the floor (clear and read back)\n", name.c_str(),
                            time / floor->second);
        PrintParts(floor->second);
    }

    // Each part of a Hard frame over a clear alone.
    void PrintParts(double fFloor) const {
        PrintPerMarker();
        const std::string prefix = "BM_PartHard/clear0_globe1_markers2_tubes3:";
        const auto clear = m_times.find(prefix + "0");
        if (clear == m_times.end())
            return;
        const char* names[] = {"globe", "markers", "tubes"};
        std::printf("Hard frame parts (ms):");
        for (int i = 1; i <= 3; ++i) {
            const auto part = m_times.find(prefix + std::to_string(i));
            if (part != m_times.end())
                std::printf(" %s %.3f,", names[i - 1], part->second - clear->second);
        }
        std::printf(" readback %.3f\n", fFloor - clear->second);
    }

private:
    // The markers' part over a clear alone, per marker drawn: the time and
    // the processor time of every thread.
    void PrintPerMarker() const {
        const std::string prefix = "BM_PartHard/clear0_globe1_markers2_tubes3:";
        const auto clear = m_runs.find(prefix + "0");
        const auto markers = m_runs.find(prefix + "2");
        if (clear == m_runs.end() || markers == m_runs.end())
            return;
        const double fDrawn = markers->second.counters.at("markers_drawn");
        const double fCpu = markers->second.counters.at("all_threads_cpu_ms") - clear->second.counters.at("all_threads_cpu_ms");
        std::printf("markers per marker drawn (%.0f of them): %.2f us, %.2f us of all threads' processor time\n", fDrawn,
                    1e3 * (markers->second.GetAdjustedRealTime() - clear->second.GetAdjustedRealTime()) / fDrawn,
                    1e3 * fCpu / fDrawn);
    }

    std::map<std::string, double> m_times;
    std::map<std::string, Run> m_runs;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
