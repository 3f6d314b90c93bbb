#pragma once
// The words a screen reader speaks about the keyboard's node: what it is
// like and where it lies on the globe as seen, after a move, a turn, a lock
// and the win.
#include <QString>

class CNode;
struct EyePoint;

// A node's connections, and how many of them meet one from the other end.
struct LinkCounts {
    int nConnections, nJoined;
};
LinkCounts CountLinks(const CNode* pNode);

// "lit, not locked, 3 connections, 2 joined, top left" for node k (a store
// index) seen at p.
QString NodeWords(int k, const EyePoint& p);
// "top left", "middle", ...: where a point of the globe's front is seen.
QString PlaceWords(const EyePoint& p);
// "5 of 12 lit"
QString LitCountWords();

QString TurnedWords(int k, const EyePoint& p);    // after a turn by key
QString LockedTurnWords();                        // a turn refused by a lock
QString LockWords(int k, const EyePoint& p);      // after a lock or an unlock
QString SolvedWords();                            // the turn that wins
