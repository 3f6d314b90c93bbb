/*
 * Presents the nodes as accessible objects and makes a reader speak by sending focus events for
 * them. SpeakOnNode picks the node's object, stores the line in it and sends the event; the
 * reader's questions about name, state and index are then answered from the same Children record.
 * There is one such record, so a call with another view discards the objects of the former one.
 */
#include "node_focus.h"

#include <QAccessible>
#include <QPointer>
#include <QWidget>

#include <vector>

#include "eye_space.h"
#include "node.h"
#include "node_speech.h"
#include "view_box.h"

namespace {

constexpr int kMarkerSize = 12;  // the marker's box on screen, about

// Worked out on each call, so that name, box and visibility follow the globe as it turns.
EyePoint ShownEye(int k) {
    const CNode* p = g_pNodes[k];
    return ToEye(p->x, p->y, p->z);
}

class NodeAccessible : public QAccessibleInterface {
public:
    NodeAccessible(QWidget* pView, int k, int nTwin) : m_pView(pView), m_k(k), m_nTwin(nTwin) {}

    void SetLine(const QString& str) { m_strLine = str; }
    int Node() const { return m_k; }

    // Objects outlive a change of level. One made for node 150 is invalid while the level has 100
    // nodes, and valid again once there are more than 150.
    bool isValid() const override { return m_pView && m_k < g_nNodes; }
    // No QObject stands behind a node, so Qt cannot find this interface by object, and Twin
    // registers it under an id instead.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_pView); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid()) return {};
        // The last line spoken through this object remains its name. Until there is one, the name
        // is composed from the node's present state.
        return m_strLine.isEmpty() ? NodeWords(m_k, ShownEye(m_k)) : m_strLine;
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!isValid()) return {};
        const EyePoint p = ShownEye(m_k);
        const QPoint centre(int(ViewX(p.x)), int(ViewY(p.y)));
        // A node at (100, 80) in the view gets a box that starts at (94, 74) before mapping to the
        // screen.
        const QPoint topLeft = m_pView->mapToGlobal(centre - QPoint(kMarkerSize / 2, kMarkerSize / 2));
        // Orca takes two objects of one role, name and box for one and stays
        // quiet when the focus moves between them: a node's second twin is a
        // pixel larger, so the same words about the same node are said again.
        const int nSize = kMarkerSize + m_nTwin;
        return QRect(topLeft, QSize(nSize, nSize));
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override;

private:
    QPointer<QWidget> m_pView;
    int m_k;
    int m_nTwin;  // 0 or 1
    QString m_strLine;
};

// Two objects a node, registered with the toolkit (which owns them) on
// first use; which of the two is the node's child now; the one spoken last.
struct Children {
    QPointer<QWidget> pView;
    // Indexed by twin, then by node; 0 means not registered yet.
    std::vector<QAccessible::Id> ids[2];
    std::vector<int> twin;
    int nSpokenNode = -1;
};

Children& TheChildren(QWidget* pView) {
    static Children children;
    // Also true when the former view has been destroyed, since its QPointer is then null. The old
    // objects are deleted first, because their ids are lost with the record.
    if (children.pView != pView) {
        for (auto& ids : children.ids)
            for (QAccessible::Id& id : ids)
                if (id) QAccessible::deleteAccessibleInterface(id);
        children = Children();
        children.pView = pView;
        // Sized by capacity and not by the present level, so g_nNodes must not exceed
        // kNodeCapacity.
        for (auto& ids : children.ids) ids.assign(kNodeCapacity, 0);
        children.twin.assign(kNodeCapacity, 0);
    }
    return children;
}

NodeAccessible* Twin(Children& children, int k, int nTwin) {
    // A reference, so the id given at registration is kept for the next call.
    QAccessible::Id& id = children.ids[nTwin][k];
    if (!id) id = QAccessible::registerAccessibleInterface(new NodeAccessible(children.pView, k, nTwin));
    return static_cast<NodeAccessible*>(QAccessible::accessibleInterface(id));
}

QAccessible::State NodeAccessible::state() const {
    QAccessible::State s;
    if (!isValid()) return s;
    s.focusable = true;
    // Nodes on the far half of the globe, and on its rim, count as not visible.
    s.invisible = ShownEye(m_k).z <= 0;
    const Children& children = TheChildren(m_pView);
    // Both twins of a node share its index, so the id is compared as well: just the twin now shown
    // as the child may claim the focus.
    s.focused = m_pView->hasFocus() && children.nSpokenNode == m_k &&
                QAccessible::uniqueId(const_cast<NodeAccessible*>(this)) ==
                    children.ids[children.twin[m_k]][m_k];
    return s;
}

}  // namespace

int NodeChildCount() {
    return g_nNodes;
}

QAccessibleInterface* NodeChild(QWidget* pView, int k) {
    if (k < 0 || k >= g_nNodes) return nullptr;
    Children& children = TheChildren(pView);
    return Twin(children, k, children.twin[k]);
}

// Either twin gives the same index. A null or foreign interface fails the cast and gives -1.
int NodeChildIndex(const QAccessibleInterface* pChild) {
    auto* pNode = dynamic_cast<const NodeAccessible*>(pChild);
    return pNode && pNode->isValid() ? pNode->Node() : -1;
}

void SpeakOnNode(QWidget* pView, int k, const QString& strLine) {
    if (k < 0 || k >= g_nNodes) return;
    Children& children = TheChildren(pView);
    // Three messages in a row about node 7 use twins 0, 1 and 0. After a message about another
    // node the focus moves anyway, so the twin is left as it was.
    if (children.nSpokenNode == k) children.twin[k] ^= 1;
    children.nSpokenNode = k;
    // The line must be in place before the event, since a reader may ask for the name while
    // handling it.
    Twin(children, k, children.twin[k])->SetLine(strLine);
    QAccessibleEvent event(Twin(children, k, children.twin[k]), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
