/*
 * Sets up one shown globe view on a private settings store, lends it to the registered benchmarks
 * through a global pointer, and runs them.
 */
#include "view_bench.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

#include "game_accessibility.h"
#include "globe_view.h"
#include "private_settings.h"

CGlobeView* g_pView = nullptr;

int RunViewBenchmarks(int argc, char** argv, const char* szName) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The player's own settings stay untouched.
    QTemporaryDir settingsDir;
    UsePrivateSettings(settingsDir);
    // Qt picks its platform plugin here, so QT_QPA_PLATFORM must be set by now.
    QApplication app(argc, argv);

    InstallGameAccessibility();  // the view does the same work as in the game
    CGlobeView view;
    if (!view.Create(nullptr)) {
        std::fprintf(stderr, "%s: %s\n", szName, view.CreateError().c_str());
        return 1;
    }
    view.show();
    // Handles the events show() queued, which would otherwise fall into the first benchmark's
    // time.
    QApplication::processEvents();
    g_pView = &view;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The view is a local and dies on return, so the pointer must not outlive it.
    g_pView = nullptr;
    return 0;
}
