// From a click on a node to the finished paint, on Hard: pick, turn,
// relight, render the frame, read it back and copy it into the view. The
// same from a key press with the keyboard cursor shown, and a frame with the
// cursor and ten locks drawn against a plain one.
// Runs in-process on the offscreen platform; prints figures only.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "clock_wnd.h"
#include "eye_space.h"
#include "gl_bracket.h"
#include "globe_view.h"
#include "view_bench.h"
#include "node.h"
#include "node_locks.h"
#include "picking.h"
#include "puzzle.h"
#include "scene.h"

namespace {

// The view point of the node nearest the viewer, under the frame's matrices.
QPoint FrontNodePoint() {
    double m[16];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            m[c * 4 + r] = 0;
            for (int k = 0; k < 4; ++k) m[c * 4 + r] += g_mDrag[k * 4 + r] * g_mOrientation[c * 4 + k];
        }
    int best = 0;
    double bestZ = -2;
    for (int k = 0; k < g_nNodes; ++k) {
        const CNode* p = g_pNodes[k];
        const double z = m[2] * p->x + m[6] * p->y + m[10] * p->z;
        if (z > bestZ) { bestZ = z; best = k; }
    }
    const CNode* p = g_pNodes[best];
    const double ex = m[0] * p->x + m[4] * p->y + m[8] * p->z;
    const double ey = m[1] * p->x + m[5] * p->y + m[9] * p->z;
    return {int((ex + 1.1) / 2.2 * 400), int(400 - (ey + 1.1) / 2.2 * 400)};
}

void NewHardPuzzle() {
    g_nLevel = 2;
    NewPuzzle();
    g_bClockRunning = false;  // a solving click would open the dialog
}

void BM_ClickToPaintHard(benchmark::State& state) {
    NewHardPuzzle();
    const QPoint point = FrontNodePoint();
    int nHits = 0;
    for (auto _ : state) {
        g_pView->OnLButtonDblClk(0, point);
        g_pView->repaint();
        ++nHits;
    }
    benchmark::DoNotOptimize(nHits);
}
BENCHMARK(BM_ClickToPaintHard)->Unit(benchmark::kMillisecond);

// The two halves of it, for comparison.
void BM_PickHard(benchmark::State& state) {
    NewHardPuzzle();
    const QPoint point = FrontNodePoint();
    for (auto _ : state) {
        CGLBracket gl;
        benchmark::DoNotOptimize(PickNode(point.x(), point.y()));
    }
}
BENCHMARK(BM_PickHard)->Unit(benchmark::kMillisecond);

// A paint of a changed scene (one node's light goes on or off), which
// renders, and a paint of an unchanged one (an expose), which shows the
// frame already made.
void BM_PaintHard(benchmark::State& state) {
    NewHardPuzzle();
    for (auto _ : state) {
        g_pNodes[0]->lit ^= 1;
        g_pView->repaint();
    }
}
BENCHMARK(BM_PaintHard)->Unit(benchmark::kMillisecond);

void BM_PaintUnchangedHard(benchmark::State& state) {
    NewHardPuzzle();
    for (auto _ : state) g_pView->repaint();
}
BENCHMARK(BM_PaintUnchangedHard)->Unit(benchmark::kMillisecond);

void SendKey(int nKey) {
    QKeyEvent press(QEvent::KeyPress, nKey, Qt::NoModifier);
    QApplication::sendEvent(g_pView, &press);
}

// New and the level commands clear the cursor and the locks.
void NewHardPuzzleByCommand() {
    g_pView->OnGameHard();
    g_bClockRunning = false;
}

void BM_KeyToPaintHard(benchmark::State& state) {
    NewHardPuzzleByCommand();
    SendKey(Qt::Key_Right);  // shows the cursor
    for (auto _ : state) {
        SendKey(Qt::Key_Space);
        g_pView->repaint();
    }
    NewHardPuzzleByCommand();
}
BENCHMARK(BM_KeyToPaintHard)->Unit(benchmark::kMillisecond);

// The ten nodes nearest the viewer, whose marks all show.
void LockTenFrontNodes() {
    std::vector<std::pair<double, int>> byDepth;
    for (int k = 0; k < g_nNodes; ++k) {
        const CNode* p = g_pNodes[k];
        byDepth.push_back({-ToEye(p->x, p->y, p->z).z, k});
    }
    std::sort(byDepth.begin(), byDepth.end());
    for (int i = 0; i < 10; ++i) ToggleNodeLock(byDepth[i].second);
}

// Arg 0: a plain frame; arg 1: the same puzzle with the cursor and ten locks
// (twice over, so that a drift of the machine shows).
void BM_FrameMarksHard(benchmark::State& state) {
    if (state.range(0) == 0) NewHardPuzzleByCommand();
    if (state.range(0) == 1) {
        SendKey(Qt::Key_Right);
        LockTenFrontNodes();
    }
    // A light flipped each time, so that every paint renders.
    for (auto _ : state) {
        g_pNodes[0]->lit ^= 1;
        g_pView->repaint();
    }
}
BENCHMARK(BM_FrameMarksHard)->Arg(0)->Arg(1)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunViewBenchmarks(argc, argv, "bench_click");
}
