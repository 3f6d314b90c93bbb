/*
 * Builds the About box from labels and a button at fixed places, without a Qt layout. Positions
 * are given in dialog units, which CDialogUnits converts by the dialog's font, so the font is set
 * before anything is measured.
 */
#include "about_dialog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "dialog_units.h"
#include "game_icon.h"

namespace {

// Only marked for translation here; the lookup happens in the constructor, when the dialog is
// made.
constexpr const char* kHelpText = QT_TRANSLATE_NOOP("CAboutDialog",
    "Left click: rotate clockwise;\n"
    "Right click: rotate counterclockwise.\n"
    "\n"
    "Please visit the product homepage\n"
    "for the possible updates.");

QLabel* AddStatic(QDialog* pDialog, const QString& strText, const QRect& rect) {
    auto* pLabel = new QLabel(strText, pDialog);
    // Keeps Qt from guessing that a text is rich text.
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pLabel->setGeometry(rect);
    return pLabel;
}

}  // namespace

CAboutDialog::CAboutDialog(QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QCoreApplication::translate("CAboutDialog", "About"));
    setModal(true);
    setFont(DialogFont());
    const CDialogUnits du(font());
    setFixedSize(du.Size(130, 103));

    // An icon control shows the icon at its own size from its top-left.
    auto* pIcon = new QLabel(this);
    const QPixmap icon = GameIcon().pixmap(32, 32);
    pIcon->setPixmap(icon);
    // Only the corner comes from dialog units; the size stays at the icon's 32 pixels.
    pIcon->setGeometry(QRect(du.Rect(7, 7, 20, 20).topLeft(), QSize(32, 32)));

    AddStatic(this, QStringLiteral("Orbwire v.1.0"), du.Rect(32, 8, 68, 8));
    AddStatic(this, QStringLiteral("Copyright (C) Tamberly"), du.Rect(32, 18, 90, 8));
    AddStatic(this, QCoreApplication::translate("CAboutDialog", kHelpText), du.Rect(7, 33, 116, 43))
        ->setWordWrap(true);

    auto* pOK = new QPushButton(QCoreApplication::translate("CAboutDialog", "OK"), this);
    pOK->setGeometry(du.Rect(39, 82, 50, 14));
    pOK->setDefault(true);
    pOK->setFocus();
    connect(pOK, &QPushButton::clicked, this, &QDialog::accept);
}
