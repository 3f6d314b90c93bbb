/*
 * Opens an EGL display, makes an off-screen colour and depth target on it, and reads finished
 * frames back as images. The order is Create or CreateOnFramebuffer, then CreateContext, then for
 * each frame MakeCurrent, drawing, ReadFrame and Release. The framebuffer target is built only at
 * the first MakeCurrent, since its GL calls need a current context. Failures leave their reason in
 * m_strError, and the surface that is g_dcGL also keeps g_hRC and g_nPixelScale in step with
 * itself.
 */
#include "gl_surface.h"

#include "egl_display.h"
#include "one_raster_thread.h"
#include "scene.h"
#include "view_box.h"

#include <EGL/egl.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <QString>
#include <QtGlobal>

#include <vector>

COffscreenSurface g_dcGL;
void* g_hRC = nullptr;

namespace {

// The framebuffer entry points are not part of OpenGL 1.1; fetch them once.
struct FramebufferCalls {
    PFNGLGENFRAMEBUFFERSPROC pfnGenFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC pfnBindFramebuffer = nullptr;
    PFNGLGENRENDERBUFFERSPROC pfnGenRenderbuffers = nullptr;
    PFNGLBINDRENDERBUFFERPROC pfnBindRenderbuffer = nullptr;
    PFNGLRENDERBUFFERSTORAGEPROC pfnRenderbufferStorage = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFERPROC pfnFramebufferRenderbuffer = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC pfnCheckFramebufferStatus = nullptr;

    // A single missing entry point makes the answer false, so MakeFramebuffer stops before it
    // calls through a null pointer.
    bool Load() {
        pfnGenFramebuffers = reinterpret_cast<PFNGLGENFRAMEBUFFERSPROC>(eglGetProcAddress("glGenFramebuffers"));
        pfnBindFramebuffer = reinterpret_cast<PFNGLBINDFRAMEBUFFERPROC>(eglGetProcAddress("glBindFramebuffer"));
        pfnGenRenderbuffers = reinterpret_cast<PFNGLGENRENDERBUFFERSPROC>(eglGetProcAddress("glGenRenderbuffers"));
        pfnBindRenderbuffer = reinterpret_cast<PFNGLBINDRENDERBUFFERPROC>(eglGetProcAddress("glBindRenderbuffer"));
        pfnRenderbufferStorage = reinterpret_cast<PFNGLRENDERBUFFERSTORAGEPROC>(eglGetProcAddress("glRenderbufferStorage"));
        pfnFramebufferRenderbuffer = reinterpret_cast<PFNGLFRAMEBUFFERRENDERBUFFERPROC>(
            eglGetProcAddress("glFramebufferRenderbuffer"));
        pfnCheckFramebufferStatus = reinterpret_cast<PFNGLCHECKFRAMEBUFFERSTATUSPROC>(
            eglGetProcAddress("glCheckFramebufferStatus"));
        return pfnGenFramebuffers && pfnBindFramebuffer && pfnGenRenderbuffers && pfnBindRenderbuffer
               && pfnRenderbufferStorage && pfnFramebufferRenderbuffer && pfnCheckFramebufferStatus;
    }
};

// A failed query leaves the value at 0, so a colour size then fails the test for 8 bits and an
// alpha size counts as no alpha.
EGLint ConfigAttrib(EGLDisplay dpy, EGLConfig cfg, EGLint nAttrib) {
    EGLint nValue = 0;
    eglGetConfigAttrib(dpy, cfg, nAttrib, &nValue);
    return nValue;
}

// An 8-bit RGB config with a depth buffer of 16 bits or more for desktop GL,
// on which the given surface types can be made. Configs without alpha are
// preferred: the frame has no use for it. Null when there is none.
EGLConfig ChooseConfig(EGLDisplay dpy, EGLint nSurfaceType) {
    const EGLint attribs[] = {
        EGL_SURFACE_TYPE, nSurfaceType,
        EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
        EGL_COLOR_BUFFER_TYPE, EGL_RGB_BUFFER,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8,
        EGL_DEPTH_SIZE, 16,
        EGL_NONE,
    };
    EGLint nCount = 0;
    // The first call only counts the matches; with none there is nothing to fetch.
    if (!eglChooseConfig(dpy, attribs, nullptr, 0, &nCount) || nCount <= 0)
        return nullptr;
    std::vector<EGLConfig> configs(static_cast<size_t>(nCount));
    if (!eglChooseConfig(dpy, attribs, configs.data(), nCount, &nCount))
        return nullptr;
    EGLConfig best = nullptr;
    for (EGLint i = 0; i < nCount; ++i) {
        EGLConfig cfg = configs[static_cast<size_t>(i)];
        // EGL takes the requested sizes as minimums and may list deeper colours first, so a 10-bit
        // config can match and has to be passed over here.
        if (ConfigAttrib(dpy, cfg, EGL_RED_SIZE) != 8 || ConfigAttrib(dpy, cfg, EGL_GREEN_SIZE) != 8
            || ConfigAttrib(dpy, cfg, EGL_BLUE_SIZE) != 8)
            continue;
        // The first config without alpha wins at once, otherwise the first one with alpha does.
        // Alpha sizes 8, 8, 0 give the third config; 8, 8 give the first.
        if (ConfigAttrib(dpy, cfg, EGL_ALPHA_SIZE) == 0)
            return cfg;
        if (!best)
            best = cfg;
    }
    return best;
}

std::string SizeText(int nSize) {
    return std::to_string(nSize) + " x " + std::to_string(nSize);
}

}  // namespace

// Returns false so that a caller can record the reason and leave in one statement.
bool COffscreenSurface::Fail(const std::string& strWhat) {
    m_strError = strWhat;
    return false;
}

bool COffscreenSurface::Create(int nPixelScale) {
    return Open(nPixelScale, true);
}

bool COffscreenSurface::CreateOnFramebuffer(int nPixelScale) {
    return Open(nPixelScale, false);
}

// Display, config, surface and size go into the members only after the last step that can fail.
// m_display is what CreateContext tests to see whether there is a surface.
bool COffscreenSurface::Open(int nPixelScale, bool bAllowPbuffer) {
    m_strError.clear();
    if (nPixelScale < 1)
        return Fail("cannot make the picture surface: the pixel scale must be at least 1");
    const int nSize = kViewSize * nPixelScale;

    EGLDisplay dpy;
    {
        // The inner block ends the guard's life as soon as the display is open, so the environment
        // variable is set for that call alone.
        const COneThreadWhileOpening oneThread(nPixelScale);
        dpy = OpenHeadlessDisplay(m_strError);
    }
    // OpenHeadlessDisplay has already written the reason into m_strError, so Fail is not used
    // here.
    if (dpy == EGL_NO_DISPLAY)
        return false;
    if (!eglBindAPI(EGL_OPENGL_API))
        return Fail("cannot select desktop OpenGL on EGL (" + EglErrorName(eglGetError()) + ")");

    // A null config means either that pbuffers were not allowed or that none fits; both lead to
    // the framebuffer branch.
    EGLConfig cfg = bAllowPbuffer ? ChooseConfig(dpy, EGL_PBUFFER_BIT) : nullptr;
    EGLSurface surface = EGL_NO_SURFACE;
    if (cfg) {
        const EGLint nMaxWidth = ConfigAttrib(dpy, cfg, EGL_MAX_PBUFFER_WIDTH);
        const EGLint nMaxHeight = ConfigAttrib(dpy, cfg, EGL_MAX_PBUFFER_HEIGHT);
        // Tested before the pbuffer is made so that the message can name the limit.
        if (nSize > nMaxWidth || nSize > nMaxHeight)
            return Fail("cannot create the " + SizeText(nSize) + " pbuffer: larger than the EGL limit of "
                        + std::to_string(nMaxWidth) + " x " + std::to_string(nMaxHeight));
        const EGLint attribs[] = {EGL_WIDTH, nSize, EGL_HEIGHT, nSize, EGL_NONE};
        surface = eglCreatePbufferSurface(dpy, cfg, attribs);
        if (surface == EGL_NO_SURFACE)
            return Fail("cannot create the " + SizeText(nSize) + " pbuffer ("
                        + EglErrorName(eglGetError()) + ")");
        m_target = Target::Pbuffer;
    } else {
        // No pbuffer: render into a framebuffer object on a context made
        // current without any surface.
        const char* pszExtensions = eglQueryString(dpy, EGL_EXTENSIONS);
        // The surface stays EGL_NO_SURFACE on this path, and making a context current without one
        // depends on this extension.
        if (!HasExtension(pszExtensions, "EGL_KHR_surfaceless_context"))
            return Fail("cannot render off-screen: the EGL display offers neither a pbuffer "
                        "nor surfaceless contexts");
        // A surface type mask of 0 asks for no kind of surface, so configs that cannot make a
        // pbuffer match too.
        cfg = ChooseConfig(dpy, 0);
        if (!cfg)
            return Fail("cannot find an EGL configuration with 8-bit RGB and a depth buffer ("
                        + EglErrorName(eglGetError()) + ")");
        m_target = Target::Framebuffer;
    }

    m_display = dpy;
    m_config = cfg;
    m_surface = surface;
    m_nPixelSize = nSize;
    // Only a pbuffer can bring alpha bits along; the framebuffer's colour storage is GL_RGB8,
    // which has none.
    m_bAlphaBits = m_target == Target::Pbuffer && ConfigAttrib(dpy, cfg, EGL_ALPHA_SIZE) > 0;
    // The window's own format: painting the frame is then a plain copy.
    m_imgRaw = QImage(nSize, nSize, QImage::Format_RGB32);
    if (this == &g_dcGL)
        g_nPixelScale = nPixelScale;
    return true;
}

bool COffscreenSurface::CreateContext() {
    if (!m_display)
        return Fail("cannot create the OpenGL context: there is no picture surface");
    // The bound API is state of the calling thread and starts as OpenGL ES, so it is selected
    // again in case this runs on another thread than Open did.
    if (!eglBindAPI(EGL_OPENGL_API))
        return Fail("cannot select desktop OpenGL on EGL (" + EglErrorName(eglGetError()) + ")");
    // No attributes: the compatibility profile of the highest version, which
    // keeps display lists, lighting and selection mode.
    EGLContext ctx = eglCreateContext(m_display, m_config, EGL_NO_CONTEXT, nullptr);
    if (ctx == EGL_NO_CONTEXT)
        return Fail("cannot create the OpenGL context (" + EglErrorName(eglGetError()) + ")");
    m_context = ctx;
    // Framebuffer names belong to one context. Zero makes the next MakeCurrent build new ones in
    // this context.
    m_nFramebuffer = m_nColorBuffer = m_nDepthBuffer = 0;
    if (this == &g_dcGL)
        g_hRC = ctx;
    return true;
}

// The context goes first, while its display is still open. A second call does nothing, as both
// handles are null by then.
void COffscreenSurface::Close() {
    DeleteContext();
    if (!m_display)
        return;
    if (m_surface)
        eglDestroySurface(m_display, m_surface);
    // The next Create opens the display afresh and reads its settings anew.
    eglTerminate(m_display);
    m_display = m_config = m_surface = nullptr;
    m_nPixelSize = 0;
    m_imgRaw = QImage();
}

void COffscreenSurface::DeleteContext() {
    if (!m_context)
        return;
    // EGL puts off destroying a context that is still current, so it is let go of first.
    Release();
    eglDestroyContext(m_display, m_context);
    if (this == &g_dcGL)
        g_hRC = nullptr;
    m_context = nullptr;
    m_nFramebuffer = m_nColorBuffer = m_nDepthBuffer = 0;
}

bool COffscreenSurface::MakeCurrent() {
    if (!m_context)
        return false;
    if (!eglMakeCurrent(m_display, m_surface, m_surface, m_context))
        return Fail("cannot make the OpenGL context current (" + EglErrorName(eglGetError()) + ")");
    // A zero name marks a context that has no framebuffer yet. Later calls skip this, because the
    // binding is part of the context's state and lasts from one bracket to the next.
    if (m_target == Target::Framebuffer && m_nFramebuffer == 0 && !MakeFramebuffer()) {
        Release();
        return false;
    }
    // Pixel transfer turns each alpha a into a * 0 + 1 as it is read: 0.25 becomes 1, stored as
    // the byte 0xFF. Without alpha bits GL reads alpha as 1 anyway.
    if (m_bAlphaBits) {
        // The frame is read as opaque pixels whatever alpha the clear left.
        glPixelTransferf(GL_ALPHA_SCALE, 0.0f);
        glPixelTransferf(GL_ALPHA_BIAS, 1.0f);
    }
    return true;
}

// Expects the context to be current already; MakeCurrent calls it right after eglMakeCurrent and
// releases the context again when it fails.
bool COffscreenSurface::MakeFramebuffer() {
    FramebufferCalls gl;
    if (!gl.Load())
        return Fail("cannot render off-screen: the OpenGL driver has no framebuffer objects");
    GLint nMaxSize = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &nMaxSize);
    if (m_nPixelSize > nMaxSize)
        return Fail("cannot create the " + SizeText(m_nPixelSize) + " framebuffer: larger than the "
                    "OpenGL limit of " + std::to_string(nMaxSize));
    // The names stay in locals until the framebuffer proves complete, so m_nFramebuffer is nonzero
    // only for one that can be drawn into.
    GLuint nFramebuffer = 0, buffers[2] = {0, 0};
    gl.pfnGenFramebuffers(1, &nFramebuffer);
    gl.pfnGenRenderbuffers(2, buffers);
    gl.pfnBindFramebuffer(GL_FRAMEBUFFER, nFramebuffer);
    gl.pfnBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
    gl.pfnRenderbufferStorage(GL_RENDERBUFFER, GL_RGB8, m_nPixelSize, m_nPixelSize);
    gl.pfnFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
    gl.pfnBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
    gl.pfnRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_nPixelSize, m_nPixelSize);
    gl.pfnFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
    // The driver may refuse a combination of formats, which shows only here, once both attachments
    // are in place.
    const GLenum nStatus = gl.pfnCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (nStatus != GL_FRAMEBUFFER_COMPLETE)
        return Fail("cannot complete the off-screen framebuffer (status 0x"
                    + QString::number(nStatus, 16).toStdString() + ")");
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    // A fresh surface's viewport covers it; a context without one starts empty.
    glViewport(0, 0, m_nPixelSize, m_nPixelSize);
    m_nFramebuffer = nFramebuffer;
    m_nColorBuffer = buffers[0];
    m_nDepthBuffer = buffers[1];
    return true;
}

// Leaves the calling thread with no current context, and does nothing when no display is open.
void COffscreenSurface::Release() {
    if (m_display)
        eglMakeCurrent(m_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

QImage COffscreenSurface::ReadFrame() const {
    // The image is null before the first successful Open and after Close, so there is no buffer to
    // read into.
    if (m_imgRaw.isNull())
        return QImage();
    glFinish();
    // Pixels take 4 bytes, so rows need no padding at this alignment: 400 pixels fill exactly 1600
    // bytes, matching the image's own rows.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // GL's first row is the bottom one. Mesa can hand the rows over top
    // first as it reads them; else they swap in place afterwards. The
    // setting is put back at once: other reads in the context expect GL's
    // own order.
    const bool bTopFirst = ReadsTopFirst();
    if (bTopFirst)
        glPixelStorei(GL_PACK_INVERT_MESA, GL_TRUE);
    // Reads into the same pixels every frame: no copy is made unless a
    // caller still holds the previous frame.
    glReadPixels(0, 0, m_nPixelSize, m_nPixelSize, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, m_imgRaw.bits());
    if (bTopFirst)
        glPixelStorei(GL_PACK_INVERT_MESA, GL_FALSE);
    else
        m_imgRaw.mirror(false, true);
    return m_imgRaw;
}

// Needs a current context the first time, because it asks GL for its extensions; after that the
// stored 0 or 1 answers.
bool COffscreenSurface::ReadsTopFirst() const {
    // The driver's, so the same for every context of the surface.
    if (m_nTopFirst < 0) {
        const char* pszExtensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
        m_nTopFirst = pszExtensions && HasExtension(pszExtensions, "GL_MESA_pack_invert") ? 1 : 0;
    }
    return m_nTopFirst == 1;
}

// Zero before the first successful Open and again after Close.
int COffscreenSurface::PixelSize() const {
    return m_nPixelSize;
}

// The text stays until the next failure replaces it or the next Open clears it, so it means
// something only right after a call that returned false.
const std::string& COffscreenSurface::Error() const {
    return m_strError;
}
