#include "puzzle_app.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QMessageBox>
#include <cstdio>

#include "about_dialog.h"
#include "centred_content.h"
#include "commands.h"
#include "game_accessibility.h"
#include "game_icon.h"
#include "main_frame.h"
#include "profile.h"
#include "top_level_dressing.h"
#include "window_dressing.h"

// Outside any namespace, as the resource initialiser's name requires: the
// resources live in a static library and would otherwise be left out.
static void LoadResources() {
    Q_INIT_RESOURCE(orbwire);
}

namespace {

// The view is 400 x 400 inside its one-pixel border, and the layout keeps
// the window at exactly what they need (menu bar included), so no one can
// resize it; where a size is imposed all the same, the picture stays in
// the middle.
void FitFrameToPicture(CMainFrame* pFrame) {
    CentreCentralWidget(pFrame);
    pFrame->layout()->setSizeConstraint(QLayout::SetFixedSize);
    pFrame->adjustSize();
}

}  // namespace

CPuzzleApp::CPuzzleApp(int& argc, char** argv) {
    if (!QApplication::instance()) m_pOwnApp = std::make_unique<QApplication>(argc, argv);
}

CPuzzleApp::~CPuzzleApp() {
    SetProfileWriteFailureHook({});
    SetProfileDamageHook({});
}

bool CPuzzleApp::InitInstance() {
    QCoreApplication::setApplicationName(QStringLiteral("Orbwire"));
    QCoreApplication::setOrganizationName(QStringLiteral("Tamberly"));
    // The Wayland app id: what lets the desktop match the window to its
    // entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.tamberly.Orbwire"));
    LoadResources();

    InstallGameAccessibility();
    m_pMainWnd = std::make_unique<CMainFrame>(this);
    if (!m_pMainWnd->LoadFrame()) {
        ReportStartupFailure(m_pMainWnd->CreateError());
        m_pMainWnd.reset();
        return false;
    }
    // Standard error is out of sight from a desktop: the first save that
    // fails is also shown, once, without stopping the game.
    SetProfileWriteFailureHook([this](const QString& strFileName) { WarnSettingsNotSaved(strFileName); });
    SetProfileDamageHook([this](const QString& strFileName, const QString& strCopy) {
        TellSettingsDamaged(strFileName, strCopy);
    });
    m_pMainWnd->setWindowIcon(GameIcon());
    if (SetUpWindowDressing() == WindowDressing::System)
        FitFrameToPicture(m_pMainWnd.get());
    else
        DressTopLevel(*m_pMainWnd);  // sized by its own frame
    m_pMainWnd->show();
    return true;
}

int CPuzzleApp::Run() {
    if (!InitInstance()) return 1;
    return QApplication::exec();
}

bool CPuzzleApp::OnCmdMsg(int nID, CCmdUI* pCmdUI) {
    if (pCmdUI) return false;  // About and Exit are always enabled
    switch (nID) {
    case ID_APP_ABOUT:
        OnAppAbout();
        return true;
    case ID_APP_EXIT:
        OnAppExit();
        return true;
    default:
        return false;
    }
}

void CPuzzleApp::OnAppAbout() {
    CAboutDialog aboutDlg(m_pMainWnd.get());
    DressTopLevel(aboutDlg);
    aboutDlg.exec();
}

void CPuzzleApp::OnAppExit() {
    if (m_pMainWnd) m_pMainWnd->close();
}

// A black window would tell the player nothing: say what failed, on the
// screen and on standard error.
void CPuzzleApp::ReportStartupFailure(const std::string& strWhy) {
    const QString strText =
        QCoreApplication::translate("CPuzzleApp", "Orbwire cannot show its globe: %1").arg(QString::fromStdString(strWhy));
    std::fprintf(stderr, "orbwire: %s\n", qPrintable(strText));
    QMessageBox::critical(nullptr, QStringLiteral(" Orbwire"), strText);
}

// The game goes on under these: a box that does not wait for an answer.
void CPuzzleApp::ShowNotice(const QString& strText) {
    auto* pBox = new QMessageBox(QMessageBox::Warning, QStringLiteral(" Orbwire"), strText,
                                 QMessageBox::Ok, m_pMainWnd.get());
    pBox->setAttribute(Qt::WA_DeleteOnClose);
    pBox->setWindowModality(Qt::NonModal);
    DressTopLevel(*pBox);
    pBox->show();
}

void CPuzzleApp::WarnSettingsNotSaved(const QString& strFileName) {
    ShowNotice(QCoreApplication::translate("CPuzzleApp", "Orbwire cannot save its settings to %1.\n"
                              "Changes to the level and new best times will not be saved.")
                   .arg(strFileName));
}

void CPuzzleApp::TellSettingsDamaged(const QString& strFileName, const QString& strCopy) {
    ShowNotice(QCoreApplication::translate("CPuzzleApp", "The settings file %1 was damaged.\n"
                              "Its exact contents are kept in %2; every entry that could "
                              "be read is kept in the settings.")
                   .arg(strFileName, strCopy));
}
