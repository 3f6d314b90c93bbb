// Preloaded into a test program: counts the EGL displays it initialised
// and did not terminate, and says how many are still open when the program's
// libraries are unloaded. A display left open then has driver threads
// running into unloaded code.
#include <EGL/egl.h>
#include <dlfcn.h>

#include <cstdio>
#include <mutex>
#include <set>

namespace {

std::mutex g_lock;
std::set<EGLDisplay>* g_pOpen = new std::set<EGLDisplay>;  // never freed: read at unload
bool g_bAnyOpened = false;

template <typename Fn>
Fn Next(const char* pszName) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, pszName));
}

__attribute__((destructor)) void ReportOpenDisplays() {
    std::lock_guard<std::mutex> hold(g_lock);
    std::fprintf(stderr, "EGL displays opened: %s; left open at unload: %zu\n", g_bAnyOpened ? "yes" : "no",
                 g_pOpen->size());
}

}  // namespace

extern "C" EGLBoolean eglInitialize(EGLDisplay dpy, EGLint* pMajor, EGLint* pMinor) {
    static auto pfnNext = Next<EGLBoolean (*)(EGLDisplay, EGLint*, EGLint*)>("eglInitialize");
    const EGLBoolean bDone = pfnNext(dpy, pMajor, pMinor);
    if (bDone) {
        std::lock_guard<std::mutex> hold(g_lock);
        g_pOpen->insert(dpy);
        g_bAnyOpened = true;
    }
    return bDone;
}

extern "C" EGLBoolean eglTerminate(EGLDisplay dpy) {
    static auto pfnNext = Next<EGLBoolean (*)(EGLDisplay)>("eglTerminate");
    const EGLBoolean bDone = pfnNext(dpy);
    if (bDone) {
        std::lock_guard<std::mutex> hold(g_lock);
        g_pOpen->erase(dpy);
    }
    return bDone;
}
