// The floors under the game's start, on the same platform: a bare Qt
// Widgets program painting a 400 x 400 window once ("qt"), a bare EGL
// context on llvmpipe drawing the states of the game's first frame into a
// 400 x 400 pbuffer and reading it back ("gl"), and both in one process
// ("both"): the context started on a thread while Qt starts, with a
// warm-up draw, the picture then drawn, read back and shown in the window,
// as the game does it.
// Prints one line, "anon_kib first_ms main_ms init_ms context_ms draw_ms":
// RssAnon one second after the first picture (as bench_start_times reads
// the game's); the first picture (the read back, or the window's first
// paint for "qt") and the entry to main, in ms since ORBWIRE_PROBE_T0_US
// (wall-clock microseconds taken just before the start); the driver's
// start in its steps: eglInitialize, the context made current, and the
// first draw of the states (the warm-up for "both"), 0 where none is made.
// Prints figures; judges nothing.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glext.h>
#include <GL/glu.h>
#include <sys/time.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kSize = 400;
constexpr int kMarkers = 12;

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

double NowMs() {
    struct timeval now;
    gettimeofday(&now, nullptr);
    return double(now.tv_sec) * 1e3 + now.tv_usec / 1e3;
}

// ms since the start, as the game's probe counts them.
double SinceStartMs() {
    const char* szT0 = std::getenv("ORBWIRE_PROBE_T0_US");
    return szT0 ? NowMs() - std::strtod(szT0, nullptr) / 1e3 : 0;
}

struct Times {
    double first = 0, main = 0, init = 0, context = 0, draw = 0;
};

Times g_times;

void PrintFigures() {
    std::printf("%ld %.2f %.2f %.2f %.2f %.2f\n", AnonKiB(), g_times.first, g_times.main, g_times.init,
                g_times.context, g_times.draw);
}

// The game's first frame in kind: a lit, textured sphere (the globe), small
// lit untextured spheres (the markers) and lit triangles from client arrays
// (the tubes), with colour material and culling on, in a 400 x 400 pbuffer
// of a surfaceless display, drawn by one raster thread as the game's is.
class CFirstFrame {
public:
    bool Open() {
        double t = NowMs();
        auto pfnGetDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        m_dpy = pfnGetDisplay ? pfnGetDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                              : EGL_NO_DISPLAY;
        if (m_dpy == EGL_NO_DISPLAY || !eglInitialize(m_dpy, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_API))
            return false;
        g_times.init = NowMs() - t;
        t = NowMs();
        // An 8-bit RGB config without alpha, as the game prefers.
        const EGLint attribs[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT,
                                  EGL_COLOR_BUFFER_TYPE, EGL_RGB_BUFFER, EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8,
                                  EGL_BLUE_SIZE, 8, EGL_DEPTH_SIZE, 16, EGL_NONE};
        EGLConfig configs[64];
        EGLint nConfigs = 0;
        if (!eglChooseConfig(m_dpy, attribs, configs, 64, &nConfigs) || nConfigs < 1)
            return false;
        EGLConfig cfg = configs[0];
        for (EGLint i = 0; i < nConfigs; ++i) {
            EGLint nAlpha = -1;
            if (eglGetConfigAttrib(m_dpy, configs[i], EGL_ALPHA_SIZE, &nAlpha) && nAlpha == 0) {
                cfg = configs[i];
                break;
            }
        }
        const EGLint size[] = {EGL_WIDTH, kSize, EGL_HEIGHT, kSize, EGL_NONE};
        m_surface = eglCreatePbufferSurface(m_dpy, cfg, size);
        m_context = eglCreateContext(m_dpy, cfg, EGL_NO_CONTEXT, nullptr);
        const bool bCurrent = m_surface != EGL_NO_SURFACE && m_context != EGL_NO_CONTEXT && MakeCurrent();
        g_times.context = NowMs() - t;
        return bCurrent;
    }

    bool MakeCurrent() { return eglMakeCurrent(m_dpy, m_surface, m_surface, m_context); }
    void Release() { eglMakeCurrent(m_dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT); }

    // A texture of the Earth picture's size, the globe and a marker in
    // display lists, and the frame's states.
    void Setup() {
        std::vector<unsigned char> texels(512 * 256 * 3);
        for (size_t i = 0; i < texels.size(); ++i)
            texels[i] = static_cast<unsigned char>(i * 7);
        glTexImage2D(GL_TEXTURE_2D, 0, 3, 512, 256, 0, GL_BGR_EXT, GL_UNSIGNED_BYTE, texels.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        // Both spheres carry texture coordinates, so quad strips alone, and
        // the globe its colour, as the game's lists do.
        GLUquadric* pQuadric = gluNewQuadric();
        gluQuadricTexture(pQuadric, GL_TRUE);
        m_nGlobe = glGenLists(2);
        glNewList(m_nGlobe, GL_COMPILE);
        glColor3f(1, 1, 1);
        gluSphere(pQuadric, 0.93, 36, 18);
        glEndList();
        glNewList(m_nGlobe + 1, GL_COMPILE);
        gluSphere(pQuadric, 0.05, 11, 11);
        glEndList();
        gluDeleteQuadric(pQuadric);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-1.2, 1.2, -1.2, 1.2, -1.2, 1.2);
        glMatrixMode(GL_MODELVIEW);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_LIGHTING);
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_LIGHT0);
        glEnable(GL_CULL_FACE);
    }

    void Draw() {
        const double t = NowMs();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_TEXTURE_2D);
        glCallList(m_nGlobe);
        glDisable(GL_TEXTURE_2D);
        for (int i = 0; i < kMarkers; ++i) {
            glColor3f(0.5f, 0.5f + i / 40.0f, 0.5f);
            glPushMatrix();
            glRotated(i * 30.0, 0, 1, 0);
            glTranslated(0, 0, 0.95);
            glCallList(m_nGlobe + 1);
            glPopMatrix();
        }
        DrawTubes();
        glFinish();
        if (!g_times.draw)
            g_times.draw = NowMs() - t;
    }

    QImage ReadBack() {
        QImage frame(kSize, kSize, QImage::Format_RGB32);
        glReadPixels(0, 0, kSize, kSize, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, frame.bits());
        return frame;
    }

private:
    // Two quads facing the viewer, as triangles from one interleaved array
    // of vertices and normals.
    static void DrawTubes() {
        static const GLfloat vertices[] = {
            -0.5f, 0.90f, 1, 0, 0, 1, 0.5f, 0.90f, 1, 0, 0, 1, 0.5f, 0.95f, 1, 0, 0, 1, -0.5f, 0.95f, 1, 0, 0, 1,
            -0.5f, -0.95f, 1, 0, 0, 1, 0.5f, -0.95f, 1, 0, 0, 1, 0.5f, -0.90f, 1, 0, 0, 1, -0.5f, -0.90f, 1, 0, 0, 1};
        static const GLuint indices[] = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
        glColor3f(0.95f, 0.85f, 0.65f);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glVertexPointer(3, GL_FLOAT, 6 * sizeof(GLfloat), vertices);
        glNormalPointer(GL_FLOAT, 6 * sizeof(GLfloat), vertices + 3);
        glDrawElements(GL_TRIANGLES, 12, GL_UNSIGNED_INT, indices);
        glDisableClientState(GL_NORMAL_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
    }

    EGLDisplay m_dpy = EGL_NO_DISPLAY;
    EGLSurface m_surface = EGL_NO_SURFACE;
    EGLContext m_context = EGL_NO_CONTEXT;
    GLuint m_nGlobe = 0;
};

// The driver's start on a thread of its own, as the game's early start.
class CEarlyFrame {
public:
    explicit CEarlyFrame(CFirstFrame& gl) : m_gl(gl), m_worker([this] { Start(); }) {}
    ~CEarlyFrame() { Join(); }

    // The picture, drawn and read back on the calling thread once the
    // start is done; a null picture when it failed.
    QImage Picture() {
        Join();
        if (!m_bStarted || !m_gl.MakeCurrent())
            return {};
        m_gl.Draw();
        QImage frame = m_gl.ReadBack();
        g_times.first = SinceStartMs();
        return frame;
    }

private:
    void Start() {
        m_bStarted = m_gl.Open();
        if (!m_bStarted)
            return;
        m_gl.Setup();
        m_gl.Draw();
        m_gl.Release();
    }

    void Join() {
        if (m_worker.joinable())
            m_worker.join();
    }

    CFirstFrame& m_gl;
    bool m_bStarted = false;
    std::thread m_worker;
};

class CWindow : public QWidget {
public:
    CWindow(const QImage& frame, CEarlyFrame* pEarly) : m_frame(frame), m_pEarly(pEarly) {
        setFixedSize(kSize, kSize);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!m_bPainted && m_pEarly)
            m_frame = m_pEarly->Picture();
        QPainter dc(this);
        if (m_frame.isNull())
            dc.fillRect(rect(), Qt::black);
        else
            dc.drawImage(0, 0, m_frame);
        if (!m_bPainted) {
            if (!m_pEarly)
                g_times.first = SinceStartMs();
            QTimer::singleShot(1000, [] {
                PrintFigures();
                QApplication::quit();
            });
        }
        m_bPainted = true;
    }

private:
    QImage m_frame;
    CEarlyFrame* m_pEarly;
    bool m_bPainted = false;
};

}  // namespace

int main(int argc, char** argv) {
    g_times.main = SinceStartMs();
    const char* szWhat = argc > 1 ? argv[1] : "";
    const bool bQt = !std::strcmp(szWhat, "qt");
    const bool bGl = !std::strcmp(szWhat, "gl");
    const bool bBoth = !std::strcmp(szWhat, "both");
    if (!bQt && !bGl && !bBoth) {
        std::fprintf(stderr, "usage: bare_floor qt|gl|both\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // One raster thread, set before any thread starts.
    qputenv("LP_NUM_THREADS", "0");
    CFirstFrame gl;
    if (bGl) {
        if (!gl.Open()) {
            std::fprintf(stderr, "bare_floor: no EGL pbuffer context\n");
            return 1;
        }
        gl.Setup();
        gl.Draw();
        const QImage frame = gl.ReadBack();
        g_times.first = SinceStartMs();
        // The same second as the windowed floors, the context kept.
        struct timespec second = {1, 0};
        nanosleep(&second, nullptr);
        PrintFigures();
        return frame.isNull();
    }
    std::unique_ptr<CEarlyFrame> pEarly(bBoth ? new CEarlyFrame(gl) : nullptr);
    QApplication app(argc, argv);
    CWindow window(QImage(), pEarly.get());
    window.show();
    return app.exec();
}
