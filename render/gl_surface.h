#pragma once
// The off-screen surface every frame is rendered into, and its GL context.
// Desktop OpenGL (compatibility profile) on EGL, without any window system.
#include <QImage>
#include <string>

class COffscreenSurface {
public:
    // How the colour and depth buffers are held.
    enum class Target {
        Pbuffer,      // an EGL pbuffer surface
        Framebuffer,  // a framebuffer object on a surfaceless context
    };

    // Opens an EGL display and a 400 x 400 (times nPixelScale) RGBA colour
    // buffer with a depth buffer. False on failure, with Error() saying why.
    // Prefers a pbuffer and falls back to a framebuffer object. On success
    // for g_dcGL, g_nPixelScale becomes nPixelScale.
    bool Create(int nPixelScale = 1);
    // The same, but always on a framebuffer object (no pbuffer asked for).
    bool CreateOnFramebuffer(int nPixelScale = 1);
    // The context; for g_dcGL it is g_hRC. False with Error() on failure.
    bool CreateContext();
    void DeleteContext();   // deletes the context (if any); g_hRC goes null
    // Deletes the context and the buffers and closes the display: the
    // surface is then as before its first Create.
    void Close();

    // The GL bracket: nothing else makes a context current.
    bool MakeCurrent();
    void Release();

    // The finished frame, upright (GL row top is image row 0). Call inside
    // the bracket, after drawing; it waits for the drawing to complete.
    QImage ReadFrame() const;

    int PixelSize() const;          // 400 * pixel scale
    Target GetTarget() const { return m_target; }
    const std::string& Error() const;

private:
    bool Open(int nPixelScale, bool bAllowPbuffer);
    bool Fail(const std::string& strWhat);
    bool MakeFramebuffer();
    bool ReadsTopFirst() const;  // the reads can deliver the top row first

    void* m_display = nullptr;   // EGLDisplay
    void* m_config = nullptr;    // EGLConfig
    void* m_surface = nullptr;   // EGLSurface; null on the framebuffer target
    void* m_context = nullptr;   // EGLContext; g_dcGL's is g_hRC
    Target m_target = Target::Pbuffer;
    int m_nPixelSize = 0;
    unsigned m_nFramebuffer = 0;  // GL names on the framebuffer target
    unsigned m_nColorBuffer = 0;
    unsigned m_nDepthBuffer = 0;
    bool m_bAlphaBits = false;    // the colour buffer keeps an alpha channel
    mutable QImage m_imgRaw;      // the last frame read; shared with ReadFrame's result
    mutable int m_nTopFirst = -1; // ReadsTopFirst's answer; -1 until first asked
    std::string m_strError;
};

extern COffscreenSurface g_dcGL;
extern void* g_hRC;  // the EGLContext; null while there is none
