// The frame as ReadFrame hands it over against the same pixels read in GL's
// own bottom-up order and turned upright afterwards, byte for byte, on both
// kinds of surface and at both densities; and a read made after it in the
// same context still comes in GL's own order.
#include "puzzle.h"
#include "render_fixture.h"

#include <cstring>

namespace {

struct Surface {
    bool bFramebuffer;
    int nPixelScale;
};

const Surface kSurfaces[] = {{false, 1}, {true, 1}, {false, 2}, {true, 2}};

// The colour buffer read bottom row first and mirrored in place.
QImage ReadBottomUpAndMirror(int nSize) {
    QImage frame(nSize, nSize, QImage::Format_RGB32);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, nSize, nSize, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, frame.bits());
    frame.mirror(false, true);
    return frame;
}

bool SameBytes(const QImage& a, const QImage& b) {
    return a.size() == b.size() && a.format() == b.format() && a.sizeInBytes() == b.sizeInBytes()
           && std::memcmp(a.constBits(), b.constBits(), static_cast<size_t>(a.sizeInBytes())) == 0;
}

TEST(ReadFrameTest, FrameIsTheBufferUprightByteForByte) {
    BuildIcosahedron();
    for (const Surface& s : kSurfaces) {
        SCOPED_TRACE((s.bFramebuffer ? "framebuffer at scale " : "pbuffer at scale ") + std::to_string(s.nPixelScale));
        COffscreenSurface surface;
        const bool bMade = s.bFramebuffer ? surface.CreateOnFramebuffer(s.nPixelScale) : surface.Create(s.nPixelScale);
        ASSERT_TRUE(bMade && surface.CreateContext() && surface.MakeCurrent()) << surface.Error();
        SetupScene();
        g_nPixelScale = s.nPixelScale;
        std::srand(5);
        g_nLevel = 2;
        NewPuzzle();
        SetOrientationYaw(40);
        SetDragRotation(35, -60);  // a tilt: the picture is symmetric about no row
        RenderScene();
        const QImage frame = surface.ReadFrame().copy();
        const QImage later = ReadBottomUpAndMirror(surface.PixelSize());
        g_nPixelScale = 1;
        EXPECT_TRUE(SameBytes(frame, later));
        EXPECT_FALSE(SameBytes(frame, frame.mirrored(false, true)));
        surface.DeleteContext();
    }
}

}  // namespace
