// GoogleTest main for tests that need a Qt application (a core one, without
// widgets, where ORBWIRE_TEST_CORE_ONLY is defined). It runs on the
// offscreen platform unless told otherwise, and points the settings store
// at a fresh temporary directory so no test touches the user's files.
#include <gtest/gtest.h>

#ifdef ORBWIRE_TEST_CORE_ONLY
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#else
#include <QApplication>
using TestApplication = QApplication;
#endif
#include <QDir>
#include <QFile>

#include "private_settings.h"

#include <cstdlib>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir settingsDir;
    UsePrivateSettings(settingsDir);
    // Without a runtime folder Qt makes one in the temporary folder, and it
    // would outlive the test.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString strRuntime = settingsDir.filePath(QStringLiteral("runtime"));
        QDir().mkdir(strRuntime);
        QFile::setPermissions(strRuntime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(strRuntime));
    }
    TestApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
