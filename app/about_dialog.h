#pragma once
// The About box: product name and version, the maker's notice and how to
// play, with an OK button.
#include <QDialog>

class CAboutDialog : public QDialog {
public:
    explicit CAboutDialog(QWidget* pParent = nullptr);
};
