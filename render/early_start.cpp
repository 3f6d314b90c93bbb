#include "early_start.h"

#include "gl_surface.h"
#include "one_raster_thread.h"
#include "scene.h"
#include "scene_warm_up.h"

#include <functional>
#include <memory>
#include <thread>

namespace {

struct EarlyStart {
    int nPixelScale = 0;
    EarlyDriver result;
    std::unique_ptr<COneThreadWhileOpening> pOneThread;
    std::thread worker;
};

// Never destroyed: a way out of the program that skips the view (a failed
// window system start) must not meet a thread still to be joined.
EarlyStart& TheEarlyStart() {
    static EarlyStart* s_pStart = new EarlyStart;
    return *s_pStart;
}

bool g_bStartedOnce = false;

// On the worker: the same steps, with the same failures, as the view's
// creation takes; the context is released at the end for the view.
void StartDriver(int nPixelScale, EarlyDriver& result) {
    result.bStarted = true;
    result.bSurface = g_dcGL.Create(nPixelScale);
    if (!result.bSurface) return;
    result.bContext = g_dcGL.CreateContext();
    if (!result.bContext || !g_dcGL.MakeCurrent()) return;
    SetupSceneResources();
    WarmUpScene();
    g_dcGL.Release();
    result.bScene = true;
}

}  // namespace

void StartDriverEarly(int nPixelScale) {
    if (g_bStartedOnce) return;
    g_bStartedOnce = true;
    EarlyStart& start = TheEarlyStart();
    start.nPixelScale = nPixelScale;
    start.pOneThread = std::make_unique<COneThreadWhileOpening>(nPixelScale);
    start.worker = std::thread(StartDriver, nPixelScale, std::ref(start.result));
}

EarlyDriver TakeOverEarlyDriver(int nPixelScale) {
    EarlyStart& start = TheEarlyStart();
    if (!start.worker.joinable()) return {};
    start.worker.join();
    start.pOneThread.reset();
    const EarlyDriver result = start.result;
    start.result = {};
    if (start.nPixelScale == nPixelScale) return result;
    g_dcGL.Close();
    return {};
}
