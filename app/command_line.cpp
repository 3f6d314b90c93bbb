#include "command_line.h"

#include "qt_reading.h"
#include "translations.h"

#include <QCommandLineParser>
#include <QHash>
#include <QStringList>
#include <QtGlobal>

#include <vector>

namespace {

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

bool IsJoined(const QString& strArgument) {
    return IsOption(strArgument) && strArgument.contains(QLatin1Char('='));
}

bool IsOurs(const QString& strName) {
    return strName == QLatin1String("h") || strName == QLatin1String("help") || strName == QLatin1String("v") ||
           strName == QLatin1String("version");
}

CommandLineReply Mistake(const char* szText, const QString& strArgument) {
    return {Tr(szText).arg(strArgument).toStdString(), 2};
}

// The command line as Qt reads it: what it takes for itself, and what its
// options with a value after "=" are to it.
struct QtView {
    QStringList left;  // the program's name, what Qt left before "--", then "--" and all after it
    int nEnd = 0;      // where "--" is in left, else its size
    bool bLastTookValue = false;
    QHash<QString, QtOptionKind> kinds;  // by name, for the names typed with "="

    QtOptionKind Kind(const QString& strArgument) const { return kinds.value(NameOf(strArgument), QtOptionKind::None); }
    QStringList Options() const { return left.mid(1, nEnd - 1); }
};

// The names typed with "=" that may be Qt's, each once, as Qt writes them.
std::vector<std::string> JoinedNames(const QStringList& arguments) {
    std::vector<std::string> names;
    QStringList seen;
    for (const QString& strArgument : arguments.mid(1)) {
        const QString strName = NameOf(strArgument);
        if (!IsJoined(strArgument) || IsOurs(strName) || seen.contains(strName)) continue;
        seen << strName;
        names.push_back("-" + strName.toStdString());
    }
    return names;
}

// Where Qt gave no answer, every argument but the game's own and those
// after "--" is Qt's: Qt, asked again when the game starts, is left to say
// what it makes of them.
QtReading AllQts(const QStringList& arguments) {
    QtReading reading;
    bool bEnd = false;
    for (const QString& strArgument : arguments.mid(1)) {
        bEnd = bEnd || strArgument == QLatin1String("--");
        reading.taken.push_back(!bEnd && !(IsOption(strArgument) && IsOurs(NameOf(strArgument))));
    }
    return reading;
}

// What Qt left of the arguments. A "--" it took is an option's value; the
// first it left ends the options, and all after it stays.
void KeepLeft(QtView& view, const QStringList& arguments, const QtReading& reading) {
    view.left << arguments.first();
    for (int i = 1; i < arguments.size(); ++i) {
        if (reading.taken[i - 1]) continue;
        if (arguments[i] == QLatin1String("--")) {
            view.nEnd = view.left.size();
            view.left << arguments.mid(i);
            return;
        }
        view.left << arguments[i];
    }
    view.nEnd = view.left.size();
    view.bLastTookValue = reading.bLastTookValue;
}

QtView ReadByQt(int argc, char** argv, const QStringList& arguments) {
    const std::vector<std::string> names = JoinedNames(arguments);
    const QtReading reading = AskQt(argc, argv, names).value_or(AllQts(arguments));
    QtView view;
    KeepLeft(view, arguments, reading);
    for (std::size_t i = 0; i < reading.kinds.size(); ++i)
        view.kinds.insert(QString::fromStdString(names[i].substr(1)), reading.kinds[i]);
    return view;
}

// The first option before "--" with the name given, as typed.
QString TypedOption(const QtView& qt, const QString& strName) {
    for (const QString& strArgument : qt.Options())
        if (IsOption(strArgument) && NameOf(strArgument) == strName) return Typed(strArgument);
    return strName;
}

// What is wrong on a command line the parser did not take.
CommandLineReply ParseMistake(const QCommandLineParser& parser, const QtView& qt) {
    for (const QString& strArgument : qt.Options())
        if (IsJoined(strArgument) && qt.Kind(strArgument) != QtOptionKind::Value)
            return Mistake(QT_TRANSLATE_NOOP("CommandLine", "orbwire: option '%1' takes no value; try 'orbwire --help'"),
                           Typed(strArgument));
    return Mistake(QT_TRANSLATE_NOOP("CommandLine", "orbwire: %1; try 'orbwire --help'"), parser.errorText());
}

// "-platform=xcb" would parse, but Qt reads the value only as the next
// argument and would go on without it.
std::optional<CommandLineReply> JoinedValueMistake(const QtView& qt) {
    for (const QString& strArgument : qt.Options())
        if (IsJoined(strArgument) && qt.Kind(strArgument) == QtOptionKind::Value)
            return Mistake(
                QT_TRANSLATE_NOOP("CommandLine",
                                  "orbwire: option '%1' takes its value as the next argument; try 'orbwire --help'"),
                           Typed(strArgument));
    return std::nullopt;
}

// The game's own options, and Qt's typed with "=", which Qt left.
void AddOptions(QCommandLineParser& parser, const QtView& qt) {
    // "-platform" as Qt writes it is one option, not the letters p, l, a...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("v"), QStringLiteral("version")}));
    for (auto kind = qt.kinds.begin(); kind != qt.kinds.end(); ++kind) {
        if (kind.value() == QtOptionKind::Value)
            parser.addOption(QCommandLineOption(kind.key(), QString(), QStringLiteral("value")));
        else if (kind.value() == QtOptionKind::Flag)
            parser.addOption(QCommandLineOption(kind.key()));
    }
}

}  // namespace

std::optional<CommandLineReply> CommandLineAnswer(int argc, char** argv) {
    // A plain start asks nothing of Qt.
    if (argc < 2) return std::nullopt;
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const QtView qt = ReadByQt(argc, argv, arguments);
    QCommandLineParser parser;
    AddOptions(parser, qt);
    const bool bParsed = parser.parse(qt.left);
    if (!parser.unknownOptionNames().isEmpty())
        return Mistake(QT_TRANSLATE_NOOP("CommandLine", "orbwire: unknown option '%1'; try 'orbwire --help'"),
                       TypedOption(qt, parser.unknownOptionNames().first()));
    if (qt.bLastTookValue)
        return Mistake(QT_TRANSLATE_NOOP("CommandLine", "orbwire: option '%1' needs a value; try 'orbwire --help'"),
                       arguments.last());
    if (!bParsed) return ParseMistake(parser, qt);
    if (!parser.positionalArguments().isEmpty())
        return Mistake(QT_TRANSLATE_NOOP("CommandLine", "orbwire: unexpected argument '%1'; try 'orbwire --help'"),
                       parser.positionalArguments().first());
    if (const auto mistake = JoinedValueMistake(qt)) return mistake;
    // The first of --help and --version answers, as typed.
    for (const QString& strName : parser.optionNames()) {
        if (strName == QLatin1String("h") || strName == QLatin1String("help"))
            return CommandLineReply{HelpText().toStdString(), 0};
        if (strName == QLatin1String("v") || strName == QLatin1String("version"))
            return CommandLineReply{"orbwire " ORBWIRE_VERSION, 0};  // the project's, from CMake
    }
    return std::nullopt;
}
