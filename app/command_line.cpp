#include "command_line.h"

#include "translations.h"

#include <QCommandLineParser>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace {

// Qt's own options as QGuiApplication, QApplication and the X11 platform
// read them, the value as the next argument. They stay on the command line
// for Qt.
constexpr const char* kQtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "title", "icon", "name", "visual", "style",
    "stylesheet"};
constexpr const char* kQtFlagOptions[] = {"reverse", "widgetcount", "testability", "nograb", "dograb"};
// Qt also takes these with their value after "=".
constexpr const char* kQtJoinedOptions[] = {"style", "stylesheet"};

// The help, one string a line so that each is translated on its own; an
// empty one is a blank line.
constexpr const char* kHelpLines[] = {
    QT_TRANSLATE_NOOP("CommandLine", "Usage: orbwire [Qt options]"),
    QT_TRANSLATE_NOOP("CommandLine", "       orbwire --help | --version"),
    QT_TRANSLATE_NOOP("CommandLine", "Turn the nodes on a globe until the whole network lights up."),
    "",
    QT_TRANSLATE_NOOP("CommandLine", "Mouse:"),
    QT_TRANSLATE_NOOP("CommandLine", "  Left click              turn a node's connections clockwise"),
    QT_TRANSLATE_NOOP("CommandLine", "  Right click             turn them counterclockwise"),
    QT_TRANSLATE_NOOP("CommandLine", "  Double click            turn twice"),
    QT_TRANSLATE_NOOP("CommandLine", "  Middle click            lock a node, or unlock it; a locked node does not turn"),
    QT_TRANSLATE_NOOP("CommandLine", "  Left drag               turn the globe"),
    "",
    QT_TRANSLATE_NOOP("CommandLine", "Keys:"),
    QT_TRANSLATE_NOOP("CommandLine", "  Arrows                  show the cursor, then move it to the next node that way"),
    QT_TRANSLATE_NOOP("CommandLine", "  Ctrl+arrows             turn the globe"),
    QT_TRANSLATE_NOOP("CommandLine", "  Space, Return, Enter    turn the cursor's node clockwise"),
    QT_TRANSLATE_NOOP("CommandLine", "  Shift+Space, Backspace  turn it counterclockwise"),
    QT_TRANSLATE_NOOP("CommandLine", "  L                       lock the cursor's node, or unlock it"),
    QT_TRANSLATE_NOOP("CommandLine", "  Alt+G, Alt+H            open the Game or Help menu"),
    QT_TRANSLATE_NOOP("CommandLine", "  Alt+T                   open the maker's web site"),
    "",
    QT_TRANSLATE_NOOP("CommandLine", "Options:"),
    QT_TRANSLATE_NOOP("CommandLine", "  -h, --help              show this help and exit"),
    QT_TRANSLATE_NOOP("CommandLine", "  -v, --version           show the version and exit"),
    "",
    QT_TRANSLATE_NOOP("CommandLine", "Qt's own options are accepted too, such as -platform wayland or"),
    QT_TRANSLATE_NOOP("CommandLine", "-platform xcb, -display, -style, -qwindowgeometry and -reverse."),
};

// No application object exists yet, so Qt's translators are not in place.
QString Tr(const char* szText) {
    return *szText ? EarlyTranslation("CommandLine", szText) : QString();
}

QString HelpText() {
    QStringList lines;
    for (const char* szLine : kHelpLines) lines << Tr(szLine);
    return lines.join(QLatin1Char('\n'));
}

template <std::size_t N>
bool Among(const QString& strName, const char* const (&names)[N]) {
    return std::any_of(std::begin(names), std::end(names),
                       [&](const char* szName) { return strName == QLatin1String(szName); });
}

// An option as typed, without its "=value"; its name without the dashes.
QString Typed(const QString& strArgument) {
    return strArgument.section(QLatin1Char('='), 0, 0);
}

QString NameOf(const QString& strArgument) {
    QString strName = Typed(strArgument);
    return strName.mid(strName.startsWith(QLatin1String("--")) ? 2 : 1);
}

bool IsOption(const QString& strArgument) {
    return strArgument.startsWith(QLatin1Char('-')) && strArgument.size() > 1 && strArgument != QLatin1String("--");
}

CommandLineReply Mistake(const char* szText, const QString& strArgument) {
    return {Tr(szText).arg(strArgument).toStdString(), 2};
}

// The first option of the arguments with the name given, as typed.
QString TypedOption(const QStringList& arguments, const QString& strName) {
    for (const QString& strArgument : arguments.mid(1)) {
        if (strArgument == QLatin1String("--")) break;
        if (IsOption(strArgument) && NameOf(strArgument) == strName) return Typed(strArgument);
    }
    return strName;
}

// What is wrong on a command line the parser did not take.
CommandLineReply ParseMistake(const QCommandLineParser& parser, const QStringList& arguments) {
    if (!parser.unknownOptionNames().isEmpty())
        return Mistake(QT_TRANSLATE_NOOP("CommandLine", "orbwire: unknown option '%1'; try 'orbwire --help'"),
                       TypedOption(arguments, parser.unknownOptionNames().first()));
    const QString& strLast = arguments.last();
    if (IsOption(strLast) && !strLast.contains(QLatin1Char('=')) && Among(NameOf(strLast), kQtValueOptions))
        return Mistake(QT_TRANSLATE_NOOP("CommandLine", "orbwire: option '%1' needs a value; try 'orbwire --help'"),
                       strLast);
    for (const QString& strArgument : arguments.mid(1))
        if (IsOption(strArgument) && strArgument.contains(QLatin1Char('=')) &&
            !Among(NameOf(strArgument), kQtValueOptions))
            return Mistake(QT_TRANSLATE_NOOP("CommandLine", "orbwire: option '%1' takes no value; try 'orbwire --help'"),
                           Typed(strArgument));
    return Mistake(QT_TRANSLATE_NOOP("CommandLine", "orbwire: %1; try 'orbwire --help'"), parser.errorText());
}

// "-platform=xcb" would parse, but Qt reads the value only as the next
// argument and would go on without it.
std::optional<CommandLineReply> JoinedValueMistake(const QStringList& arguments) {
    for (const QString& strArgument : arguments.mid(1)) {
        if (strArgument == QLatin1String("--")) break;
        if (IsOption(strArgument) && strArgument.contains(QLatin1Char('=')) &&
            Among(NameOf(strArgument), kQtValueOptions) && !Among(NameOf(strArgument), kQtJoinedOptions))
            return Mistake(
                QT_TRANSLATE_NOOP("CommandLine",
                                  "orbwire: option '%1' takes its value as the next argument; try 'orbwire --help'"),
                           Typed(strArgument));
    }
    return std::nullopt;
}

void AddOptions(QCommandLineParser& parser) {
    // "-platform" as Qt writes it is one option, not the letters p, l, a...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")}));
    for (const char* szName : kQtValueOptions)
        parser.addOption(QCommandLineOption(QLatin1String(szName), QString(), QStringLiteral("value")));
    for (const char* szName : kQtFlagOptions) parser.addOption(QCommandLineOption(QLatin1String(szName)));
}

}  // namespace

std::optional<CommandLineReply> CommandLineAnswer(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    AddOptions(parser);
    if (!parser.parse(arguments)) return ParseMistake(parser, arguments);
    if (!parser.positionalArguments().isEmpty())
        return Mistake(QT_TRANSLATE_NOOP("CommandLine", "orbwire: unexpected argument '%1'; try 'orbwire --help'"),
                       parser.positionalArguments().first());
    if (const auto mistake = JoinedValueMistake(arguments)) return mistake;
    // The first of --help and --version answers, as typed.
    for (const QString& strName : parser.optionNames()) {
        if (strName == QLatin1String("h") || strName == QLatin1String("help"))
            return CommandLineReply{HelpText().toStdString(), 0};
        if (strName == QLatin1String("v") || strName == QLatin1String("version"))
            return CommandLineReply{"orbwire " ORBWIRE_VERSION, 0};  // the project's, from CMake
    }
    return std::nullopt;
}
