#pragma once
// The off-screen surface every frame is rendered into, and its GL context.
// Desktop OpenGL (compatibility profile) on EGL, without any window system.
#include <QImage>
#include <string>

class COffscreenSurface {
public:
    // Opens an EGL display and a 400 x 400 (times nPixelScale) RGBA colour
    // buffer with a depth buffer. False on failure, with Error() saying why.
    bool Create(int nPixelScale = 1);
    bool CreateContext();   // makes g_hRC; false with Error() on failure
    void DeleteContext();   // deletes g_hRC (if any) and sets it to null

    // The GL bracket: nothing else makes a context current.
    bool MakeCurrent();
    void Release();

    // The finished frame, upright (GL row top is image row 0). Call inside
    // the bracket, after drawing; it waits for the drawing to complete.
    QImage ReadFrame() const;

    int PixelSize() const;          // 400 * pixel scale
    const std::string& Error() const;
    // ... implementation members
};

extern COffscreenSurface g_dcGL;
extern void* g_hRC;  // the EGLContext; null while there is none
