#pragma once
// The Earth picture the globe is wrapped in.
#include <QImage>
#include <QString>
#include <string>

constexpr int kEarthWidth = 512;
constexpr int kEarthHeight = 256;

// Where the picture is kept among the program's resources.
extern const char* const kEarthResource;

// The picture at strPath as the texture wants it: 512 x 256, three bytes a
// pixel in blue, green, red order, rows of 1536 bytes with the southern
// (bottom) row first. A null image, with the reason in strWhy, when it
// cannot be read or has another size.
QImage LoadEarthRows(const QString& strPath, std::string& strWhy);
