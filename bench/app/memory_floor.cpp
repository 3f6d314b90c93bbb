// The anonymous memory under the game's, on the same platform: a bare Qt
// Widgets program showing a 400 x 400 window ("qt"), a bare EGL context on
// llvmpipe drawing one lit, textured sphere into a 400 x 400 pbuffer and
// reading it back ("gl"), and both in one process, the picture shown in
// the window ("both"). Prints RssAnon in KiB one second after the first
// picture, as bench_start_times reads the game's.
// Prints figures; judges nothing.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr int kSize = 400;

long AnonKiB() {
    FILE* f = std::fopen("/proc/self/status", "r");
    char line[256];
    long n = -1;
    if (!f)
        return -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "RssAnon:", 8) == 0)
            n = std::strtol(line + 8, nullptr, 10);
    std::fclose(f);
    return n;
}

// One lit, textured sphere in a 400 x 400 pbuffer of a surfaceless display,
// drawn on the drawing thread alone as the game's is.
class CSphereFrame {
public:
    bool Open() {
        qputenv("LP_NUM_THREADS", "0");
        auto pfnGetDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        m_dpy = pfnGetDisplay ? pfnGetDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                              : EGL_NO_DISPLAY;
        qunsetenv("LP_NUM_THREADS");
        if (m_dpy == EGL_NO_DISPLAY || !eglInitialize(m_dpy, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_API))
            return false;
        const EGLint attribs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                  EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_DEPTH_SIZE, 16,
                                  EGL_NONE};
        EGLConfig cfg;
        EGLint nConfigs = 0;
        if (!eglChooseConfig(m_dpy, attribs, &cfg, 1, &nConfigs) || nConfigs < 1)
            return false;
        const EGLint size[] = {EGL_WIDTH, kSize, EGL_HEIGHT, kSize, EGL_NONE};
        m_surface = eglCreatePbufferSurface(m_dpy, cfg, size);
        m_context = eglCreateContext(m_dpy, cfg, EGL_NO_CONTEXT, nullptr);
        return m_surface != EGL_NO_SURFACE && m_context != EGL_NO_CONTEXT
               && eglMakeCurrent(m_dpy, m_surface, m_surface, m_context);
    }

    // A texture of the Earth picture's size, uploaded and let go of.
    void Setup() {
        std::vector<unsigned char> texels(512 * 256 * 3);
        for (size_t i = 0; i < texels.size(); ++i)
            texels[i] = static_cast<unsigned char>(i * 7);
        glTexImage2D(GL_TEXTURE_2D, 0, 3, 512, 256, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnable(GL_CULL_FACE);
        glEnable(GL_TEXTURE_2D);
    }

    QImage Draw() {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        GLUquadric* pQuadric = gluNewQuadric();
        gluQuadricTexture(pQuadric, GL_TRUE);
        gluSphere(pQuadric, 0.93, 36, 18);
        gluDeleteQuadric(pQuadric);
        QImage frame(kSize, kSize, QImage::Format_RGB32);
        glReadPixels(0, 0, kSize, kSize, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, frame.bits());
        return frame;
    }

private:
    EGLDisplay m_dpy = EGL_NO_DISPLAY;
    EGLSurface m_surface = EGL_NO_SURFACE;
    EGLContext m_context = EGL_NO_CONTEXT;
};

class CWindow : public QWidget {
public:
    explicit CWindow(const QImage& frame) : m_frame(frame) { setFixedSize(kSize, kSize); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter dc(this);
        if (m_frame.isNull())
            dc.fillRect(rect(), Qt::black);
        else
            dc.drawImage(0, 0, m_frame);
        if (!m_bPainted)
            QTimer::singleShot(1000, [] {
                std::printf("%ld\n", AnonKiB());
                QApplication::quit();
            });
        m_bPainted = true;
    }

private:
    QImage m_frame;
    bool m_bPainted = false;
};

}  // namespace

int main(int argc, char** argv) {
    const char* szWhat = argc > 1 ? argv[1] : "";
    const bool bQt = !std::strcmp(szWhat, "qt") || !std::strcmp(szWhat, "both");
    const bool bGl = !std::strcmp(szWhat, "gl") || !std::strcmp(szWhat, "both");
    if (!bQt && !bGl) {
        std::fprintf(stderr, "usage: memory_floor qt|gl|both\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    CSphereFrame gl;
    QImage frame;
    if (bGl) {
        if (!gl.Open()) {
            std::fprintf(stderr, "memory_floor: no EGL pbuffer context\n");
            return 1;
        }
        gl.Setup();
        frame = gl.Draw();
    }
    if (!bQt) {
        // The same second as the windowed floors, the context kept.
        struct timespec second = {1, 0};
        nanosleep(&second, nullptr);
        std::printf("%ld\n", AnonKiB());
        return frame.isNull();
    }
    QApplication app(argc, argv);
    CWindow window(frame);
    window.show();
    return app.exec();
}
