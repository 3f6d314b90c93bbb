#pragma once
// The maker's web pages, opened in the user's browser.
#include <QUrl>

constexpr const char* kHomepagePath = "/eng/pc/orbwire.html";
constexpr const char* kMakerPath = "/eng";

QUrl MakerAddress(const char* szPath);   // https://<maker host><path>
void OpenWebAddress(const char* szPath); // result ignored: nothing to tell
