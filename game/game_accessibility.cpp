/*
 * Gives screen readers a spoken form of the globe, the clock, the level menu and the score dialog.
 * One factory, installed once, picks the interface for an object. The globe and clock interfaces
 * build their text from the game's globals at each query, so they hold no copy that could go
 * stale. Changes reach a listening reader only when NotifyGlobeChanged pushes a new description.
 * Score dialog names, by contrast, are set once per call from what the dialog holds then.
 */
#include "game_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include "clock_wnd.h"
#include "globe_view.h"
#include "level_item_accessible.h"
#include "node_focus.h"
#include "node_speech.h"
#include "node.h"
#include "node_locks.h"
#include "score_dialog.h"

namespace {

// Exists only to give tr() its context; the QT_TRANSLATE_NOOP strings below must name the same
// context or their translations are not found.
struct GameAccessibility {
    Q_DECLARE_TR_FUNCTIONS(GameAccessibility)
};

// Returns the untranslated source text, which the caller must pass through tr(). A level outside 0
// to 2 gets a word of its own instead of reading past the table.
const char* LevelWord(int nLevel) {
    static const char* const kNames[] = {QT_TRANSLATE_NOOP("GameAccessibility", "Easy"),
                                         QT_TRANSLATE_NOOP("GameAccessibility", "Normal"),
                                         QT_TRANSLATE_NOOP("GameAccessibility", "Hard")};
    return nLevel >= 0 && nLevel < 3 ? kNames[nLevel] : QT_TRANSLATE_NOOP("GameAccessibility", "Unknown level");
}

QString NodeDescription(const CNode* pNode, bool bLocked) {
    const LinkCounts counts = CountLinks(pNode);
    return GameAccessibility::tr("Focused node: %1 of %2 slots connected, %3 joined, %4, %5")
        .arg(counts.nConnections)
        .arg(pNode->nLinks)
        .arg(counts.nJoined)
        .arg(pNode->lit ? GameAccessibility::tr("lit") : GameAccessibility::tr("not lit"))
        .arg(bLocked ? GameAccessibility::tr("locked") : GameAccessibility::tr("not locked"));
}

class GlobeAccessible : public QAccessibleWidget {
public:
    explicit GlobeAccessible(CGlobeView* pView)
        : QAccessibleWidget(pView, QAccessible::Canvas), m_pView(pView) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: return GameAccessibility::tr("Globe");
        case QAccessible::Description: return GlobeDescription(m_pView->KeyboardPlay().CursorNode());
        default: return QAccessibleWidget::text(t);
        }
    }

    // The widgets on the globe (the clock) first, then one object a node.
    int childCount() const override { return QAccessibleWidget::childCount() + NodeChildCount(); }
    // With one widget on the globe, index 0 is that widget and index 1 is node 0. indexOfChild
    // must apply the same offset in reverse.
    QAccessibleInterface* child(int i) const override {
        const int nWidgets = QAccessibleWidget::childCount();
        return i < nWidgets ? QAccessibleWidget::child(i) : NodeChild(m_pView, i - nWidgets);
    }
    int indexOfChild(const QAccessibleInterface* pChild) const override {
        const int k = NodeChildIndex(pChild);
        return k >= 0 ? QAccessibleWidget::childCount() + k : QAccessibleWidget::indexOfChild(pChild);
    }

private:
    CGlobeView* m_pView;
};

class ClockAccessible : public QAccessibleWidget {
public:
    // A label: screen readers know no clock role, and read a label's name.
    explicit ClockAccessible(QWidget* pClock) : QAccessibleWidget(pClock, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return ClockText(g_nElapsed);
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* GameInterfaces(const QString&, QObject* pObject) {
    if (auto* pView = dynamic_cast<CGlobeView*>(pObject)) return new GlobeAccessible(pView);
    // The null test matters: Window() is null while no clock exists, so a null object would
    // otherwise match it.
    if (pObject && pObject == g_wndClock.Window())
        return new ClockAccessible(static_cast<QWidget*>(pObject));
    return LevelMenuInterface(pObject);
}

}  // namespace

void InstallGameAccessibility() {
    static const bool bInstalled = [] {
        QAccessible::installFactory(&GameInterfaces);
        return true;
    }();
    (void)bInstalled;
}

QString GlobeDescription(int nCursorNode) {
    int nLit = 0;
    for (int k = 0; k < g_nNodes; ++k)
        if (g_pNodes[k]->lit) ++nLit;
    QString str = GameAccessibility::tr("%1: %2 of %3 nodes lit")
                      .arg(GameAccessibility::tr(LevelWord(g_nLevel)))
                      .arg(nLit)
                      .arg(g_nNodes);
    // A cursor outside the graph, such as -1, leaves only the count of lit nodes.
    if (nCursorNode >= 0 && nCursorNode < g_nNodes)
        str += GameAccessibility::tr(". ") + NodeDescription(g_pNodes[nCursorNode], IsNodeLocked(nCursorNode));
    return str;
}

// Minutes are not split into hours: 3725 seconds give 62:05, and 600000 give 00:00 again.
QString ClockText(int nSeconds) {
    // The display wraps every 10000 minutes.
    return QString::asprintf("%02d:%02d", nSeconds / 60 % 10000, nSeconds % 60);
}

// Call after the nodes or cursor have changed, since the text is built here and now.
void NotifyGlobeChanged(CGlobeView* pView) {
    // The widget's setter sends the description-changed event when the
    // text differs, and only then.
    pView->setAccessibleDescription(GlobeDescription(pView->KeyboardPlay().CursorNode()));
}

// Call once the labels and m_nTime are filled in; later changes do not reach the names. Tabs
// become spaces in the spoken name only, and controls that are not found are skipped.
void NameScoreControls(CScoreDialog& dialog) {
    for (int nID : {IDC_TIME, IDC_LEVEL, IDC_SCORE1, IDC_SCORE2, IDC_SCORE3})
        if (auto* pLabel = qobject_cast<QLabel*>(dialog.GetDlgItem(nID)))
            pLabel->setAccessibleName(pLabel->text().replace(QLatin1Char('\t'), QLatin1Char(' ')));
    const int kEdits[3] = {IDC_NAME1, IDC_NAME2, IDC_NAME3};
    for (int nRow = 1; nRow <= 3; ++nRow)
        if (QWidget* pEdit = dialog.GetDlgItem(kEdits[nRow - 1]))
            pEdit->setAccessibleName(
                GameAccessibility::tr("Name for row %1, time %2").arg(nRow).arg(ClockText(dialog.m_nTime[nRow - 1])));
}
