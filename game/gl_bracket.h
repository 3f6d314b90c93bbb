#pragma once
// Opens the GL bracket for one handler: the context is current from here to
// the end of the scope and released on every way out of it.
#include "gl_surface.h"

class CGLBracket {
public:
    CGLBracket() : m_bCurrent(g_dcGL.MakeCurrent()) {}
    ~CGLBracket() { g_dcGL.Release(); }
    CGLBracket(const CGLBracket&) = delete;
    CGLBracket& operator=(const CGLBracket&) = delete;

    // False without a context: then nothing may be drawn or picked.
    explicit operator bool() const { return m_bCurrent; }

private:
    bool m_bCurrent;
};
