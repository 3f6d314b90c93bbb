// A synthetic drag of the globe on the offscreen platform: pointer moves
// posted at a fixed rate for two seconds, as the window system would
// deliver them. Prints the frames painted and the processor time (all
// threads, the renderer's included) per second of dragging and per frame,
// beside the refresh rate the screen reports. The same for Ctrl+Right held
// down, the key repeating at the window system's usual 30 a second.
// Prints figures; judges nothing.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>

#include "globe_view.h"
#include "view_bench.h"
#include "node.h"
#include "puzzle.h"

namespace {

class PaintCount : public QObject {
public:
    int n = 0;

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Paint) ++n;
        return false;
    }
};

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void PostMouse(QEvent::Type type, QPointF point, Qt::MouseButtons buttons) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QCoreApplication::postEvent(g_pView, new QMouseEvent(type, point, g_pView->mapToGlobal(point), button,
                                                         buttons, Qt::NoModifier));
}

// Args: the level and the pointer's rate in moves a second.
void BM_Drag(benchmark::State& state) {
    g_nLevel = static_cast<int>(state.range(0));
    NewPuzzle();
    const double fRate = static_cast<double>(state.range(1));
    const QPointF start(6, 200);
    PaintCount paints;
    g_pView->installEventFilter(&paints);
    double fFrames = 0, fCpu = 0, fMoves = 0, fSeconds = 0;
    for (auto _ : state) {
        PostMouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
        QCoreApplication::processEvents();
        paints.n = 0;
        int nMoves = 0;
        QTimer mover;
        mover.setTimerType(Qt::PreciseTimer);
        QElapsedTimer clock;
        // Moves go round a circle, one turn a second, on schedule however
        // late the timer fires.
        QObject::connect(&mover, &QTimer::timeout, [&] {
            const qint64 nDue = static_cast<qint64>(clock.nsecsElapsed() * fRate / 1e9);
            for (; nMoves < nDue; ++nMoves) {
                const double a = 2 * M_PI * nMoves / fRate;
                PostMouse(QEvent::MouseMove, start + QPointF(150 + 120 * std::cos(a), 100 * std::sin(a)),
                          Qt::LeftButton);
            }
        });
        const double fCpuStart = ProcessorSeconds();
        clock.start();
        mover.start(1);
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        mover.stop();
        fSeconds += clock.nsecsElapsed() / 1e9;
        fCpu += ProcessorSeconds() - fCpuStart;
        fFrames += paints.n;
        fMoves += nMoves;
        PostMouse(QEvent::MouseButtonRelease, start, Qt::NoButton);
        QCoreApplication::processEvents();
    }
    g_pView->removeEventFilter(&paints);
    state.counters["moves_per_s"] = fMoves / fSeconds;
    state.counters["frames_per_s"] = fFrames / fSeconds;
    state.counters["cpu_percent"] = 100 * fCpu / fSeconds;
    state.counters["cpu_ms_per_frame"] = fFrames > 0 ? 1e3 * fCpu / fFrames : 0;
    state.counters["refresh_hz"] = g_pView->screen()->refreshRate();
}
BENCHMARK(BM_Drag)
    ->ArgNames({"level", "hz"})
    ->Args({2, 100})
    ->Args({2, 400})
    ->Args({0, 100})
    ->Args({0, 400})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void PostKey(QEvent::Type type, bool bRepeat) {
    QCoreApplication::postEvent(g_pView, new QKeyEvent(type, Qt::Key_Right, Qt::ControlModifier, QString(), bRepeat));
}

// Ctrl+Right held on Hard for two seconds: a press, then a repeated press
// every 33 ms, then the release.
void BM_HeldCtrlArrow(benchmark::State& state) {
    g_nLevel = 2;
    NewPuzzle();
    g_pView->setFocus();
    PaintCount paints;
    g_pView->installEventFilter(&paints);
    double fFrames = 0, fCpu = 0, fSeconds = 0;
    for (auto _ : state) {
        QCoreApplication::processEvents();
        paints.n = 0;
        QTimer repeater;
        repeater.setTimerType(Qt::PreciseTimer);
        QObject::connect(&repeater, &QTimer::timeout, [] { PostKey(QEvent::KeyPress, true); });
        const double fCpuStart = ProcessorSeconds();
        QElapsedTimer clock;
        clock.start();
        PostKey(QEvent::KeyPress, false);
        repeater.start(33);
        QEventLoop loop;
        QTimer::singleShot(2000, &loop, &QEventLoop::quit);
        loop.exec();
        repeater.stop();
        PostKey(QEvent::KeyRelease, false);
        fSeconds += clock.nsecsElapsed() / 1e9;
        fCpu += ProcessorSeconds() - fCpuStart;
        fFrames += paints.n;
        QCoreApplication::processEvents();
    }
    g_pView->removeEventFilter(&paints);
    state.counters["frames_per_s"] = fFrames / fSeconds;
    state.counters["cpu_percent"] = 100 * fCpu / fSeconds;
    state.counters["cpu_ms_per_frame"] = fFrames > 0 ? 1e3 * fCpu / fFrames : 0;
}
BENCHMARK(BM_HeldCtrlArrow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return RunViewBenchmarks(argc, argv, "bench_drag");
}
