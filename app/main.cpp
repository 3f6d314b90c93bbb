#include <cstdio>

#include "command_line.h"
#include "display_check.h"
#include "globe_view.h"
#include "lost_display.h"
#include "puzzle_app.h"
#include "players_environment.h"
#include "quit_signals.h"
#include "runtime_folder_notice.h"
#include "scale_check.h"
#include "screen_reader_reach.h"
#include "session_bus.h"
#include "shader_cache.h"
#include "translations.h"
#include "utf8_locale.h"

int main(int argc, char** argv) {
    KeepPlayersEnvironment();
    UseUtf8CharacterType();
    // Answered before any window system is opened, so they work anywhere.
    if (const auto answer = CommandLineAnswer(argc, argv)) {
        std::fprintf(answer->nStatus == 0 ? stdout : stderr, "%s\n", answer->strText.c_str());
        return answer->nStatus;
    }
    if (!UseScaleFactor()) return 1;
    KeepShaderCacheInPlayersFolders();
    // One clear line rather than Qt's abort when no window system answers.
    if (const auto problem = DisplayProblem(argc, argv)) {
        const QString strLine = EarlyTranslation("DisplayCheck", QT_TRANSLATE_NOOP("DisplayCheck", "cannot open a display: %1"));
        std::fprintf(stderr, "orbwire: %s\n", strLine.arg(QString::fromStdString(*problem)).toLocal8Bit().constData());
        return 1;
    }
    StartNoSessionBus();
    DropRuntimeFolderNotice();
    StayReachableByScreenReaders();
    WatchPlatformStart();
    // After every change of the environment above; the driver reads it.
    StartGlobeDriverBeforeWindowSystem();
    CPuzzleApp app(argc, argv);
    EndPlatformStartWatch();
    StartGlobeDriverOnceScreenKnown();
    // A won time is kept however the game ends while its name is asked.
    KeepWonTimeOnQuitSignals();
    KeepWonTimeWhenDisplayIsLost();
    UsePlayersLanguage();
    return app.Run();
}
