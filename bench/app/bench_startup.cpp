// Start-up, memory and idle figures of the whole game, in-process on the
// offscreen platform: the time from constructing the application to the end
// of the view's first paint, the first and the second click's pick, the
// resident memory then, the processor time a running game takes over ten
// idle seconds (the clock's timer only), and the time of one best-time save
// (the store's lock, the file read, the rows set, the file replaced) on a
// store of normal size.
// Prints figures; judges nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include "private_settings.h"
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "gl_bracket.h"
#include "main_frame.h"
#include "picking.h"
#include "profile.h"
#include "puzzle_app.h"

namespace {

// The middle of the view: on the globe, often on a node.
constexpr int kClickX = 200;
constexpr int kClickY = 200;

// Ends the clock when the view's first paint has run to its end.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QElapsedTimer& clock) : m_clock(clock) {}
    qint64 nEndNs = -1;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override {
        if (pEvent->type() != QEvent::Paint || nEndNs >= 0) return false;
        pObject->removeEventFilter(this);
        pObject->event(pEvent);  // the view's own paint, here, to time its end
        nEndNs = m_clock.nsecsElapsed();
        return true;
    }

private:
    QElapsedTimer& m_clock;
};

double ResidentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

// Where the resident memory lies: the largest shares by mapped file, the
// anonymous memory (heaps, driver buffers) under "[anonymous]".
void PrintResidentShares() {
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly)) return;
    std::map<QByteArray, double> shares;
    QByteArray mapping;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields[0].contains('-')) {
            mapping = fields.size() >= 6 ? fields[5] : QByteArray("[anonymous]");
            if (mapping.startsWith('/')) mapping = mapping.mid(mapping.lastIndexOf('/') + 1);
        } else if (line.startsWith("Rss:")) {
            shares[mapping] += fields.value(1).toDouble() / 1024;
        }
    }
    std::vector<std::pair<double, QByteArray>> sorted;
    for (const auto& [name, mib] : shares) sorted.emplace_back(mib, name);
    std::sort(sorted.rbegin(), sorted.rend());
    for (size_t i = 0; i < sorted.size() && i < 6; ++i)
        std::printf("  %6.1f MiB  %s\n", sorted[i].first, sorted[i].second.constData());
}

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The median of 21 saves of one row, on a store holding the level and all
// nine rows, each one locked read-modify-write as a won game saves it.
double ScoreSaveMs() {
    EditProfile([](ProfileEntries& entries) {
        entries.SetValue("settings", "mode", 1);
        for (int nLevel = 0; nLevel < 3; ++nLevel)
            for (int k = 0; k < 3; ++k) {
                const QByteArray time = QString::asprintf("t%d-%d", nLevel, k).toLatin1();
                const QByteArray name = QString::asprintf("n%d-%d", nLevel, k).toLatin1();
                entries.SetValue("score", time.constData(), 60 + 30 * k);
                entries.SetValue("score", name.constData(), QStringLiteral("Player %1").arg(k));
            }
    });
    std::vector<double> ms;
    for (int i = 0; i < 21; ++i) {
        QElapsedTimer save;
        save.start();
        EditProfile([i](ProfileEntries& entries) {
            entries.SetValue("score", "t1-2", 100 + i);
            entries.SetValue("score", "n1-2", QStringLiteral("Player %1").arg(i));
        });
        ms.push_back(save.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private settings store: the figures must not depend on, or touch,
    // the player's own.
    QTemporaryDir settingsDir;
    UsePrivateSettings(settingsDir);

    QElapsedTimer clock;
    clock.start();
    CPuzzleApp app(argc, argv);
    FirstPaintWatch watch(clock);
    const qint64 nAppNs = clock.nsecsElapsed();
    if (!app.InitInstance()) return 1;
    app.MainFrame()->View()->installEventFilter(&watch);
    while (watch.nEndNs < 0 && clock.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    std::printf("start-up to the end of the first paint: %.1f ms (application object %.1f ms)\n",
                watch.nEndNs / 1e6, nAppNs / 1e6);
    // A player's first click comes well after the first picture: half a
    // second of the running game first. The first pick of a context builds
    // the driver's selection-mode variants unless that was done before; the
    // second shows what a click costs after that.
    QElapsedTimer look;
    look.start();
    while (look.elapsed() < 500) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    for (const char* pszWhich : {"first", "second"}) {
        QElapsedTimer click;
        click.start();
        CGLBracket gl;
        PickNode(kClickX, kClickY);
        std::printf("%s click's pick: %.1f ms\n", pszWhich, click.nsecsElapsed() / 1e6);
    }
    std::printf("resident memory after start: %.1f MiB, largest shares:\n", ResidentMiB());
    PrintResidentShares();

    const double fCpuBefore = ProcessorSeconds();
    QElapsedTimer idle;
    idle.start();
    QTimer::singleShot(10000, [] { QCoreApplication::quit(); });
    QApplication::exec();
    const double fWall = idle.nsecsElapsed() / 1e9;
    const double fCpu = ProcessorSeconds() - fCpuBefore;
    std::printf("idle game over %.1f s: %.3f s of processor time, %.2f %% of one core\n", fWall, fCpu,
                100 * fCpu / fWall);
    std::printf("resident memory after the idle run: %.1f MiB\n", ResidentMiB());
    std::printf("one score save (locked read-modify-write, level and nine rows): %.2f ms (median of 21)\n",
                ScoreSaveMs());
    return 0;
}
