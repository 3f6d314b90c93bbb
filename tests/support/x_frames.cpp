// Watches the game's picture in a real X server around one key press: reads
// the 400 x 400 picture as fast as the server hands it over, presses the
// key (through xdotool) once the first picture is in, and goes on reading
// for a while. Then tells, of the pictures that differ from the one before
// them, how the keyboard cursor's magenta ring moved first and over how
// many pictures the globe turned.
//   x_frames X Y KEY DX DY   (X Y: the picture's corner on the root window;
//                             DX DY: the arrow's direction, y downward)
// Prints one line of findings; exits 1 when the ring's first move goes
// against the arrow, or when the globe turns within the ring's first frame.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kSize = 400;
constexpr int kRows = 370;  // above the clock, whose count may tick
constexpr int kWatchMs = 900;

struct Picture {
    std::vector<unsigned> pixels;  // 0xRRGGBB
    bool operator==(const Picture& o) const { return pixels == o.pixels; }
};

Picture Grab(Display* pDisplay, int x, int y) {
    XImage* pImage = XGetImage(pDisplay, DefaultRootWindow(pDisplay), x, y, kSize, kRows, AllPlanes, ZPixmap);
    Picture picture;
    if (!pImage) return picture;
    picture.pixels.resize(kSize * kRows);
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kSize; ++c)
            picture.pixels[r * kSize + c] = XGetPixel(pImage, c, r) & 0xFFFFFF;
    XDestroyImage(pImage);
    return picture;
}

bool IsRing(unsigned p) {
    const unsigned r = p >> 16, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return r >= 200 && g <= 80 && b >= 170;
}

struct Spot {
    double x = 0, y = 0;
    bool found = false;
};

Spot RingCentre(const Picture& picture) {
    double sx = 0, sy = 0;
    int n = 0;
    for (int i = 0; i < kSize * kRows; ++i)
        if (IsRing(picture.pixels[i])) {
            sx += i % kSize;
            sy += i / kSize;
            ++n;
        }
    Spot spot;
    if (n >= 30) spot = {sx / n, sy / n, true};
    return spot;
}

// Pixels that differ between two pictures further than fRadius from both
// points: what the globe's turn changed, not the rings.
int ChangedAwayFrom(const Picture& a, const Picture& b, Spot p, Spot q, double fRadius) {
    int n = 0;
    for (int i = 0; i < kSize * kRows; ++i) {
        if (a.pixels[i] == b.pixels[i]) continue;
        const double x = i % kSize, y = i / kSize;
        if (std::hypot(x - p.x, y - p.y) < fRadius || std::hypot(x - q.x, y - q.y) < fRadius) continue;
        ++n;
    }
    return n;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: x_frames X Y KEY DX DY\n");
        return 2;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const std::string key = argv[3];
    const double dx = std::atof(argv[4]), dy = std::atof(argv[5]);
    Display* pDisplay = XOpenDisplay(nullptr);
    if (!pDisplay) {
        std::fprintf(stderr, "x_frames: no display\n");
        return 2;
    }

    std::vector<Picture> shown = {Grab(pDisplay, x, y)};
    const std::string command = "xdotool key " + key + " &";
    if (std::system(command.c_str()) != 0) return 2;
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(kWatchMs)) {
        Picture picture = Grab(pDisplay, x, y);
        if (!(picture == shown.back())) shown.push_back(std::move(picture));
    }
    XCloseDisplay(pDisplay);

    const Spot before = RingCentre(shown.front());
    if (shown.size() < 2 || !before.found) {
        std::printf("pictures %zu, ring before %s\n", shown.size(), before.found ? "seen" : "not seen");
        return 1;
    }
    const Spot first = RingCentre(shown[1]);
    const double fAlong = (first.x - before.x) * dx + (first.y - before.y) * dy;
    // The ring's own pixels and the marker's change near both rings; the
    // globe's turn changes tubes and map everywhere else.
    const int nTurnedAtFirst = ChangedAwayFrom(shown[0], shown[1], before, first, 30);
    int nTurning = 0;
    for (size_t i = 2; i < shown.size(); ++i)
        if (ChangedAwayFrom(shown[i - 1], shown[i], first, first, 0) > 0) ++nTurning;
    std::printf("pictures %zu; ring moved (%.0f, %.0f), %.0f along the arrow; globe changed %d pixels in the "
                "ring's first picture, turned over %d more pictures\n",
                shown.size() - 1, first.x - before.x, first.y - before.y, fAlong, nTurnedAtFirst, nTurning);
    if (!first.found || fAlong <= 0) return 1;
    return nTurnedAtFirst > 50 ? 1 : 0;
}
