// The frame the renderer draws now against the frame as it was first drawn
// (reference_frame.h), pixel for pixel, on a fixed set of views: each level,
// straight, turned, tilted and rim-heavy orientations, lit and unlit
// markers, stubs and mutual tubes, at one and two device pixels per view
// pixel. Skipping what the globe hides must change no pixel at all.
#include "globe_shadow.h"
#include "puzzle.h"
#include "reference_frame.h"
#include "render_fixture.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

struct View {
    int nLevel;
    double fYaw;    // the orientation about +y
    int dx, dy;     // a drag in progress, in view pixels
    bool bAllLit;
};

// Straight on, turned, tilted far enough to bring a pole round, and drags
// that leave many markers on the rim.
const View kViews[] = {
    {0, 0, 0, 0, false},     {0, 77, 0, 0, true},     {0, 200, -70, 95, false}, {0, 31, 260, 0, false},
    {1, 0, 0, 0, false},     {1, 143, 0, 0, false},   {1, 17, 120, -45, true},  {1, 300, 0, 272, false},
    {2, 0, 0, 0, false},     {2, 59, 0, 0, true},     {2, 211, -70, 95, false}, {2, 95, 190, 190, false},
    {2, 333, 0, -150, false}, {2, 12, 272, 0, false},
};

struct Difference {
    int nPixels = 0;
    int nLargest = 0;  // the largest difference of one channel
};

Difference Compare(const QImage& a, const QImage& b) {
    Difference d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (p == q)
                continue;
            ++d.nPixels;
            d.nLargest = std::max({d.nLargest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                   std::abs(qBlue(p) - qBlue(q))});
        }
    return d;
}

// A scrambled puzzle of the view's level, the same on every run.
void LayPuzzle(const View& v) {
    std::srand(static_cast<unsigned>(1000 + v.nLevel * 37 + static_cast<int>(v.fYaw)));
    g_nLevel = v.nLevel;
    NewPuzzle();
    if (v.bAllLit)
        for (int i = 0; i < g_nNodes; ++i)
            g_pNodes[i]->lit = 1;
    SetOrientationYaw(v.fYaw);
    SetDragRotation(v.dx, v.dy);
}

std::string Describe(const View& v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "level %d yaw %.0f drag (%d, %d)%s at scale %d", v.nLevel, v.fYaw, v.dx, v.dy,
                  v.bAllLit ? " all lit" : "", g_nPixelScale);
    return buf;
}

// What the views hold, so that none of the cases above goes unseen.
struct Coverage {
    int nHiddenMarkers = 0, nHiddenTubes = 0, nLit = 0, nUnlit = 0, nStubs = 0, nMutual = 0;

    void Add() {
        const CGlobeShadow shadow(g_mDrag, g_mOrientation);
        for (int i = 0; i < g_nNodes; ++i) {
            const CNode* p = g_pNodes[i];
            nHiddenMarkers += shadow.Hides(p->x, p->y, p->z, 0.05);
            (p->lit ? nLit : nUnlit) += 1;
            for (int j = 0; j < p->nLinks; ++j) {
                if (!(p->mask & (1u << j)))
                    continue;
                nHiddenTubes += shadow.HidesTube(p->tubes[j]);
                const CNode* q = p->links[j];
                const bool bBack = q->mask & (1u << q->FindLink(p));
                (bBack ? nMutual : nStubs) += 1;
            }
        }
    }
};

class FrameReferenceTest : public GlobeTest {
protected:
    // Every view drawn both ways on the current surface: no pixel differs.
    Coverage ExpectSamePictures(const COffscreenSurface& surface, const std::vector<View>& views) {
        Coverage coverage;
        for (const View& v : views) {
            LayPuzzle(v);
            coverage.Add();
            DrawReferenceFrame();
            const QImage reference = ReadReferenceFrame();
            RenderScene();
            const QImage frame = surface.ReadFrame();
            EXPECT_EQ(frame.size(), reference.size());
            const Difference d = Compare(reference, frame);
            EXPECT_EQ(d.nPixels, 0) << Describe(v) << ": largest difference " << d.nLargest;
        }
        return coverage;
    }
};

TEST_F(FrameReferenceTest, EveryViewMatchesTheReferencePixelForPixel) {
    const Coverage c = ExpectSamePictures(g_dcGL, {std::begin(kViews), std::end(kViews)});
    EXPECT_GT(c.nHiddenMarkers, 100);
    EXPECT_GT(c.nHiddenTubes, 100);
    EXPECT_GT(c.nLit, 50);
    EXPECT_GT(c.nUnlit, 50);
    EXPECT_GT(c.nStubs, 50);
    EXPECT_GT(c.nMutual, 50);
}

// Twice the density: a surface of its own with its own scene.
TEST_F(FrameReferenceTest, ViewsAtTwiceTheDensityMatchTheReference) {
    g_dcGL.Release();
    COffscreenSurface dense;
    ASSERT_TRUE(dense.Create(2) && dense.CreateContext() && dense.MakeCurrent()) << dense.Error();
    SetupScene();
    g_nPixelScale = 2;
    const Coverage c = ExpectSamePictures(dense, {kViews[2], kViews[7], kViews[9], kViews[11], kViews[13]});
    g_nPixelScale = 1;
    EXPECT_GT(c.nHiddenMarkers, 20);
    dense.DeleteContext();
    ASSERT_TRUE(g_dcGL.MakeCurrent());
}

}  // namespace
