/*
 * Opens an EGL display for drawing without a window, trying the surfaceless platform, then the
 * enumerated devices, then the default display, and returns the first that initialises. Each
 * display opened this way is recorded in a list shared under a mutex, and an exit handler
 * terminates them all. Failures travel outward as text in strWhy, where a later attempt overwrites
 * the reason of an earlier one.
 */
#include "egl_display.h"

#include <EGL/eglext.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

std::string EglErrorName(EGLint nError) {
    switch (nError) {
    case EGL_SUCCESS: return "EGL_SUCCESS";
    case EGL_NOT_INITIALIZED: return "EGL_NOT_INITIALIZED";
    case EGL_BAD_ACCESS: return "EGL_BAD_ACCESS";
    case EGL_BAD_ALLOC: return "EGL_BAD_ALLOC";
    case EGL_BAD_ATTRIBUTE: return "EGL_BAD_ATTRIBUTE";
    case EGL_BAD_CONFIG: return "EGL_BAD_CONFIG";
    case EGL_BAD_CONTEXT: return "EGL_BAD_CONTEXT";
    case EGL_BAD_CURRENT_SURFACE: return "EGL_BAD_CURRENT_SURFACE";
    case EGL_BAD_DISPLAY: return "EGL_BAD_DISPLAY";
    case EGL_BAD_MATCH: return "EGL_BAD_MATCH";
    case EGL_BAD_NATIVE_PIXMAP: return "EGL_BAD_NATIVE_PIXMAP";
    case EGL_BAD_NATIVE_WINDOW: return "EGL_BAD_NATIVE_WINDOW";
    case EGL_BAD_PARAMETER: return "EGL_BAD_PARAMETER";
    case EGL_BAD_SURFACE: return "EGL_BAD_SURFACE";
    case EGL_CONTEXT_LOST: return "EGL_CONTEXT_LOST";
    default: break;
    }
    // Codes without a name are shown in hex, so 0x3100 reads "EGL error 0x3100". Eight hex digits
    // at most still fit the buffer.
    char buf[32];
    std::snprintf(buf, sizeof buf, "EGL error 0x%04X", static_cast<unsigned>(nError));
    return buf;
}

// Matches whole names in a space-separated list: EGL_KHR_image is not found inside
// EGL_KHR_image_base. A null list has no extensions. The name must not be empty, since the search
// moves on by its length.
bool HasExtension(const char* pszList, const char* pszName) {
    if (!pszList)
        return false;
    const size_t nLen = std::strlen(pszName);
    for (const char* p = pszList; (p = std::strstr(p, pszName)) != nullptr; p += nLen) {
        const bool bStart = p == pszList || p[-1] == ' ';
        const bool bEnd = p[nLen] == ' ' || p[nLen] == '\0';
        if (bStart && bEnd)
            return true;
    }
    return false;
}

namespace {

// The extension and core entry points differ in the type of their attribute list; passing null
// lets both be called alike. With neither present the result is EGL_NO_DISPLAY, which Initialise
// reports as a failure.
EGLDisplay GetPlatformDisplay(EGLenum nPlatform, void* pNative) {
    auto pfnExt = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (pfnExt)
        return pfnExt(nPlatform, pNative, nullptr);
    auto pfnCore = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYPROC>(
        eglGetProcAddress("eglGetPlatformDisplay"));
    return pfnCore ? pfnCore(nPlatform, pNative, nullptr) : EGL_NO_DISPLAY;
}

// Guards the list and the flag below it.
std::mutex g_openLock;
std::vector<EGLDisplay> g_openDisplays;
bool g_bTerminateAtExit = false;

// At exit the EGL loader unloads the driver; any display still open then
// has driver threads running in the unloaded code (a shader cache write,
// a rasteriser), and the process dies on its way out. Terminating the
// displays first lets the driver join its threads.
void TerminateOpenDisplays() {
    std::lock_guard<std::mutex> hold(g_openLock);
    for (EGLDisplay dpy : g_openDisplays) {
        // A context that is still current outlives eglTerminate, so this thread's is unbound
        // first.
        eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglTerminate(dpy);
    }
    g_openDisplays.clear();
    eglReleaseThread();
}

// EGL hands out the same handle for the same native display, so a repeat is skipped and each is
// terminated once. If atexit fails the flag stays false, and the next new display tries to
// register again.
void KeepUntilExit(EGLDisplay dpy) {
    std::lock_guard<std::mutex> hold(g_openLock);
    for (EGLDisplay open : g_openDisplays)
        if (open == dpy)
            return;
    // Registered after the EGL library was loaded, so it runs before the
    // library's own clean-up.
    if (!g_bTerminateAtExit)
        g_bTerminateAtExit = std::atexit(TerminateOpenDisplays) == 0;
    g_openDisplays.push_back(dpy);
}

// Initialises dpy; on failure notes which display failed and why.
bool Initialise(EGLDisplay dpy, const char* pszWhich, std::string& strWhy) {
    // eglGetError returns the last error and resets it, so it is read once, right after the call
    // that failed.
    if (dpy == EGL_NO_DISPLAY) {
        strWhy = std::string("cannot open the ") + pszWhich + " EGL display ("
                 + EglErrorName(eglGetError()) + ")";
        return false;
    }
    EGLint nMajor = 0, nMinor = 0;
    if (eglInitialize(dpy, &nMajor, &nMinor)) {
        // Recorded only after success, so the exit handler meets no display that was never
        // initialised.
        KeepUntilExit(dpy);
        return true;
    }
    strWhy = std::string("cannot initialise the ") + pszWhich + " EGL display ("
             + EglErrorName(eglGetError()) + ")";
    return false;
}

// Asks for the device count first, then for the devices. The second call rewrites nDevices with
// the number really returned, and the loop relies on that. Without devices strWhy is left
// untouched; otherwise it may hold the reason of the last device that failed.
EGLDisplay OpenDeviceDisplay(std::string& strWhy) {
    auto pfnQueryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(
        eglGetProcAddress("eglQueryDevicesEXT"));
    if (!pfnQueryDevices)
        return EGL_NO_DISPLAY;
    EGLint nDevices = 0;
    if (!pfnQueryDevices(0, nullptr, &nDevices) || nDevices <= 0)
        return EGL_NO_DISPLAY;
    std::vector<EGLDeviceEXT> devices(static_cast<size_t>(nDevices));
    if (!pfnQueryDevices(nDevices, devices.data(), &nDevices))
        return EGL_NO_DISPLAY;
    for (EGLint i = 0; i < nDevices; ++i) {
        EGLDisplay dpy = GetPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[static_cast<size_t>(i)]);
        if (Initialise(dpy, "device", strWhy))
            return dpy;
    }
    return EGL_NO_DISPLAY;
}

}  // namespace

// Only the returned display tells success from failure: strWhy is filled from the start and may
// keep the reason of an earlier attempt even when a later one succeeds. When all fail, it
// describes the default display, which is tried last.
EGLDisplay OpenHeadlessDisplay(std::string& strWhy) {
    strWhy = "no EGL display is available";
    // Older EGL answers this query with null and raises an error; the eglGetError call after it
    // discards that error so that it cannot show up in a later message.
    const char* pszClient = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    // Without client extensions (EGL before 1.5) only the default display exists.
    eglGetError();

    if (HasExtension(pszClient, "EGL_MESA_platform_surfaceless")) {
        EGLDisplay dpy = GetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY);
        if (Initialise(dpy, "surfaceless", strWhy))
            return dpy;
    }
    // Both are needed: the first lists the devices, the second opens a display on one.
    if (HasExtension(pszClient, "EGL_EXT_device_enumeration")
        && HasExtension(pszClient, "EGL_EXT_platform_device")) {
        EGLDisplay dpy = OpenDeviceDisplay(strWhy);
        if (dpy != EGL_NO_DISPLAY)
            return dpy;
    }
    EGLDisplay dpy = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (Initialise(dpy, "default", strWhy))
        return dpy;
    return EGL_NO_DISPLAY;
}
