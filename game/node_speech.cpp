/*
 * Puts the state of a node and of the whole puzzle into short English phrases. NodeWords joins the
 * lit flag, the lock, the link counts and the place on the globe; the phrases for a turn or a lock
 * wrap it and add the lit count. All is read from the current nodes and locks, so a change must be
 * made before its phrase is asked for.
 */
#include "node_speech.h"

#include "eye_space.h"
#include "node.h"
#include "node_locks.h"

namespace {

// A third of the way from the middle to the rim counts as off to a side.
constexpr double kSideEdge = 0.33;

// A negative slot counts as no connection, and is tested first because shifting by it would be
// undefined.
bool HasBit(const CNode* pNode, int nSlot) {
    return nSlot >= 0 && ((pNode->mask >> nSlot) & 1u) != 0;
}

QString Counted(int n, const char* szOne, const char* szMany) {
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromLatin1(n == 1 ? szOne : szMany));
}

}  // namespace

QString PlaceWords(const EyePoint& p) {
    const QString strRow = p.y > kSideEdge ? QStringLiteral("top") : p.y < -kSideEdge ? QStringLiteral("bottom") : QString();
    const QString strSide = p.x > kSideEdge ? QStringLiteral("right") : p.x < -kSideEdge ? QStringLiteral("left") : QString();
    if (strRow.isEmpty() && strSide.isEmpty()) return QStringLiteral("middle");
    // At most one of the two is non-empty here, so joining them needs no space. For x 0.5 and y
    // 0.1 the result is "right".
    if (strRow.isEmpty() || strSide.isEmpty()) return strRow + strSide;
    return strRow + QLatin1Char(' ') + strSide;
}

LinkCounts CountLinks(const CNode* pNode) {
    LinkCounts counts{0, 0};
    for (int s = 0; s < pNode->nLinks; ++s) {
        if (!HasBit(pNode, s)) continue;
        ++counts.nConnections;
        const CNode* pOther = pNode->links[s];
        // Joined needs both ends: the neighbour's bit must be set in its own slot that leads back
        // here. Three set bits of which two are answered give 3 connections, 2 joined.
        if (HasBit(pOther, pOther->FindLink(pNode))) ++counts.nJoined;
    }
    return counts;
}

QString NodeWords(int k, const EyePoint& p) {
    const CNode* pNode = g_pNodes[k];
    const LinkCounts counts = CountLinks(pNode);
    return QStringLiteral("%1, %2, %3, %4 joined, %5")
        .arg(pNode->lit ? QStringLiteral("lit") : QStringLiteral("not lit"))
        .arg(IsNodeLocked(k) ? QStringLiteral("locked") : QStringLiteral("not locked"))
        .arg(Counted(counts.nConnections, "connection", "connections"))
        .arg(counts.nJoined)
        .arg(PlaceWords(p));
}

QString LitCountWords() {
    int nLit = 0;
    for (int k = 0; k < g_nNodes; ++k)
        if (g_pNodes[k]->lit) ++nLit;
    return QStringLiteral("%1 of %2 lit").arg(nLit).arg(g_nNodes);
}

QString TurnedWords(int k, const EyePoint& p) {
    return QStringLiteral("Turned: %1. %2").arg(NodeWords(k, p), LitCountWords());
}

QString LockedTurnWords() {
    return QStringLiteral("Locked, not turned");
}

QString LockWords(int k, const EyePoint& p) {
    return QStringLiteral("%1: %2. %3")
        .arg(IsNodeLocked(k) ? QStringLiteral("Locked") : QStringLiteral("Unlocked"), NodeWords(k, p),
             LitCountWords());
}

QString SolvedWords() {
    return QStringLiteral("Solved! All %1 lit").arg(g_nNodes);
}
