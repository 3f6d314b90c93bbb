/*
 * Answers assistive technology about the game in two ways. GameInterfaces is asked by Qt for an
 * object's interface and picks one for a globe view, the clock window or the level menu and its
 * items. AccessibilityListener is called by the game, notes the cursor node of each globe view and
 * passes on descriptions and speech. Both share the records in TheGlobes, and a view is recognised
 * by its record, so GlobeMade has to run before Qt first asks about that view. Descriptions are
 * built from the node store when they are needed.
 */
#include "game_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>

#include <vector>

#include "game_listener.h"
#include "level_item_accessible.h"
#include "node_focus.h"
#include "node_speech.h"
#include "node.h"
#include "node_locks.h"

namespace {

struct GameAccessibility {
    // Gives the free functions here a tr(). The name in the macro is the translation context, so
    // changing it cuts these texts off from their translations.
    Q_DECLARE_TR_FUNCTIONS(GameAccessibility)
};

QString LevelWord() {
    const QString strName = PlayedLevelName();
    return strName.isEmpty() ? GameAccessibility::tr("Unknown level") : strName;
}

QString NodeDescription(const CNode* pNode, bool bLocked) {
    // Of nLinks slots, those with their bit set count as connected, and those whose neighbour
    // points back count as joined: "2 of 3 slots connected, 1 joined".
    const LinkCounts counts = CountLinks(pNode);
    return GameAccessibility::tr("Focused node: %1 of %2 slots connected, %3 joined, %4, %5")
        .arg(counts.nConnections)
        .arg(pNode->nLinks)
        .arg(counts.nJoined)
        .arg(pNode->lit ? GameAccessibility::tr("lit") : GameAccessibility::tr("not lit"))
        .arg(bLocked ? GameAccessibility::tr("locked") : GameAccessibility::tr("not locked"));
}

// The globe views made, each with the cursor node it last published.
struct Globe {
    // Becomes null when the widget is destroyed, which is how GlobeMade finds stale records.
    QPointer<QWidget> pView;
    int nCursorNode = -1;
};

std::vector<Globe>& TheGlobes() {
    static std::vector<Globe> globes;
    return globes;
}

// The record of pObject; null when it is no globe view.
Globe* GlobeOf(const QObject* pObject) {
    // The null test matters: the record of a destroyed view holds a null pointer and would
    // otherwise match a null pObject. The result points into the vector, so it must not be kept
    // across GlobeMade, which erases and appends.
    for (Globe& globe : TheGlobes())
        if (pObject && globe.pView == pObject) return &globe;
    return nullptr;
}

int CursorNodeOf(const QObject* pView) {
    const Globe* pGlobe = GlobeOf(pView);
    // -1 stands both for an unknown view and for a globe without a cursor, and GlobeDescription
    // then leaves the node part out.
    return pGlobe ? pGlobe->nCursorNode : -1;
}

class GlobeAccessible : public QAccessibleWidget {
public:
    explicit GlobeAccessible(QWidget* pView) : QAccessibleWidget(pView, QAccessible::Canvas) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: return GameAccessibility::tr("Globe");
        // Composed afresh on each request, so the reader gets the present state of the nodes even
        // if no GlobeChanged came since.
        case QAccessible::Description: return GlobeDescription(CursorNodeOf(widget()));
        default: return QAccessibleWidget::text(t);
        }
    }

    // The widgets on the globe (the clock) first, then one object a node.
    int childCount() const override { return QAccessibleWidget::childCount() + NodeChildCount(); }
    // With one widget on the globe, child 0 is that widget, child 1 is node 0 and child 162 is
    // node 161. An index past the last node gives null from NodeChild.
    QAccessibleInterface* child(int i) const override {
        const int nWidgets = QAccessibleWidget::childCount();
        return i < nWidgets ? QAccessibleWidget::child(i) : NodeChild(widget(), i - nWidgets);
    }
    // The inverse of child() and to be changed with it: with one widget, node 5 is child 6.
    // NodeChildIndex gives -1 for whatever is not a node, and the widget's own lookup then
    // decides.
    int indexOfChild(const QAccessibleInterface* pChild) const override {
        const int k = NodeChildIndex(pChild);
        return k >= 0 ? QAccessibleWidget::childCount() + k : QAccessibleWidget::indexOfChild(pChild);
    }
};

class ClockAccessible : public QAccessibleWidget {
public:
    // A label: screen readers know no clock role, and read a label's name.
    explicit ClockAccessible(QWidget* pClock) : QAccessibleWidget(pClock, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return ClockText(ClockTime());
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* GameInterfaces(const QString&, QObject* pObject) {
    // The cast holds because a match means pObject is the widget stored in the record.
    if (GlobeOf(pObject)) return new GlobeAccessible(static_cast<QWidget*>(pObject));
    if (pObject && pObject == ClockWindow())
        return new ClockAccessible(static_cast<QWidget*>(pObject));
    // Null here tells Qt that this factory has nothing for the object, and Qt goes on to its other
    // interfaces.
    return LevelMenuInterface(pObject);
}

// Names each shown name edit after its row and gives the static texts
// their words without the tab that lines them up.
void NameScoreControls(const ScoreControls& controls) {
    for (QWidget* pText : controls.pTexts)
        if (auto* pLabel = qobject_cast<QLabel*>(pText))
            pLabel->setAccessibleName(pLabel->text().replace(QLatin1Char('\t'), QLatin1Char(' ')));
    // Rows count from 1 for the listener, the arrays from 0. Row 2 with 75 seconds is named "Name
    // for row 2, time 01:15".
    for (int nRow = 1; nRow <= 3; ++nRow)
        if (QWidget* pEdit = controls.pNameEdits[nRow - 1])
            pEdit->setAccessibleName(
                GameAccessibility::tr("Name for row %1, time %2").arg(nRow).arg(ClockText(controls.nTimes[nRow - 1])));
}

// Speech goes through the node it is about: a reader speaks what takes the
// focus.
class AccessibilityListener final : public CGameListener {
public:
    void GlobeMade(QWidget* pView) override {
        // Drops the records of destroyed views, so the list does not grow as views are replaced.
        std::erase_if(TheGlobes(), [](const Globe& globe) { return !globe.pView; });
        TheGlobes().push_back({pView, -1});
    }
    void GlobeChanged(QWidget* pView, int nCursorNode) override {
        // Stored before the description is set: the event that follows may make a reader ask for
        // the text at once, and GlobeAccessible takes the cursor node from this record.
        if (Globe* pGlobe = GlobeOf(pView)) pGlobe->nCursorNode = nCursorNode;
        // The widget's setter sends the description-changed event when the
        // text differs, and only then.
        pView->setAccessibleDescription(GlobeDescription(nCursorNode));
    }
    void CursorOnNode(QWidget* pView, int k, const EyePoint& p) override { SpeakOnNode(pView, k, NodeWords(k, p)); }
    void LockToggled(QWidget* pView, int k, const EyePoint& p) override { SpeakOnNode(pView, k, LockWords(k, p)); }
    void TurnRefused(QWidget* pView, int k) override { SpeakOnNode(pView, k, LockedTurnWords()); }
    // The winning turn is announced by the solved words alone, without the node's own state.
    void NodeTurned(QWidget* pView, int k, const EyePoint& p, bool bSolved) override {
        SpeakOnNode(pView, k, bSolved ? SolvedWords() : TurnedWords(k, p));
    }
    void ScoresShown(const ScoreControls& controls) override { NameScoreControls(controls); }
};

}  // namespace

void InstallGameAccessibility() {
    static AccessibilityListener listener;
    // The static's initialiser runs once, so a second call installs nothing again. The listener is
    // static too, since its address stays with the game after this function returns.
    static const bool bInstalled = [] {
        QAccessible::installFactory(&GameInterfaces);
        SetGameListener(&listener);
        return true;
    }();
    (void)bInstalled;
}

QString GlobeDescription(int nCursorNode) {
    int nLit = 0;
    for (int k = 0; k < g_nNodes; ++k)
        if (g_pNodes[k]->lit) ++nLit;
    QString str = GameAccessibility::tr("%1: %2 of %3 nodes lit")
                      .arg(LevelWord())
                      .arg(nLit)
                      .arg(g_nNodes);
    // An index outside the store, -1 included, yields the level line alone.
    if (nCursorNode >= 0 && nCursorNode < g_nNodes)
        str += GameAccessibility::tr(". ") + NodeDescription(g_pNodes[nCursorNode], IsNodeLocked(nCursorNode));
    return str;
}

// Minutes are not folded into hours: 3725 seconds give "62:05", and 600000 seconds, which is 10000
// minutes, give "00:00".
QString ClockText(int nSeconds) {
    // The display wraps every 10000 minutes.
    return QString::asprintf("%02d:%02d", nSeconds / 60 % 10000, nSeconds % 60);
}
