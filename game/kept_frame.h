#pragma once
// The last frame the view showed, with everything it was drawn from: a
// paint that finds all of it unchanged (focus, an expose, a window moving
// away) shows the kept frame instead of rendering it again.
#include <QImage>
#include <vector>

class CKeptFrame {
public:
    // The frame of the scene as it is now, with the keyboard cursor on store
    // index nCursorNode (-1: none) and the lock marks: the kept one when
    // nothing it was drawn from changed, else a fresh one (rendered in a GL
    // bracket of its own). Null when there is no context to render with.
    QImage Current(int nCursorNode = -1);
    // Whether the scene now differs from the kept frame's (or none is kept).
    bool Stale(int nCursorNode = -1) const;
    // Forgets the kept frame: the next Current renders (a new context).
    void Forget();

private:
    QImage m_frame;
    std::vector<double> m_scene;  // what m_frame was drawn from
};
