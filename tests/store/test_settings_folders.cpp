// The settings store by itself: Qt Core and real files in the test's own
// folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>

#include "profile.h"

// Checks which path the store picks for its settings file, and the modes of that file and of the
// folders made for it. Both tests change the environment of the whole process, so the fixture
// keeps the old state and puts it back in TearDown. One test rebuilds a small home under a
// temporary root for each case, asks for the name and saves; the other asks only for the name.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Where the settings file goes, and how the folders above it are made, by
// the XDG base directory rules; the environment is restored afterwards.
class SettingsFolders : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_root = m_dir.path();
        m_cwd = QDir::currentPath();
        for (const char* name : {"XDG_CONFIG_HOME", "HOME"}) m_saved[name] = qgetenv(name);
    }
    void TearDown() override {
        // Leaves the temporary tree before m_dir deletes it with the fixture.
        QDir::setCurrent(m_cwd);
        for (const auto& [name, value] : m_saved)
            if (value.isNull()) qunsetenv(name.c_str());
            else qputenv(name.c_str(), value);
    }
    // Gives 0 when stat fails, so a path that was not made fails a check for 0600 or 0700 just as
    // a wrong mode does.
    static mode_t ModeOf(const QString& strPath) {
        struct stat info {};
        return ::stat(QFile::encodeName(strPath).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
    }

    QTemporaryDir m_dir;
    QString m_root;
    QString m_cwd;
    // A null value marks a variable that was unset and is unset again in TearDown; an empty one
    // goes back as empty.
    std::map<std::string, QByteArray> m_saved;
};

TEST_F(SettingsFolders, CreatedPrivateWhereTheRulesSay) {
    struct Case {
        const char* name;
        const char* xdg;        // nullptr: unset; a relative one is taken as is
        const char* file;       // expected, under the root
        const char* firstMade;  // the first folder the save has to make
    } cases[] = {
        {"AbsoluteConfigHome", "@/xdg/config", "/xdg/config/Tamberly/Orbwire.conf", "/xdg"},
        {"RelativeConfigHomeIsIgnored", "relative/config", "/home/.config/Tamberly/Orbwire.conf",
         "/home/.config"},
        {"NoConfigHome", nullptr, "/home/.config/Tamberly/Orbwire.conf", "/home/.config"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Folders left by the case before would count as already there: the last two cases both
        // expect the save to make /home/.config.
        QDir(m_root).removeRecursively();
        QDir().mkpath(m_root + "/home");
        QDir().mkpath(m_root + "/cwd");
        ::chmod(QFile::encodeName(m_root + "/home").constData(), 0755);
        // A relative config home resolved against the working folder would land in cwd/relative,
        // where the loop's last check looks for it.
        QDir::setCurrent(m_root + "/cwd");
        qputenv("HOME", QFile::encodeName(m_root + "/home"));
        if (!c.xdg) qunsetenv("XDG_CONFIG_HOME");
        else if (c.xdg[0] == '@') qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_root + (c.xdg + 1)));
        else qputenv("XDG_CONFIG_HOME", c.xdg);

        const QString strFile = m_root + c.file;
        EXPECT_EQ(ProfileFileName(), strFile);
        EXPECT_TRUE(WriteProfileInt("settings", "mode", 2));
        EXPECT_EQ(QSettings(strFile, QSettings::IniFormat).value("settings/mode").toString(), "2");
        EXPECT_EQ(ModeOf(strFile), 0600u) << "a new settings file is private";
        // Walks up from the file's folder to firstMade. For /xdg it visits /xdg/config/Tamberly,
        // /xdg/config and /xdg, then stops at the root, which lacks the prefix.
        for (QString strFolder = QFileInfo(strFile).absolutePath(); strFolder.startsWith(m_root + c.firstMade);
             strFolder = QFileInfo(strFolder).absolutePath())
            EXPECT_EQ(ModeOf(strFolder), 0700u) << strFolder.toStdString();
        EXPECT_EQ(ModeOf(m_root + "/home"), 0755u) << "a folder that was there keeps its mode";
        EXPECT_FALSE(QFileInfo::exists(m_root + "/cwd/relative")) << "nothing under the working folder";
    }
}

TEST_F(SettingsFolders, AMissingHomeIsNeverTheRoot) {
    const passwd* pEntry = ::getpwuid(::getuid());
    const QString strUserHome = pEntry ? QFile::decodeName(pEntry->pw_dir) : QString();
    // An account home of /home/u gives /home/u/.config/Tamberly/Orbwire.conf; no entry, an empty
    // home or / must give an empty name.
    const QString strExpected = strUserHome.isEmpty() || strUserHome == "/"
                                    ? QString()
                                    : strUserHome + "/.config/Tamberly/Orbwire.conf";
    qunsetenv("XDG_CONFIG_HOME");
    for (const char* home : {static_cast<const char*>(nullptr), "", "/", "relative/home"}) {
        SCOPED_TRACE(home ? home : "(unset)");
        if (home) qputenv("HOME", home);
        else qunsetenv("HOME");
        // Only the name is looked at: the user database's home is the
        // player's own.
        EXPECT_EQ(ProfileFileName(), strExpected);
        EXPECT_FALSE(ProfileFileName().startsWith("/.config"));
    }
}

}  // namespace
