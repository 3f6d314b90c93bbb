// Without an OpenGL driver the game says what failed and does not start,
// rather than showing a black globe.
#include <QMessageBox>
#include <QTimer>

#include "app_fixture.h"

namespace {

TEST(StartupFailure, NoDriverIsToldAndTheFrameIsNotShown) {
    // The GL dispatch library finds no vendor: no EGL display can be had.
    qputenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/egl-vendor.json");
    QString message;
    QTimer::singleShot(0, [&message] {
        if (auto* pBox = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = pBox->text();
            pBox->accept();
        }
    });
    static int argc = 1;
    static char arg0[] = "orbwire-test";
    static char* argv[] = {arg0, nullptr};
    CPuzzleApp app(argc, argv);
    EXPECT_FALSE(app.InitInstance());
    EXPECT_EQ(app.MainFrame(), nullptr);
    EXPECT_TRUE(message.contains(QStringLiteral("EGL"))) << message.toStdString();
}

}  // namespace
