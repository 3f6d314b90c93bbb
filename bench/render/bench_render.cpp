// Cost of a whole frame (draw and read back) per level, of a pick on Hard,
// and of the floor under them: a clear and a read back of the surface.
// Prints each frame's cost as a multiple of the floor, and the markers'
// cost per marker drawn.
#include <benchmark/benchmark.h>

#include "frame_steps.h"
#include "globe_shadow.h"
#include "marker_front.h"
#include "gl_surface.h"
#include "node.h"
#include "picking.h"
#include "puzzle.h"
#include "scene.h"

#include <GL/gl.h>

#include <sys/resource.h>

#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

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

// Frames back to back, or one refresh of a 60 Hz screen apart as a drag
// paints them: the processor time of each, which the wait between frames
// makes dearer than back to back (the renderer's data is no longer in the
// caches).
void TimeFrames(benchmark::State& state, bool bAtRefresh) {
    if (!PreparePuzzle(state, static_cast<int>(state.range(0))))
        return;
    const double fStart = ProcessMs();
    for (auto _ : state) {
        RenderScene();
        QImage frame = g_dcGL.ReadFrame();
        benchmark::DoNotOptimize(frame.constBits());
        if (bAtRefresh) {
            const timespec refresh = {0, 16666667};
            nanosleep(&refresh, nullptr);
        }
    }
    state.counters["nodes"] = g_nNodes;
    state.counters["all_threads_cpu_ms"] = (ProcessMs() - fStart) / static_cast<double>(state.iterations());
}

void BM_Frame(benchmark::State& state) { TimeFrames(state, false); }
void BM_FrameAtRefresh(benchmark::State& state) { TimeFrames(state, true); }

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
        else
            glDisable(GL_TEXTURE_2D);  // as the globe leaves it for the markers and tubes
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

// Where the markers' time goes, each way drawn on a clear: as a frame draws
// them; with every face culled (the vertex work and the culling, no
// triangle set up for filling); each marker one quad of the same list
// (the cost of a draw call and its matrix alone); the front list compiled
// and nothing drawn; scissored to one pixel out of every marker's way (the
// vertex work and each triangle's bounds, none filled).
enum MarkerWay { kAsFrame, kAllCulled, kOneQuadEach, kCompileOnly, kScissored };

// The markers' triangles left after culling, and the pixels they cover on
// a clear without the globe, as feedback mode and the frame count them.
void CountMarkerWork(benchmark::State& state) {
    std::vector<GLfloat> feedback(1 << 20);
    glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_2D, feedback.data());
    glRenderMode(GL_FEEDBACK);
    DrawMarkers();
    const GLint nValues = glRenderMode(GL_RENDER);
    int nTriangles = 0;
    for (GLint i = 0; i < nValues;) {
        const GLint nToken = static_cast<GLint>(feedback[static_cast<size_t>(i)]);
        if (nToken == GL_POLYGON_TOKEN) {
            const GLint nCorners = static_cast<GLint>(feedback[static_cast<size_t>(i) + 1]);
            nTriangles += nCorners - 2;
            i += 2 + 2 * nCorners;
        } else {
            i += 1;  // no other token comes from filled polygons
        }
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawMarkers();
    const QImage frame = g_dcGL.ReadFrame();
    int nPixels = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            nPixels += (frame.pixel(x, y) & 0xffffff) != 0;
    const double fDrawn = MarkersDrawn();
    state.counters["triangles_per_marker"] = nTriangles / fDrawn;
    state.counters["pixels_per_marker"] = nPixels / fDrawn;
}

void BM_MarkerSplit(benchmark::State& state) {
    if (!PreparePuzzle(state, 2))
        return;
    const MarkerWay way = static_cast<MarkerWay>(state.range(0));
    RenderScene();
    const GLuint nQuad = glGenLists(1);
    glNewList(nQuad, GL_COMPILE);
    glBegin(GL_QUAD_STRIP);
    for (int v = 0; v < 4; ++v)
        glVertex3f(0.01f * (v / 2), 0.01f * (v % 2), 0);
    glEnd();
    glEndList();
    const double fStart = ProcessMs();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SetFrameMatrices();
        SetFrameStates();
        glDisable(GL_TEXTURE_2D);
        if (way == kAllCulled)
            glCullFace(GL_FRONT_AND_BACK);
        if (way == kScissored) {
            glScissor(0, 0, 1, 1);  // the view's corner, outside the globe
            glEnable(GL_SCISSOR_TEST);
        }
        if (way == kAsFrame || way == kAllCulled || way == kScissored)
            DrawMarkers();
        if (way == kCompileOnly)
            CompileMarkerFront(g_mDrag, g_mOrientation);
        if (way == kOneQuadEach) {
            const CGlobeShadow shadow(g_mDrag, g_mOrientation);
            for (int i = 0; i < g_nNodes; ++i) {
                const CNode* p = g_pNodes[i];
                if (shadow.Hides(p->x, p->y, p->z, 0.05))
                    continue;
                glColor3f(p->lit ? 1.0f : 0.5f, p->lit ? 1.0f : 0.5f, p->lit ? 0.75f : 0.5f);
                glPushMatrix();
                glTranslated(p->x, p->y, p->z);
                glCallList(nQuad);
                glPopMatrix();
            }
        }
        glCullFace(GL_BACK);
        glDisable(GL_SCISSOR_TEST);
        glFinish();
    }
    glDeleteLists(nQuad, 1);
    if (way == kAsFrame)
        CountMarkerWork(state);
    state.counters["all_threads_cpu_ms"] = (ProcessMs() - fStart) / static_cast<double>(state.iterations());
}

// The GL bracket every handler opens: release and make current again.
void BM_Bracket(benchmark::State& state) {
    if (!PreparePuzzle(state, 2))
        return;
    for (auto _ : state) {
        g_dcGL.Release();
        g_dcGL.MakeCurrent();
    }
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
BENCHMARK(BM_FrameAtRefresh)->Arg(0)->Arg(2)->Iterations(120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartHard)->ArgName("clear0_globe1_markers2_tubes3")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkerSplit)->ArgName("frame0_culled1_quad2_compile3_scissored4")->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bracket);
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
