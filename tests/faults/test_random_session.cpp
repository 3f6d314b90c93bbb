// A long session of random play on the real frame and view: presses,
// double clicks, right clicks, drags far past the window, new puzzles,
// level changes, minimizing. After every step the lit flags must be what the
// connections say and every node must keep its connections. Any failure
// names the seed and the step, so that the session can be played again with
// ORBWIRE_SESSION_SEED and ORBWIRE_SESSION_STEPS.
#include <QDialog>
#include <QMouseEvent>
#include <QTimer>

#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>

#include "../app/app_fixture.h"
#include "puzzle_checks.h"

namespace {

// Each pick of a press costs a few milliseconds of the software renderer;
// these keep the session within half a minute. Longer ones replay with
// ORBWIRE_SESSION_STEPS.
#if defined(__SANITIZE_ADDRESS__)
constexpr unsigned kDefaultSteps = 4000;  // the instrumented build is slower
#else
constexpr unsigned kDefaultSteps = 12000;
#endif

unsigned FromEnvironment(const char* szName, unsigned nDefault) {
    const QByteArray value = qgetenv(szName);
    bool ok = false;
    const unsigned n = value.toUInt(&ok);
    return ok ? n : nDefault;
}

class RandomSession : public RunningGame {
protected:
    void SetUp() override {
        RunningGame::SetUp();
        // Rejects whatever modal dialog a solving click opens; the score it
        // leaves in the temporary store does no harm.
        QObject::connect(&m_dialogCloser, &QTimer::timeout, [this] {
            if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++m_nDialogs;
                pDialog->reject();
            }
        });
        m_dialogCloser.start(0);
    }

    void Mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, QPoint point) {
        QMouseEvent event(type, QPointF(point), QPointF(point), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(View(), &event);
    }

    QPoint AnyPoint(int nReach) {
        std::uniform_int_distribution<int> coordinate(-nReach, 400 + nReach);
        return {coordinate(m_rng), coordinate(m_rng)};
    }

    // Mostly a node's marker, where a press turns something.
    QPoint PressPoint() {
        if (std::uniform_int_distribution<int>(0, 3)(m_rng) == 0) return AnyPoint(20);
        const int k = std::uniform_int_distribution<int>(0, g_nNodes - 1)(m_rng);
        return NodeSpot(k).point;
    }

    std::string Step() {
        std::ostringstream what;
        const int kind = std::uniform_int_distribution<int>(0, 99)(m_rng);
        if (kind < 30) {
            const QPoint p = PressPoint();
            Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, p);
            Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, p);
            what << "left click " << p.x() << "," << p.y();
        } else if (kind < 55) {
            const QPoint p = PressPoint();
            Mouse(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, p);
            Mouse(QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, p);
            what << "right click " << p.x() << "," << p.y();
        } else if (kind < 70) {
            const Qt::MouseButton button = kind < 63 ? Qt::LeftButton : Qt::RightButton;
            const QPoint p = PressPoint();
            Mouse(QEvent::MouseButtonPress, button, button, p);
            Mouse(QEvent::MouseButtonRelease, button, Qt::NoButton, p);
            Mouse(QEvent::MouseButtonDblClick, button, button, p);
            Mouse(QEvent::MouseButtonRelease, button, Qt::NoButton, p);
            what << (button == Qt::LeftButton ? "left" : "right") << " double click " << p.x() << ","
                 << p.y();
        } else if (kind < 88) {
            // A drag: the button held, the pointer wandering inside and far
            // outside the view (the grab keeps sending it here).
            const QPoint from = AnyPoint(0);
            Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, from);
            const int nMoves = std::uniform_int_distribution<int>(1, 6)(m_rng);
            QPoint to = from;
            for (int i = 0; i < nMoves; ++i) {
                to = AnyPoint(i % 2 ? 20000 : 300);
                Mouse(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, to);
            }
            Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, to);
            what << "drag " << from.x() << "," << from.y() << " to " << to.x() << "," << to.y();
        } else if (kind < 91) {
            // A move without a button does nothing.
            const QPoint p = AnyPoint(5000);
            Mouse(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, p);
            what << "hover " << p.x() << "," << p.y();
        } else if (kind < 97) {
            static const char* const kItems[] = {"&New", "&Easy", "&Normal", "&Hard"};
            const char* szItem = kItems[std::uniform_int_distribution<int>(0, 3)(m_rng)];
            Action(szItem)->trigger();
            m_counts = BitCounts();
            what << "menu " << szItem;
        } else {
            const bool bMinimize = !Frame()->isMinimized();
            Frame()->setWindowState(bMinimize ? Qt::WindowMinimized : Qt::WindowNoState);
            what << (bMinimize ? "minimize" : "restore");
        }
        return what.str();
    }

    std::mt19937 m_rng;
    std::vector<int> m_counts;
    QTimer m_dialogCloser;
    int m_nDialogs = 0;
};

TEST_F(RandomSession, LightsAndConnectionsStaySound) {
    const unsigned nSeed = FromEnvironment("ORBWIRE_SESSION_SEED", 20240611);
    const unsigned nSteps = FromEnvironment("ORBWIRE_SESSION_STEPS", kDefaultSteps);
    std::printf("random session: seed %u, %u steps\n", nSeed, nSteps);
    m_rng.seed(nSeed);
    std::srand(nSeed);  // the puzzles too, from the first New on
    Action("&New")->trigger();
    m_counts = BitCounts();

    std::deque<std::string> recent;
    for (unsigned i = 0; i < nSteps; ++i) {
        recent.push_back(Step());
        if (recent.size() > 8) recent.pop_front();
        if (i % 64 == 0) Settle();  // paints, timer ticks, the state change
        const std::string fault = PuzzleFault(m_counts);
        if (!fault.empty()) {
            std::ostringstream steps;
            for (const std::string& s : recent) steps << "\n  " << s;
            FAIL() << "seed " << nSeed << ", step " << i << ": " << fault << "; last steps:" << steps.str();
        }
    }
    Settle();
    std::printf("random session: %d congratulations closed, ended on level %d\n", m_nDialogs, g_nLevel);
}

}  // namespace
