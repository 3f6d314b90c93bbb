#pragma once
// A running game for the tests: the application with its frame shown on the
// offscreen platform, a real settings file, and helpers that find nodes on
// screen the way the player sees them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>

#include <cmath>
#include <memory>
#include <optional>

#include "clock_wnd.h"
#include "gl_bracket.h"
#include "main_frame.h"
#include "node.h"
#include "paint_counter.h"
#include "picking.h"
#include "puzzle_app.h"
#include "scene.h"
#include "test_store.h"
#include "view_box.h"

// Lets posted updates and paints run.
inline void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

inline TestStore Store() { return TestStore(); }

inline void ClearStore() { Store()->clear(); }

// Where a point of the globe's model space shows in the view, and how near
// the viewer it is: the frame's modelview g_mDrag x g_mOrientation under
// the view's orthographic box.
struct ScreenSpot {
    QPoint point;
    double depth;  // eye z: larger is nearer
};

inline ScreenSpot Project(double x, double y, double z) {
    double m[16];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            m[c * 4 + r] = 0;
            for (int k = 0; k < 4; ++k) m[c * 4 + r] += g_mDrag[k * 4 + r] * g_mOrientation[c * 4 + k];
        }
    const double ex = m[0] * x + m[4] * y + m[8] * z + m[12];
    const double ey = m[1] * x + m[5] * y + m[9] * z + m[13];
    const double ez = m[2] * x + m[6] * y + m[10] * z + m[14];
    return {QPoint(int(std::floor(ViewX(ex))), int(std::floor(ViewY(ey)))), ez};
}

inline ScreenSpot NodeSpot(int k) {
    const CNode* p = g_pNodes[k];
    return Project(p->x, p->y, p->z);
}

inline int Pick(QPoint point) {
    CGLBracket gl;
    return gl ? PickNode(point.x(), point.y()) : -1;
}

// The node nearest the viewer: it is in front and its marker is picked.
inline int FrontNode() {
    int best = 0;
    for (int k = 1; k < g_nNodes; ++k)
        if (NodeSpot(k).depth > NodeSpot(best).depth) best = k;
    return best;
}

// A point inside the globe's outline where no marker is hit.
inline std::optional<QPoint> BareGlobePoint() {
    for (int y = 120; y <= 280; y += 7)
        for (int x = 120; x <= 280; x += 7)
            if (Pick(QPoint(x, y)) == 0) return QPoint(x, y);
    return std::nullopt;
}

inline QAction* FindAction(QWidget* pMenuOwner, const QString& strText) {
    for (QAction* pAction : pMenuOwner->actions()) {
        if (pAction->text() == strText) return pAction;
        if (pAction->menu())
            if (QAction* pFound = FindAction(pAction->menu(), strText)) return pFound;
    }
    return nullptr;
}

class RunningGame : public ::testing::Test {
protected:
    void SetUp() override {
        ClearStore();
        StartGame();
    }
    void TearDown() override { m_pApp.reset(); }

    void StartGame() {
        static int argc = 1;
        static char arg0[] = "orbwire-test";
        static char* argv[] = {arg0, nullptr};
        m_pApp = std::make_unique<CPuzzleApp>(argc, argv);
        ASSERT_TRUE(m_pApp->InitInstance());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()));
        Settle();
    }

    CMainFrame* Frame() const { return m_pApp->MainFrame(); }
    // The picture above the clock, whose count may change at any moment.
    QImage Picture() const { return View()->grab(QRect(0, 0, 400, 376)).toImage(); }
    CGlobeView* View() const { return Frame()->View(); }
    QAction* Action(const char* szText) const {
        QAction* pAction = FindAction(Frame()->menuBar(), QString::fromLatin1(szText));
        EXPECT_NE(pAction, nullptr) << szText;
        return pAction;
    }

    std::unique_ptr<CPuzzleApp> m_pApp;
};
