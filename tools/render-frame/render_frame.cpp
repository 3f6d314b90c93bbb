// Renders one frame of a fresh puzzle to a PNG file, off-screen.
// Usage: render-frame [--level 0|1|2] [--seed N] [--yaw DEGREES]
//                     [--scale 1|2] --out FILE.png
#include "gl_surface.h"
#include "node.h"
#include "picking.h"
#include "puzzle.h"
#include "scene.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

struct Options {
    int nLevel = 2;
    unsigned nSeed = 1;
    std::optional<int> nYaw;  // the globe's orientation; random when absent
    int nScale = 1;
    std::string strOut;
};

// Walks the arguments as name and value pairs, a repeated option keeping its last value. The level
// is held to 0 to 2, so "--level 7" gives 2.
bool ParseOptions(int argc, char** argv, Options& opt) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const char* pszName = argv[i];
        const char* pszValue = argv[i + 1];
        if (!std::strcmp(pszName, "--level"))
            opt.nLevel = std::clamp(std::atoi(pszValue), 0, 2);
        else if (!std::strcmp(pszName, "--seed"))
            opt.nSeed = static_cast<unsigned>(std::strtoul(pszValue, nullptr, 10));
        else if (!std::strcmp(pszName, "--yaw"))
            opt.nYaw = std::atoi(pszValue);
        else if (!std::strcmp(pszName, "--scale"))
            opt.nScale = std::atoi(pszValue);
        else if (!std::strcmp(pszName, "--out"))
            opt.strOut = pszValue;
        else
            return false;
    }
    // argc counts the program name, so complete pairs make it odd: "--out a.png" gives 3, while a
    // lone "--out" gives 2 and is refused here, the loop having never looked at it.
    return argc % 2 == 1 && !opt.strOut.empty();
}

// Lets GL build the turn about the y axis and reads it back, so a context must be current.
void SetYaw(int nDegrees) {
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glRotated(nDegrees, 0, 1, 0);
    glGetDoublev(GL_MODELVIEW_MATRIX, g_mOrientation);
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseOptions(argc, argv, opt)) {
        std::fprintf(stderr, "usage: %s [--level 0|1|2] [--seed N] [--yaw DEGREES] "
                             "[--scale 1|2] --out FILE.png\n", argv[0]);
        return 2;
    }
    BuildIcosahedron();
    // Seeded ahead of the scene and the puzzle, so that whatever they draw from std::rand repeats
    // for the same seed.
    std::srand(opt.nSeed);
    if (!g_dcGL.Create(opt.nScale) || !g_dcGL.CreateContext() || !g_dcGL.MakeCurrent()) {
        std::fprintf(stderr, "render-frame: %s\n", g_dcGL.Error().c_str());
        return 1;
    }
    SetupScene();
    // A missing picture is only reported; the frame is still rendered.
    if (!TextureError().empty())
        std::fprintf(stderr, "render-frame: %s\n", TextureError().c_str());
    // Must follow SetupScene, which sets a random yaw of its own. The test is for presence, so
    // "--yaw 0" counts.
    if (opt.nYaw)
        SetYaw(*opt.nYaw);
    g_nLevel = opt.nLevel;
    NewPuzzle();
    RenderScene();
    const QImage frame = g_dcGL.ReadFrame();
    g_dcGL.Release();
    // A null frame also fails to save and ends here.
    if (!frame.save(QString::fromStdString(opt.strOut), "PNG")) {
        std::fprintf(stderr, "render-frame: cannot write %s\n", opt.strOut.c_str());
        return 1;
    }
    return 0;
}
