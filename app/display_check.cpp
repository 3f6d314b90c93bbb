/*
 * Finds out whether a window system can be reached, first by probing and then by watching Qt
 * start. DisplayProblem() lists the candidate platforms, opens a brief connection to each in turn
 * and stops at the first that answers, while failures add up to the returned text. It may also set
 * QT_QPA_PLATFORM, so it has to run before the application object is made. The message handler
 * then covers that object's construction: WatchPlatformStart() goes before it and
 * EndPlatformStartWatch() after it, sharing the saved handler and the held messages.
 */
#include "display_check.h"

#include <QByteArray>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QtGlobal>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The client libraries are opened at run time: Qt's own platform plugins
// load them the same way, and the game needs no link to either.
class Library {
public:
    // A failed open leaves m_p null, which Function() turns into a null pointer for whatever name
    // is asked, so callers check the functions and not the library.
    explicit Library(const char* szName) : m_p(::dlopen(szName, RTLD_LAZY | RTLD_LOCAL)) {}
    ~Library() {
        if (m_p) ::dlclose(m_p);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    template <typename F>
    F* Function(const char* szName) const {
        // F is a function type, not a pointer type. The result must not be called once this object
        // is gone, since the destructor closes the library.
        return m_p ? reinterpret_cast<F*>(::dlsym(m_p, szName)) : nullptr;
    }

private:
    void* m_p;
};

struct Answer {
    // Test this first: AskX11() fills in strWhy even when the server answered.
    bool bAnswers;
    std::string strWhy;  // when it does not
};

// "-display NAME" on the command line, as Qt's X11 platform takes it, else
// DISPLAY.
QByteArray X11Display(int argc, char** argv) {
    // Stopping one short of argc guarantees that argv[i + 1] exists; a trailing "-display" without
    // a value is ignored.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0) return argv[i + 1];
    return qgetenv("DISPLAY");
}

Answer AskX11(const QByteArray& display) {
    if (display.isEmpty()) return {false, "DISPLAY is not set"};
    const Library xcb("libxcb.so.1");
    using Connect = void*(const char*, int*);
    using HasError = int(void*);
    using Disconnect = void(void*);
    auto* pConnect = xcb.Function<Connect>("xcb_connect");
    auto* pHasError = xcb.Function<HasError>("xcb_connection_has_error");
    auto* pDisconnect = xcb.Function<Disconnect>("xcb_disconnect");
    if (!pConnect || !pHasError || !pDisconnect) return {true, {}};  // cannot tell: Qt tries
    // xcb_connect() hands back a connection object even when it fails, so the error check decides,
    // and a failed connection still has to be disconnected to free it.
    void* pConnection = pConnect(display.constData(), nullptr);
    const bool bAnswers = pConnection && pHasError(pConnection) == 0;
    if (pConnection) pDisconnect(pConnection);
    return {bAnswers, "no X server answered at DISPLAY=" + display.toStdString()};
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

Answer AskWayland() {
    const Library wayland("libwayland-client.so.0");
    using Connect = void*(const char*);
    using Disconnect = void(void*);
    auto* pConnect = wayland.Function<Connect>("wl_display_connect");
    auto* pDisconnect = wayland.Function<Disconnect>("wl_display_disconnect");
    bool bAnswers = false;
    // Unlike in AskX11(), a missing library or function counts as no answer here.
    if (pConnect && pDisconnect) {
        // A null name lets libwayland take the display from the environment. The connection is
        // closed at once, as only its success matters.
        if (void* pDisplay = pConnect(nullptr)) {
            pDisconnect(pDisplay);
            bAnswers = true;
        }
    }
    if (!bAnswers) return {false, "no Wayland compositor answered"};
    if (!QtHasWaylandPlugin()) return {false, "Qt's Wayland platform plugin is not installed"};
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

// "-platform NAME" on the command line, else QT_QPA_PLATFORM: a list
// separated by ';', each name perhaps with ":options".
std::vector<std::string> AskedPlatforms(int argc, char** argv) {
    // The environment is only the starting value; an option on the command line replaces it, and
    // the last one given wins.
    QByteArray asked = qgetenv("QT_QPA_PLATFORM");
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            asked = argv[i + 1];
    std::vector<std::string> names;
    // "wayland:opt; ;xcb" gives "wayland" and "xcb": options are cut off and blank entries
    // dropped. An empty result means that no platform was asked for.
    for (const QByteArray& entry : asked.split(';'))
        if (!entry.trimmed().isEmpty()) names.push_back(entry.trimmed().split(':').first().toStdString());
    return names;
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

// Two failures read, for example, "DISPLAY is not set and no Wayland compositor answered".
std::string Joined(const std::vector<std::string>& reasons) {
    std::string strText;
    for (const std::string& strReason : reasons) strText += (strText.empty() ? "" : " and ") + strReason;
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
    // Outlives the call because the fatal message comes in a later one. The warning before it is
    // preferred as the reason; without one, the first line of the fatal message is used.
    static QByteArray lastPlatformWarning;
    const bool bPlatform = context.category && std::strncmp(context.category, "qt.qpa", 6) == 0;
    if (type == QtFatalMsg) {
        const QByteArray why = lastPlatformWarning.isEmpty()
                                   ? strMessage.section(QLatin1Char('\n'), 0, 0).toLocal8Bit()
                                   : lastPlatformWarning;
        std::fprintf(stderr, "orbwire: cannot open a display: %s\n", why.constData());
        // _exit() does not flush stdio, hence the flush by hand. Returning from a fatal message
        // instead would let Qt abort the process.
        std::fflush(stderr);
        ::_exit(1);
    }
    if (bPlatform && type >= QtWarningMsg) {
        lastPlatformWarning = strMessage.toLocal8Bit();
        // Stored already formatted, because the message context is not kept for later printing.
        HeldPlatformWarnings() << qFormatLogMessage(type, context, strMessage).toLocal8Bit();
    } else if (g_previousHandler) {
        g_previousHandler(type, context, strMessage);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, strMessage)));
    }
}

}  // namespace

std::optional<std::string> DisplayProblem(int argc, char** argv) {
    const std::vector<std::string> asked = AskedPlatforms(argc, argv);
    std::vector<std::string> names = asked;
    // With nothing asked for, Qt's own choice is tried first and the other platform second, so
    // names.front() is what Qt would pick unaided.
    if (names.empty()) {
        names.push_back(QtDefaultPlatform());
        names.push_back(names.front() == "xcb" ? "wayland" : "xcb");
    }
    std::vector<std::string> reasons;
    for (const std::string& strName : names) {
        // A platform that needs no display ends the search without a problem, even after failures:
        // for "xcb;offscreen" with no X server, Qt is left to move on to the second name.
        if (!IsDisplayPlatform(strName)) return std::nullopt;
        const Answer answer = Ask(strName, argc, argv);
        // Example: nothing asked, "xcb" fails and "wayland" answers. The name differs from the
        // front one, so it goes into the environment for Qt to read.
        if (answer.bAnswers) {
            // Qt would not have found this one by itself.
            if (asked.empty() && strName != names.front()) qputenv("QT_QPA_PLATFORM", strName.c_str());
            return std::nullopt;
        }
        reasons.push_back(answer.strWhy);
    }
    return Joined(reasons);
}

void WatchPlatformStart() { g_previousHandler = qInstallMessageHandler(ExitOnPlatformFailure); }

void EndPlatformStartWatch() {
    // The old handler goes back first, so that later messages are no longer held. Clearing the
    // list afterwards keeps a second call from printing them again.
    qInstallMessageHandler(g_previousHandler);
    for (const QByteArray& warning : HeldPlatformWarnings()) std::fprintf(stderr, "%s\n", warning.constData());
    HeldPlatformWarnings().clear();
}
