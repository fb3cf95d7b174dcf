// The negotiator, the progress report and the distance tool played with scripted input.
#include <gtest/gtest.h>

#include <string>

#include "screens/sites.h"
#include "ui/harness.h"

namespace vx::test {
namespace {

constexpr int kSecondSite = 1;  // New Orleans, a Medium site near the home base

struct SiteScreens : ::testing::Test {
    Harness h;
    World& w = h.w;
    void SetUp() override
    {
        h.prepare();
        w.site_in_view = 0;
    }
    std::string click_on(int site) const
    {
        EXPECT_LT(w.site[site].xpos + 8, 320);
        EXPECT_LT(w.site[site].ypos + 8, 200);
        return "click " + std::to_string(w.site[site].xpos + 8) + " " + std::to_string(w.site[site].ypos + 8) + "\n";
    }
};

TEST_F(SiteScreens, NegotiatingTheNextSiteWithExactlyTheBank)
{
    w.bank[0] = w.contract_med;
    ASSERT_TRUE(h.run("key n\nshot negotiator\nkey a\nshot acquisition\nkey y\n", [&] { acquire_new_site(h.s, 1); }));
    EXPECT_EQ(w.site_in_view, kSecondSite);
    EXPECT_EQ(w.site[kSecondSite].rights[0], 2);
    EXPECT_EQ(w.bank[0], 0);
    EXPECT_EQ(w.site_purchase[0], 1);
}

TEST_F(SiteScreens, TheHomeBaseItselfCannotBeOpenedAndAnyOtherAnswerChangesNothing)
{
    const int32_t bank = w.bank[0];
    // At the home base `a` does nothing and the dialog stays; Exit by its bar range.
    ASSERT_TRUE(h.run("key a\nkey a\nclick 260 14\n", [&] { acquire_new_site(h.s, 1); }));
    EXPECT_EQ(w.bank[0], bank);
    // At the next site the box opens; a click beside "Yes" closes box and dialog.
    ASSERT_TRUE(h.run("key n\nclick 100 14\nclick 160 112\n", [&] { acquire_new_site(h.s, 1); }));
    EXPECT_EQ(w.site[kSecondSite].rights[0], 0);
    EXPECT_EQ(w.bank[0], bank);
    // A click on "Yes" opens it.
    ASSERT_TRUE(h.run("key a\nclick 130 110\n", [&] { acquire_new_site(h.s, 1); }));
    EXPECT_EQ(w.site[kSecondSite].rights[0], 2);
}

TEST_F(SiteScreens, AClickOnTheMapPicksTheSiteUnderThePointer)
{
    int target = 40;
    while (w.site[target].xpos > 300 || w.site[target].ypos > 180) ++target;
    ASSERT_TRUE(h.run(click_on(target) + "key e\n", [&] { acquire_new_site(h.s, 1); }));
    EXPECT_EQ(w.site_in_view, target);
    // Previous from site 0 wraps to 127; a click on the bar left of 86 picks nothing.
    w.site_in_view = 0;
    ASSERT_TRUE(h.run("key p\nclick 40 14\nkey space\n", [&] { acquire_new_site(h.s, 1); }));
    EXPECT_EQ(w.site_in_view, 127);
}

TEST_F(SiteScreens, AnotherAirlinesNegotiatorClosesAfterOneWait)
{
    w.player_type[0] = kComputer;
    ASSERT_TRUE(h.run("key n\n", [&] { acquire_new_site(h.s, 1); }));
    EXPECT_EQ(w.site_in_view, 0);
}

TEST(ProgressPages, SevenToAPageTheLastOneRepeated)
{
    auto world = std::make_unique<World>();
    World& w = *world;
    const int sites[] = {3, 9, 10, 40, 41, 90, 127};
    for (int s : sites) w.site[s].rights[1] = 5;
    w.site[50].rights[1] = 1;  // held, not negotiating
    w.site[51].rights[0] = 5;  // another airline's
    std::array<int16_t, 7> page{};
    int start = 0;
    ASSERT_EQ(progress_page(w, 2, start, page), 7);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(page[i], sites[i]);
    EXPECT_EQ(start, 127);
    ASSERT_EQ(progress_page(w, 2, start, page), 1);  // the seventh again, alone
    EXPECT_EQ(page[0], 127);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(progress_page(w, 2, start, page), 7);  // and from the first again

    w.site[128 - 2].rights[1] = 2;  // an eighth
    start = 0;
    progress_page(w, 2, start, page);
    EXPECT_EQ(start, 126);
    ASSERT_EQ(progress_page(w, 2, start, page), 2);
    EXPECT_EQ(page[0], 126);
    EXPECT_EQ(page[1], 127);
}

TEST_F(SiteScreens, TheProgressReportPagesOnMoreAndClosesOnAnythingElse)
{
    const int sites[] = {3, 9, 10, 40, 41, 90, 127};
    const int values[] = {2, 3, 4, 12, 13, 21, 2};
    for (int i = 0; i < 7; ++i) w.site[sites[i]].rights[0] = static_cast<int8_t>(values[i]);
    const auto before = w.site;
    ASSERT_TRUE(h.run("shot progress\nkey m\nclick 150 150\nclick 200 150\n", [&] { prt_progress(h.s, 1); }));
    for (int s = 0; s < kSites; ++s) EXPECT_EQ(w.site[s].rights, before[s].rights);
}

TEST_F(SiteScreens, TheDistanceToolMovesEitherEnd)
{
    const int16_t in_view = w.site_in_view = 33;
    // Next twice (first end on site 2), Select, Next (second end on site 3), a click on a site, Ok.
    ASSERT_TRUE(h.run("key n\nkey n\nkey s\nkey n\nkey n\nkey n\nshot distance\n" + click_on(50) + "click 300 14\n",
                      [&] { show_distance(h.s); }));
    EXPECT_EQ(w.site_in_view, in_view);  // the tool keeps a cursor of its own
}

TEST_F(SiteScreens, TheDistanceToolsKeysAndClicks)
{
    DistanceTool t;
    const auto key = [&](char k) { return distance_tool_input(w, t, k, false, 0, 0); };
    const auto click = [&](int x, int y) { return distance_tool_input(w, t, 0, true, x, y); };
    // Previous from site 0 wraps to 127 and takes the first end along.
    EXPECT_TRUE(key('p'));
    EXPECT_EQ(t.site1, 127);
    EXPECT_TRUE(key('n'));
    EXPECT_TRUE(key('n'));
    EXPECT_EQ(t.site1, 1);
    EXPECT_EQ(t.site2, 0);
    // Select: the cursor goes to the second end, which Next then moves.
    EXPECT_TRUE(key('s'));
    EXPECT_EQ(t.cursor, 0);
    EXPECT_TRUE(key('n'));
    EXPECT_EQ(t.site2, 1);
    EXPECT_EQ(t.site1, 1);
    // A click counts where the pointer stands, within 2 pixels.
    int target = 40;
    while (w.site[target].xpos > 300 || w.site[target].ypos < 30) ++target;
    const site_struc& site = w.site[target];
    EXPECT_TRUE(click(site.xpos + 2, site.ypos - 2));
    EXPECT_EQ(t.site2, target);
    EXPECT_EQ(t.cursor, target);
    EXPECT_TRUE(key('s'));
    EXPECT_EQ(t.cursor, 1);
    // The bar: Next (x 112-147), Select (208-255); left of 112 it is no word and no site.
    EXPECT_TRUE(click(120, 14));
    EXPECT_EQ(t.site1, 2);
    EXPECT_TRUE(click(60, 14));
    EXPECT_EQ(t.site1, 2);
    EXPECT_TRUE(click(230, 12));
    EXPECT_EQ(t.site_is, 2);
    // Ok by its range, by key and by the space bar; other keys do nothing.
    EXPECT_TRUE(key('x'));
    EXPECT_FALSE(click(300, 18));
    EXPECT_FALSE(key('o'));
    EXPECT_FALSE(key(' '));
}

TEST_F(SiteScreens, TheDistanceToolShowsTheMapInItsOwnColours)
{
    // As the purchase dialog leaves the screen: the aircraft picture's palette.
    h.ed.palette_src = &plane_palette;
    set_vga_palette(h.ed);
    ASSERT_TRUE(h.run("key o\n", [&] { show_distance(h.s); }));
    EXPECT_EQ(h.ed.palette_src, &game_palette);
}

}  // namespace
}  // namespace vx::test
