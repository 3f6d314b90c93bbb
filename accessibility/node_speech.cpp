/*
 * Composes the translated phrases about nodes from the node store and the lock state, and keeps
 * nothing between calls. The longer phrases are built from the shorter ones, so a change to
 * NodeWords or LitCountWords shows up in the turn and lock messages too. Callers have to ask after
 * a turn or lock has taken effect, because the words tell the state at that moment.
 */
#include "node_speech.h"

#include <QCoreApplication>

#include "eye_space.h"
#include "node.h"
#include "node_locks.h"

namespace {

struct NodeSpeech {
    Q_DECLARE_TR_FUNCTIONS(NodeSpeech)
};

// A third of the way from the middle to the rim counts as off to a side.
constexpr double kSideEdge = 0.33;

bool HasBit(const CNode* pNode, int nSlot) {
    // The sign test comes first because FindLink's result is passed in unchecked, and a shift by a
    // negative count is undefined.
    return nSlot >= 0 && ((pNode->mask >> nSlot) & 1u) != 0;
}

// English's two forms are two texts, each with the forms its languages
// give the numbers it serves.
QString Counted(int n, const char* szOne, const char* szMany) {
    // The number is passed on to tr() as well, so a language with more than two plural forms can
    // choose its own.
    return NodeSpeech::tr(n == 1 ? szOne : szMany, nullptr, n);
}

}  // namespace

QString PlaceWords(const EyePoint& p) {
    // Exactly 0.33 still counts as the middle. The point (0.5, 0.1) gives "right", and (-0.5, 0.6)
    // gives "top left".
    const QString strRow = p.y > kSideEdge ? NodeSpeech::tr("top") : p.y < -kSideEdge ? NodeSpeech::tr("bottom") : QString();
    const QString strSide = p.x > kSideEdge ? NodeSpeech::tr("right") : p.x < -kSideEdge ? NodeSpeech::tr("left") : QString();
    if (strRow.isEmpty() && strSide.isEmpty()) return NodeSpeech::tr("middle");
    if (strRow.isEmpty() || strSide.isEmpty()) return strRow + strSide;
    return NodeSpeech::tr("%1 %2", "the row, then the side: top left").arg(strRow, strSide);
}

LinkCounts CountLinks(const CNode* pNode) {
    LinkCounts counts{0, 0};
    for (int s = 0; s < pNode->nLinks; ++s) {
        if (!HasBit(pNode, s)) continue;
        ++counts.nConnections;
        const CNode* pOther = pNode->links[s];
        // Joined needs the bit at both ends. With mask 101 in binary and three links there are two
        // connections; if only the neighbour in slot 2 points back, one is joined.
        if (HasBit(pOther, pOther->FindLink(pNode))) ++counts.nJoined;
    }
    return counts;
}

QString NodeWords(int k, const EyePoint& p) {
    const CNode* pNode = g_pNodes[k];
    const LinkCounts counts = CountLinks(pNode);
    return NodeSpeech::tr("%1, %2, %3, %4 joined, %5")
        .arg(pNode->lit ? NodeSpeech::tr("lit") : NodeSpeech::tr("not lit"))
        .arg(IsNodeLocked(k) ? NodeSpeech::tr("locked") : NodeSpeech::tr("not locked"))
        .arg(Counted(counts.nConnections, QT_TRANSLATE_N_NOOP("NodeSpeech", "%n connection"),
                     QT_TRANSLATE_N_NOOP("NodeSpeech", "%n connections")))
        .arg(counts.nJoined)
        .arg(PlaceWords(p));
}

QString LitCountWords() {
    int nLit = 0;
    for (int k = 0; k < g_nNodes; ++k)
        if (g_pNodes[k]->lit) ++nLit;
    return NodeSpeech::tr("%1 of %2 lit").arg(nLit).arg(g_nNodes);
}

QString TurnedWords(int k, const EyePoint& p) {
    return NodeSpeech::tr("Turned: %1. %2").arg(NodeWords(k, p), LitCountWords());
}

QString LockedTurnWords() {
    return NodeSpeech::tr("Locked, not turned");
}

QString LockWords(int k, const EyePoint& p) {
    // The state is read after the toggle, so the first word names what the node has become.
    return NodeSpeech::tr("%1: %2. %3")
        .arg(IsNodeLocked(k) ? NodeSpeech::tr("Locked") : NodeSpeech::tr("Unlocked"), NodeWords(k, p),
             LitCountWords());
}

// Takes the win as given and does not count the lit nodes.
QString SolvedWords() {
    return NodeSpeech::tr("Solved! All %1 lit").arg(g_nNodes);
}
