#include "qt_reading.h"

#include <QApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <deque>
#include <iterator>

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Qt starts in well under this; a child still busy after it is stuck.
constexpr std::chrono::milliseconds kAnswerTime{2000};
// Words, not options, so that Qt's loops keep them unless an option before
// them takes them as its value.
constexpr char kLastWord[] = "orbwire-last";
constexpr char kValueWord[] = "orbwire-value";
// Qt reads the last -platform given. The X11 platform takes its own options
// out of argv before it tries its server, so it has read them even where it
// finds none; offscreen then starts Qt anywhere.
constexpr char kPlatformOption[] = "-platform";
constexpr char kPlatforms[] = "xcb;offscreen";
constexpr char kTaken = '0';
constexpr char kLeft = '1';

// The child's command line: the program's, then a word the last argument
// may take, then each option asked with a word after it, then the platform.
// Every argument is its own string, so that what Qt leaves in argv tells
// which it took.
class CChildArguments {
public:
    CChildArguments(int argc, char** argv, const std::vector<std::string>& optionNames) {
        m_arguments.assign(argv, argv + argc);
        Add(kLastWord);
        for (const std::string& strName : optionNames) {
            Add(strName);
            Add(kValueWord);
        }
        Add(kPlatformOption);
        Add(kPlatforms);
        m_nAsked = m_arguments.size() - 2;
    }
    // The arguments, followed by the null pointer argv ends with.
    std::vector<char*> Argv() const {
        std::vector<char*> argv = m_arguments;
        argv.push_back(nullptr);
        return argv;
    }
    // Each argument after the program's name and before the platform, in
    // order: kLeft where Qt left it in argv, else kTaken.
    std::string Answer(char** argv, int argc) const {
        std::string strAnswer;
        for (std::size_t i = 1; i < m_nAsked; ++i)
            strAnswer += std::find(argv, argv + argc, m_arguments[i]) != argv + argc ? kLeft : kTaken;
        return strAnswer;
    }
    std::size_t AnswerSize() const { return m_nAsked - 1; }

private:
    void Add(const std::string& strWord) {
        m_words.push_back(strWord);
        m_arguments.push_back(m_words.back().data());
    }
    std::deque<std::string> m_words;  // stays in place as it grows
    std::vector<char*> m_arguments;
    std::size_t m_nAsked = 0;
};

void Quiet(QtMsgType type, const QMessageLogContext&, const QString&) {
    // Qt aborts after a fatal message: a crash report for a question.
    if (type == QtFatalMsg) _exit(3);
}

// The child connects nowhere: the X11 platform would reach the server that
// -display names, and Qt a session bus or a screen reader's bus.
bool ForbidConnections() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_connect, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EACCES),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program = {static_cast<unsigned short>(std::size(filter)), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// No window, no message, no core file, no file in the player's runtime
// folder (Qt makes one where none is set).
bool KeepToItself(const QByteArray& runtimeFolder) {
    const int nNull = open("/dev/null", O_RDWR);
    if (nNull < 0) return false;
    for (const int nFd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nNull, nFd);
    close(nNull);
    const rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("XDG_RUNTIME_DIR", runtimeFolder.constData(), 1);
    setenv("QT_QPA_OFFSCREEN_NO_GLX", "1", 1);
    // Qt read as on X11, whatever the session: there it takes the most (its
    // -geometry, -title and -icon too), and the game may start on X11 where
    // Wayland does not answer. A -platform the player gives still counts
    // from where it stands.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    qInstallMessageHandler(Quiet);
    return ForbidConnections();
}

bool WriteAll(int nFd, const std::string& strText) {
    for (std::size_t nDone = 0; nDone < strText.size();) {
        const ssize_t nWritten = write(nFd, strText.data() + nDone, strText.size() - nDone);
        if (nWritten < 0 && errno != EINTR) return false;
        if (nWritten > 0) nDone += static_cast<std::size_t>(nWritten);
    }
    return true;
}

[[noreturn]] void AnswerAsChild(int nFd, const CChildArguments& arguments, const QByteArray& runtimeFolder) {
    if (!KeepToItself(runtimeFolder)) _exit(2);
    std::vector<char*> argv = arguments.Argv();
    int argc = static_cast<int>(argv.size()) - 1;
    const QApplication app(argc, argv.data());
    // _exit: nothing of the child's (its application, its sanitizer's leak
    // report) outlives the answer.
    _exit(WriteAll(nFd, arguments.Answer(argv.data(), argc)) ? 0 : 2);
}

// What the child wrote until it closed its end, or nothing if it had not
// by the deadline.
std::optional<std::string> ReadWithin(int nFd, std::chrono::steady_clock::time_point deadline) {
    std::string strText;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd ready = {nFd, POLLIN, 0};
        const int nReady = poll(&ready, 1, static_cast<int>(left.count()));
        if (nReady < 0 && errno != EINTR) return std::nullopt;
        if (nReady <= 0) continue;
        char buffer[256];
        const ssize_t nRead = read(nFd, buffer, sizeof buffer);
        if (nRead == 0) return strText;
        if (nRead < 0 && errno != EINTR) return std::nullopt;
        if (nRead > 0) strText.append(buffer, static_cast<std::size_t>(nRead));
    }
}

bool EndedWell(pid_t pid, bool bAnswered) {
    if (!bAnswered) kill(pid, SIGKILL);
    int nStatus = 0;
    while (waitpid(pid, &nStatus, 0) < 0)
        if (errno != EINTR) return false;
    return bAnswered && WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0;
}

std::optional<std::string> ChildAnswer(const CChildArguments& arguments) {
    const QTemporaryDir runtimeFolder;
    int fds[2];
    if (!runtimeFolder.isValid() || pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    const QByteArray folder = runtimeFolder.path().toLocal8Bit();
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        AnswerAsChild(fds[1], arguments, folder);
    }
    close(fds[1]);
    const std::optional<std::string> answer = pid > 0 ? ReadWithin(fds[0], deadline) : std::nullopt;
    close(fds[0]);
    if (pid < 0 || !EndedWell(pid, answer.has_value()) || answer->size() != arguments.AnswerSize())
        return std::nullopt;
    return answer;
}

QtReading Decoded(const std::string& strAnswer, int argc, std::size_t nNames) {
    QtReading reading;
    auto at = strAnswer.begin();
    for (int i = 1; i < argc; ++i) reading.taken.push_back(*at++ == kTaken);
    reading.bLastTookValue = *at++ == kTaken;
    for (std::size_t i = 0; i < nNames; ++i, at += 2) {
        const bool bName = at[0] == kTaken, bValue = at[1] == kTaken;
        reading.kinds.push_back(!bName ? QtOptionKind::None : bValue ? QtOptionKind::Value : QtOptionKind::Flag);
    }
    return reading;
}

}  // namespace

std::optional<QtReading> AskQt(int argc, char** argv, const std::vector<std::string>& optionNames) {
    const CChildArguments arguments(argc, argv, optionNames);
    const std::optional<std::string> answer = ChildAnswer(arguments);
    if (!answer) return std::nullopt;
    return Decoded(*answer, argc, optionNames.size());
}
