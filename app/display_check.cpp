#include "display_check.h"

#include "bounded_ask.h"
#include "runtime_library.h"
#include "translations.h"

#include <QByteArray>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QtGlobal>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

using Library = RuntimeLibrary;

struct Answer {
    // Test this first: AskX11() fills in strWhy even when the server answered.
    bool bAnswers;
    std::string strWhy;  // when it does not
};

// A server that accepts and never answers would hold the start without a
// word; a live one answers far sooner.
constexpr int kAnswerSeconds = 5;

// A reason in the player's language, its %1 filled in.
std::string Said(const char* szText, const std::string& strWhat = {}) {
    const QString strText = EarlyTranslation("DisplayCheck", szText);
    return (strWhat.empty() ? strText : strText.arg(QString::fromStdString(strWhat))).toStdString();
}

std::string Said(const char* szText, const std::string& strWhat, int nWhich) {
    return EarlyTranslation("DisplayCheck", szText).arg(QString::fromStdString(strWhat)).arg(nWhich).toStdString();
}

QByteArray g_x11Answered;  // the display name, once it answered

struct X11Name {
    QByteArray display;
    bool bFromCommandLine;
};

// "-display NAME" on the command line, as Qt's X11 platform takes it, else
// DISPLAY.
X11Name X11Display(int argc, char** argv) {
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0)
            return {argv[i + 1], true};
    return {qgetenv("DISPLAY"), false};
}

// The screen a display name asks for ("host:0.2": screen 2) when the server
// has no such screen, which Qt would only call a plugin that cannot load;
// -1 when it has it or cannot be asked.
int MissingScreen(const QByteArray& display) {
    const Library xcb("libxcb.so.1");
    auto* pConnect = xcb.Function<void*(const char*, int*)>("xcb_connect");
    auto* pHasError = xcb.Function<int(void*)>("xcb_connection_has_error");
    auto* pDisconnect = xcb.Function<void(void*)>("xcb_disconnect");
    if (!pConnect || !pHasError || !pDisconnect) return -1;
    // Asked for the screen number, libxcb checks the screen exists.
    constexpr int kInvalidScreen = 6;  // XCB_CONN_CLOSED_INVALID_SCREEN
    int nScreen = 0;
    void* pConnection = pConnect(display.constData(), &nScreen);
    const int nMissing = pConnection && pHasError(pConnection) == kInvalidScreen ? nScreen : -1;
    if (pConnection) pDisconnect(pConnection);
    return nMissing;
}

bool X11Answers(const QByteArray& display) {
    const Library xcb("libxcb.so.1");
    using Connect = void*(const char*, int*);
    using HasError = int(void*);
    using Disconnect = void(void*);
    auto* pConnect = xcb.Function<Connect>("xcb_connect");
    auto* pHasError = xcb.Function<HasError>("xcb_connection_has_error");
    auto* pDisconnect = xcb.Function<Disconnect>("xcb_disconnect");
    if (!pConnect || !pHasError || !pDisconnect) return true;  // cannot tell: Qt tries
    void* pConnection = pConnect(display.constData(), nullptr);
    const bool bAnswers = pConnection && pHasError(pConnection) == 0;
    if (pConnection) pDisconnect(pConnection);
    return bAnswers;
}

Answer AskX11(const X11Name& name) {
    const QByteArray& display = name.display;
    if (display.isEmpty())
        return {false, name.bFromCommandLine ? Said(QT_TRANSLATE_NOOP("DisplayCheck", "the display given with -display is empty"))
                                             : Said(QT_TRANSLATE_NOOP("DisplayCheck", "DISPLAY is not set"))};
    const std::string strAt = "DISPLAY=" + display.toStdString();
    switch (AskWithin(kAnswerSeconds, [&] { return X11Answers(display); })) {
    case Reply::Yes:
        g_x11Answered = display;
        if (const int nScreen = MissingScreen(display); nScreen >= 0)
            return {false, Said(QT_TRANSLATE_NOOP("DisplayCheck", "the X server at %1 has no screen %2"), strAt, nScreen)};
        return {true, {}};
    case Reply::Silent:
        return {false, Said(QT_TRANSLATE_NOOP("DisplayCheck", "the X server at %1 did not answer within 5 seconds"), strAt)};
    case Reply::No:
        break;
    }
    return {false, Said(QT_TRANSLATE_NOOP("DisplayCheck", "no X server answered at %1"), strAt)};
}

// A compositor may answer while Qt has no plugin to talk to it. One matching file under
// "platforms" in Qt's own plugin folder or in a QT_PLUGIN_PATH folder is enough.
bool QtHasWaylandPlugin() {
    QStringList folders = {QLibraryInfo::path(QLibraryInfo::PluginsPath)};
    for (const QString& strPath : qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << strPath;
    for (const QString& strFolder : folders)
        if (!QDir(strFolder + QLatin1String("/platforms"))
                 .entryList({QStringLiteral("libqwayland*")}, QDir::Files)
                 .isEmpty())
            return true;
    return false;
}

// Where libwayland would look for the compositor's socket: a socket handed
// over, an absolute WAYLAND_DISPLAY, or a name in an absolute runtime
// folder. Without one it would print a line of its own and fail.
bool WaylandHasSocket() {
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) return true;
    const QByteArray display = qgetenv("WAYLAND_DISPLAY");
    return display.startsWith('/') || qgetenv("XDG_RUNTIME_DIR").startsWith('/');
}

// Connecting alone proves little: the socket takes connections even when
// no one reads them. One round trip is what Qt's plugin waits for first.
bool WaylandAnswers() {
    if (!WaylandHasSocket()) return false;
    const Library wayland("libwayland-client.so.0");
    using Connect = void*(const char*);
    using Roundtrip = int(void*);
    using Disconnect = void(void*);
    auto* pConnect = wayland.Function<Connect>("wl_display_connect");
    auto* pRoundtrip = wayland.Function<Roundtrip>("wl_display_roundtrip");
    auto* pDisconnect = wayland.Function<Disconnect>("wl_display_disconnect");
    if (!pConnect || !pRoundtrip || !pDisconnect) return false;
    void* pDisplay = pConnect(nullptr);
    if (!pDisplay) return false;
    // A socket handed over in WAYLAND_SOCKET is shared with the game: a
    // request from here would put Qt's own out of step.
    const bool bAnswers = qEnvironmentVariableIsSet("WAYLAND_SOCKET") || pRoundtrip(pDisplay) >= 0;
    pDisconnect(pDisplay);
    return bAnswers;
}

Answer AskWayland() {
    switch (AskWithin(kAnswerSeconds, WaylandAnswers)) {
    case Reply::Yes:
        break;
    case Reply::Silent: {
        const std::string strAt = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                      ? "wayland-0"  // libwayland's default
                                      : "WAYLAND_DISPLAY=" + qgetenv("WAYLAND_DISPLAY").toStdString();
        return {false, Said(QT_TRANSLATE_NOOP("DisplayCheck", "the Wayland compositor at %1 did not answer within 5 seconds"), strAt)};
    }
    case Reply::No:
        return {false, Said(QT_TRANSLATE_NOOP("DisplayCheck", "no Wayland compositor answered"))};
    }
    if (!QtHasWaylandPlugin()) return {false, Said(QT_TRANSLATE_NOOP("DisplayCheck", "Qt's Wayland platform plugin is not installed"))};
    return {true, {}};
}

bool IsDisplayPlatform(const std::string& strName) {
    // The second test is a prefix match, so "wayland-egl" counts as well as "wayland".
    return strName == "xcb" || strName.rfind("wayland", 0) == 0;
}

// Expects a name that passed IsDisplayPlatform(): whatever is not "xcb" is treated as Wayland.
Answer Ask(const std::string& strName, int argc, char** argv) {
    return strName == "xcb" ? AskX11(X11Display(argc, argv)) : AskWayland();
}

// Where "-platform NAME" is on the command line (the last one counts, as
// for Qt), or 0.
int PlatformArgument(int argc, char** argv) {
    int nAt = 0;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) nAt = i + 1;
    return nAt;
}

// "-platform NAME" on the command line, else QT_QPA_PLATFORM: a list
// separated by ';', each name perhaps with ":options".
QList<QByteArray> AskedPlatforms(int argc, char** argv) {
    const int nAt = PlatformArgument(argc, argv);
    const QByteArray asked = nAt ? QByteArray(argv[nAt]) : qgetenv("QT_QPA_PLATFORM");
    QList<QByteArray> entries;
    for (const QByteArray& entry : asked.split(';'))
        if (!entry.trimmed().isEmpty()) entries << entry.trimmed();
    return entries;
}

std::string PlatformName(const QByteArray& entry) {
    return entry.split(':').first().toStdString();
}

// Qt tries the platforms in order, and one that failed here may be one it
// would wait on for ever: it is told to start with the first that answered.
void StartQtWith(const QList<QByteArray>& entries, int argc, char** argv) {
    static QByteArray list;
    list = entries.join(';');
    qputenv("QT_QPA_PLATFORM", list);
    if (const int nAt = PlatformArgument(argc, argv)) argv[nAt] = list.data();
}

// Qt's own choice when nothing is asked: X11, or Wayland in a Wayland
// session outside GNOME.
std::string QtDefaultPlatform() {
    // A Wayland session on "KDE" gives "wayland"; on "ubuntu:GNOME" it gives "xcb", as does an
    // unset session type.
    const bool bWaylandSession = qgetenv("XDG_SESSION_TYPE") == "wayland";
    const bool bGnome = qgetenv("XDG_CURRENT_DESKTOP").toLower().contains("gnome") ||
                        qgetenv("XDG_SESSION_DESKTOP").toLower().contains("gnome");
    return bWaylandSession && !bGnome ? "wayland" : "xcb";
}

std::string Joined(const std::vector<std::string>& reasons) {
    std::string strText;
    for (const std::string& strReason : reasons)
        strText = strText.empty() ? strReason
                                  : EarlyTranslation("DisplayCheck", QT_TRANSLATE_NOOP("DisplayCheck", "%1 and %2"))
                                        .arg(QString::fromStdString(strText), QString::fromStdString(strReason))
                                        .toStdString();
    return strText;
}

QtMessageHandler g_previousHandler = nullptr;
// The platform's warnings while it starts: kept back, so that a failure
// shows as the one line, and shown as usual when it starts after all.
QList<QByteArray>& HeldPlatformWarnings() {
    static QList<QByteArray> held;
    return held;
}

void ExitOnPlatformFailure(QtMsgType type, const QMessageLogContext& context, const QString& strMessage) {
    static QByteArray lastPlatformWarning;
    const bool bPlatform = context.category && std::strncmp(context.category, "qt.qpa", 6) == 0;
    if (type == QtFatalMsg) {
        const QByteArray why = lastPlatformWarning.isEmpty()
                                   ? strMessage.section(QLatin1Char('\n'), 0, 0).toLocal8Bit()
                                   : lastPlatformWarning;
        const QString strLine = EarlyTranslation("DisplayCheck", QT_TRANSLATE_NOOP("DisplayCheck", "cannot open a display: %1"));
        std::fprintf(stderr, "orbwire: %s\n", strLine.arg(QString::fromLocal8Bit(why)).toLocal8Bit().constData());
        std::fflush(stderr);
        ::_exit(1);
    }
    if (bPlatform && type >= QtWarningMsg) {
        lastPlatformWarning = strMessage.toLocal8Bit();
        HeldPlatformWarnings() << qFormatLogMessage(type, context, strMessage).toLocal8Bit();
    } else if (g_previousHandler) {
        g_previousHandler(type, context, strMessage);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, strMessage)));
    }
}

}  // namespace

std::optional<std::string> DisplayProblem(int argc, char** argv) {
    QList<QByteArray> entries = AskedPlatforms(argc, argv);
    if (entries.isEmpty()) {
        const std::string strFirst = QtDefaultPlatform();
        entries << QByteArray(strFirst.c_str()) << QByteArray(strFirst == "xcb" ? "wayland" : "xcb");
    }
    std::vector<std::string> reasons;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const std::string strName = PlatformName(entries[i]);
        if (IsDisplayPlatform(strName)) {
            const Answer answer = Ask(strName, argc, argv);
            if (!answer.bAnswers) {
                reasons.push_back(answer.strWhy);
                continue;
            }
        }
        if (i > 0) StartQtWith(entries.mid(i), argc, argv);
        return std::nullopt;
    }
    return Joined(reasons);
}

QByteArray AnsweringX11Display() { return g_x11Answered; }

void WatchPlatformStart() { g_previousHandler = qInstallMessageHandler(ExitOnPlatformFailure); }

void EndPlatformStartWatch() {
    // The old handler goes back first, so that later messages are no longer held. Clearing the
    // list afterwards keeps a second call from printing them again.
    qInstallMessageHandler(g_previousHandler);
    for (const QByteArray& warning : HeldPlatformWarnings()) std::fprintf(stderr, "%s\n", warning.constData());
    HeldPlatformWarnings().clear();
}
