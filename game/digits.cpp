#include "digits.h"

#include "clock_wnd.h"

#include <QPainter>

#include <cstdint>

QImage g_dcDigits;

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kUnlit = qRgb(66, 66, 66);
const QRgb kLit = qRgb(255, 255, 198);

// A segment is a run of pixels along one row or one column of a cell.
struct Segment {
    bool bVertical;
    int nFixed;       // the row (horizontal) or column (vertical)
    int nFirst, nLast;
};

enum : uint8_t {
    kTop = 1 << 0, kUpperLeft = 1 << 1, kUpperRight = 1 << 2, kMiddle = 1 << 3,
    kLowerLeft = 1 << 4, kLowerRight = 1 << 5, kBottom = 1 << 6,
};

// Bit i of a digit's mask lights segment i of this table.
const Segment kSegments[7] = {
    {false, 0, 1, 4},    // top
    {true, 0, 1, 5},     // upper left
    {true, 5, 1, 5},     // upper right
    {false, 6, 1, 4},    // middle
    {true, 0, 7, 11},    // lower left
    {true, 5, 7, 11},    // lower right
    {false, 12, 1, 4},   // bottom
};

constexpr uint8_t kAll = 0x7F;
const uint8_t kLitSegments[10] = {
    kAll & ~kMiddle,
    kUpperRight | kLowerRight,
    kTop | kUpperRight | kMiddle | kLowerLeft | kBottom,
    kTop | kUpperRight | kMiddle | kLowerRight | kBottom,
    kUpperLeft | kUpperRight | kMiddle | kLowerRight,
    kTop | kUpperLeft | kMiddle | kLowerRight | kBottom,
    kAll & ~kUpperRight,
    kTop | kUpperRight | kLowerRight,
    kAll,
    kAll & ~kLowerLeft,
};

void DrawSegment(QImage& strip, int nCellLeft, const Segment& seg, QRgb color) {
    for (int i = seg.nFirst; i <= seg.nLast; ++i) {
        if (seg.bVertical)
            strip.setPixel(nCellLeft + seg.nFixed, i, color);
        else
            strip.setPixel(nCellLeft + i, seg.nFixed, color);
    }
}

}  // namespace

QImage LoadDigitStrip() {
    QImage strip(10 * kDigitWidth, kDigitHeight, QImage::Format_RGB32);
    strip.fill(kBlack);
    for (int d = 0; d < 10; ++d)
        for (int i = 0; i < 7; ++i)
            DrawSegment(strip, d * kDigitWidth, kSegments[i],
                        (kLitSegments[d] >> i) & 1 ? kLit : kUnlit);
    return strip;
}

void PrepareDigits() {
    // Only the top-left 60 x 13 pixels of this surface are ever read.
    g_dcDigits = QImage(121, 19, QImage::Format_RGB32);
    g_dcDigits.fill(kBlack);
    QPainter dc(&g_dcDigits);
    dc.setCompositionMode(QPainter::CompositionMode_Source);
    dc.drawImage(0, 0, LoadDigitStrip());
}
