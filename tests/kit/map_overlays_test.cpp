#include <gtest/gtest.h>

#include "ui/harness.h"
#include "kit/map_overlays.h"

namespace vx::test {
namespace {

struct MapOverlays : ::testing::Test {
    Harness h;
    void SetUp() override
    {
        h.prepare();
        cls(h.ed);
        for (auto& site : h.w.site) site.rights.fill(0);
    }
    void rights(int siteno, int8_t a1, int8_t a2, int8_t a3, int8_t a4) { h.w.site[siteno].rights = {a1, a2, a3, a4}; }
};

TEST_F(MapOverlays, MarkerFramesForTheViewedAirline)
{
    const struct {
        int site;
        std::array<int8_t, 4> rights;
        int viewer;
        int16_t frame;
    } cases[] = {
        {10, {0, 0, 0, 0}, 1, kMarkerAvailable},
        {10, {0, 1, 0, 0}, 1, kMarkerAvailable},     // one other airline: still available
        {10, {0, 1, 3, 0}, 1, kMarkerUnavailable},   // two others hold or negotiate
        {10, {1, 0, 0, 0}, 1, kMarkerAcquired},
        {10, {1, 1, 1, 1}, 1, kMarkerAcquired},      // own rights win over a crowded site
        {10, {4, 0, 0, 0}, 1, kMarkerUnderOffer},
        {10, {0, 0, 0, 2}, 4, kMarkerUnderOffer},
        {63, {1, 0, 0, 0}, 1, kMarkerSpecial},
        {64, {0, 0, 1, 0}, 3, kMarkerSpecial},
        {63, {2, 0, 0, 0}, 1, kMarkerUnderOffer},
        {27, {3, 0, 0, 0}, 1, kMarkerSpecial},
        {30, {0, 2, 0, 0}, 2, kMarkerSpecial},
        {31, {3, 0, 0, 0}, 1, kMarkerUnderOffer},
        {28, {1, 0, 0, 0}, 1, kMarkerAcquired},
    };
    for (const auto& c : cases) {
        h.w.site[c.site].rights = c.rights;
        EXPECT_EQ(site_marker(h.w, c.viewer, c.site), c.frame) << "site " << c.site << " viewer " << c.viewer;
        h.w.site[c.site].rights.fill(0);
    }
}

TEST_F(MapOverlays, OnlySitesWithRightsAreMarkedUnlessAllAreAsked)
{
    dot_sheet(h.s.assets.dots_ega);
    rights(5, 1, 0, 0, 0);   // held: marked
    rights(6, 2, 0, 0, 0);   // negotiating: not marked on the main map
    rights(63, 1, 0, 0, 0);  // held, but one of the two sites left off the main map
    auto marked = [&](int siteno) { return h.logical(h.w.site[siteno].xpos, h.w.site[siteno].ypos) != 0; };
    prt_sites(h.s, 1, 0);
    EXPECT_TRUE(marked(5));
    EXPECT_EQ(h.logical(h.w.site[5].xpos, h.w.site[5].ypos), 1 + kMarkerAcquired);
    EXPECT_FALSE(marked(6));
    EXPECT_FALSE(marked(63));
    EXPECT_FALSE(marked(100));

    cls(h.ed);
    prt_sites(h.s, 1, 1);
    for (int i = 0; i < kSites; ++i) EXPECT_TRUE(marked(i)) << i;
    EXPECT_EQ(h.logical(h.w.site[6].xpos, h.w.site[6].ypos), 1 + kMarkerUnderOffer);
    EXPECT_EQ(h.logical(h.w.site[63].xpos, h.w.site[63].ypos), 1 + kMarkerSpecial);
    EXPECT_EQ(h.logical(h.w.site[100].xpos, h.w.site[100].ypos), 1 + kMarkerAvailable);
}

struct RouteLines : MapOverlays {
    void SetUp() override
    {
        MapOverlays::SetUp();
        dot_sheet(h.s.assets.line_ega);
    }
    bool dot(int x, int y) { return h.logical(x, y) != 0; }
};

TEST_F(RouteLines, ThreeStopsMakeATriangle)
{
    route_struc& r = h.w.route[7];
    r = route_struc{};
    r.stop = {{{20, 20}, {60, 20}, {60, 60}}};
    draw_whole_route(h.s, 7);
    EXPECT_EQ(h.w.xstart, 20);
    EXPECT_EQ(h.w.ystart, 20);
    EXPECT_TRUE(dot(40, 20));  // 0-1
    EXPECT_TRUE(dot(60, 40));  // 1-2
    EXPECT_TRUE(dot(40, 40));  // the closing leg 2-0
    EXPECT_EQ(h.logical(40, 40), 5);  // yellow, colour 5: dot frame 4
    EXPECT_FALSE(dot(30, 50));
}

TEST_F(RouteLines, EveryLegHasADarkShadowBelowAndRight)
{
    h.w.xstart = 0;
    h.w.ystart = 0;
    draw_route(h.s, 20, 20, 60, 20);
    EXPECT_EQ(h.logical(40, 20), 5);   // the leg, in yellow
    EXPECT_EQ(h.logical(40, 21), 14);  // its black shadow under it, so that it shows on the white ice too
    EXPECT_FALSE(dot(40, 19));
    EXPECT_FALSE(dot(40, 22));
    draw_route(h.s, 100, 20, 100, 60);  // a steep leg: the shadow beside it
    EXPECT_EQ(h.logical(100, 40), 5);
    EXPECT_EQ(h.logical(101, 40), 14);
    EXPECT_FALSE(dot(99, 40));
}

TEST_F(RouteLines, EightStopsHaveNoLegBackToTheStart)
{
    route_struc& r = h.w.route[0];
    for (int k = 0; k < 8; ++k) {
        r.stop[k].xpos = static_cast<int16_t>(20 + 30 * k);
        r.stop[k].ypos = static_cast<int16_t>(k % 2 == 0 ? 40 : 80);
    }
    draw_whole_route(h.s, 0);
    EXPECT_TRUE(dot(35, 60));   // the middle of leg 0-1
    EXPECT_TRUE(dot(215, 60));  // the middle of leg 6-7
    // The leg from stop 7 (230, 80) back to stop 0 (20, 40) would pass (140, 63), where the zigzag is at y 40.
    for (int y = 61; y <= 65; ++y) EXPECT_FALSE(dot(140, y)) << y;
    EXPECT_TRUE(dot(140, 40));
}

TEST_F(RouteLines, LegFromAnEmptyStopDrawsNothing)
{
    h.w.xstart = 100;
    h.w.ystart = 100;
    draw_route(h.s, 0, 0, 50, 50);
    draw_route(h.s, 0, 0, 0, 0);
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) ASSERT_FALSE(dot(x, y)) << x << "," << y;
    draw_route(h.s, 50, 50, 0, 0);  // to an empty stop: back to the start
    EXPECT_TRUE(dot(75, 75));
}

}  // namespace
}  // namespace vx::test
