#pragma once
// The globe's nodes as children of its accessible object, and speech
// through them: a screen reader speaks the object that takes the focus, so
// each message moves the focus to the node it is about. A message about
// the node that already has it goes to that node's twin, a second object
// for the same node, since readers stay quiet about a focus that does not
// move (and Qt 6.4's name and description change events reach Orca with
// the object instead of the text).
#include <QString>

class QAccessibleInterface;
class QWidget;

int NodeChildCount();
// The accessible object of node k (a store index) that the globe shows as
// its child k now.
QAccessibleInterface* NodeChild(QWidget* pView, int k);
int NodeChildIndex(const QAccessibleInterface* pChild);

// Moves the reader's focus to node k, read as strLine (the toolkit drops
// the event while no assistive technology listens).
void SpeakOnNode(QWidget* pView, int k, const QString& strLine);
