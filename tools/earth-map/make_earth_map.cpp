// Makes the globe's 512 x 256 Earth picture from NASA's Blue Marble map:
// land in its own colours, the sea one flat blue-grey, the Antarctic ice
// pale yellow. Usage: make-earth-map INPUT.jpg OUTPUT.bmp
#include <QColor>
#include <QImage>

#include <cstdio>

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 256;

const QRgb kSea = qRgb(114, 128, 146);
const QRgb kIce = qRgb(243, 244, 174);

// Open and shallow water both lean clearly to blue; land never does.
bool IsWater(int r, int g, int b) {
    return b > r + 20 && b > g + 5;
}

// Snow and ice: bright and nearly grey.
bool IsIce(int r, int g, int b) {
    return r > 150 && g > 150 && b > 150 && b - r < 60;
}

QRgb Classify(QRgb pixel, double fLatitude) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (fLatitude < -55.0 && IsIce(r, g, b))
        return kIce;
    if (IsWater(r, g, b))
        return kSea;
    return pixel;
}

// Each output pixel averages the classified source pixels it covers, so
// open sea stays exactly flat and coasts stay smooth.
QImage MakeMap(const QImage& source) {
    QImage map(kWidth, kHeight, QImage::Format_RGB888);
    const int nBlockX = source.width() / kWidth;
    const int nBlockY = source.height() / kHeight;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            int r = 0, g = 0, b = 0;
            for (int sy = y * nBlockY; sy < (y + 1) * nBlockY; ++sy) {
                const double fLatitude = 90.0 - (sy + 0.5) * 180.0 / source.height();
                for (int sx = x * nBlockX; sx < (x + 1) * nBlockX; ++sx) {
                    const QRgb c = Classify(source.pixel(sx, sy), fLatitude);
                    r += qRed(c);
                    g += qGreen(c);
                    b += qBlue(c);
                }
            }
            const int n = nBlockX * nBlockY;
            map.setPixel(x, y, qRgb((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n));
        }
    return map;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s INPUT OUTPUT.bmp\n", argv[0]);
        return 2;
    }
    const QImage source = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    if (source.isNull() || source.width() % kWidth != 0 || source.height() % kHeight != 0
        || source.width() != 2 * source.height()) {
        std::fprintf(stderr, "%s: need an equirectangular map whose size is a multiple of %d x %d\n",
                     argv[1], kWidth, kHeight);
        return 1;
    }
    if (!MakeMap(source).save(QString::fromLocal8Bit(argv[2]), "BMP")) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
