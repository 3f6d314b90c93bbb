/*
 * Loads a picture, checks it and converts it to bottom-up BGR rows, returning a null image with a
 * reason when a check fails.
 */
#include "earth_texture.h"

const char* const kEarthResource = ":/orbwire/earth.bmp";

QImage LoadEarthRows(const QString& strPath, std::string& strWhy) {
    QImage image(strPath);
    if (image.isNull()) {
        strWhy = "cannot read the Earth picture " + strPath.toStdString();
        return QImage();
    }
    // Checked before the conversion, because the 1536-byte row length holds only for a width of
    // 512.
    if (image.width() != kEarthWidth || image.height() != kEarthHeight) {
        strWhy = "the Earth picture " + strPath.toStdString() + " is "
                 + std::to_string(image.width()) + " x " + std::to_string(image.height())
                 + " pixels instead of 512 x 256";
        return QImage();
    }
    strWhy.clear();
    // Qt keeps rows top first and 4-byte aligned; 1536-byte rows need no gap.
    return image.convertToFormat(QImage::Format_BGR888).mirrored(false, true);
}
