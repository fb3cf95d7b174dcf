// The route dialog, the route editor and the site chooser played with scripted input.
#include <gtest/gtest.h>

#include <string>

#include "kit/map_dialog.h"
#include "screens/routes.h"
#include "ui/frame_check.h"
#include "ui/harness.h"

namespace vx::test {
namespace {

constexpr int kSecondSite = 1;  // New Orleans, a Medium site near the home base

struct RouteScreens : ::testing::Test {
    Harness h;
    World& w = h.w;
    void SetUp() override
    {
        h.prepare();
        w.site[kSecondSite].rights[0] = 1;
        w.plane_in_view = 0;
        w.start_route = 0;
        ASSERT_EQ(w.plane[0].owner, 1);
    }
    // A click on a site: the pointer's tip (8 pixels up and left of its centre) on it.
    std::string click_on(int site) const
    {
        return "click " + std::to_string(w.site[site].xpos + 8) + " " + std::to_string(w.site[site].ypos + 8) + "\n";
    }
    route_struc& lay(int slot, std::initializer_list<int> sites)
    {
        route_struc& r = w.route[slot];
        r.owner = 1;
        int k = 0;
        for (int s : sites) r.stop[k++] = RouteStop{w.site[s].xpos, w.site[s].ypos};
        return r;
    }
};

TEST_F(RouteScreens, MakeLayAndAssignTheFirstRoute)
{
    // Make, stop 1 at the home base where the chooser starts, stop 2 the next
    // site with rights, close the editor, assign the aircraft in view.
    ASSERT_TRUE(h.run("key m\nkey 1\nkey o\nkey 2\nkey n\nkey o\nkey o\nkey a\n", [&] { set_route(h.s, 1); }));
    const route_struc& r = w.route[1];
    EXPECT_EQ(w.start_route, 1);
    EXPECT_EQ(r.owner, 1);
    EXPECT_EQ(r.stop[0], (RouteStop{w.miami_x, w.miami_y}));
    EXPECT_EQ(r.stop[1], (RouteStop{w.site[kSecondSite].xpos, w.site[kSecondSite].ypos}));
    EXPECT_EQ(r.stop[2], RouteStop{});
    EXPECT_EQ(w.plane[0].route, 2);
    EXPECT_EQ(w.plane[0].dest_code, 0);  // it stands at the home base, stop 0
}

// Whether the map at the middle of the route's first leg shows the route's yellow.
bool first_leg_shown(const Frame& f, const World& w, int from, int to)
{
    const int x = (w.site[from].xpos + w.site[to].xpos) / 2, y = (w.site[from].ypos + w.site[to].ypos) / 2;
    int yellow = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) yellow += f.pixels[static_cast<size_t>((y + dy) * 320 + x + dx)] == 5;
    return yellow > 0;
}

TEST_F(RouteScreens, ThePlanShowsTheRouteBesideItsReport)
{
    // A route in the west: the report goes to the east half, and the route stays in view.
    lay(5, {0, kSecondSite});
    w.start_route = 5;
    EXPECT_FALSE(h.run("", [&] { amend_route(h.s, 1); }));
    const Frame& f = h.platform.last_frame();
    EXPECT_TRUE(first_leg_shown(f, w, 0, kSecondSite));
    const Zone report = small_text_ink(f, h.s.assets, "  ROUTE         DISTANCE", 144, 30, false);
    EXPECT_GT(report.x0, w.site[0].xpos + 8);
    EXPECT_TRUE(inside(report, face_zone(f, 300, 110)));
    // A route in the east: the report goes west.
    int east = -1;
    for (int i = 1; i < kSites && east < 0; ++i)
        if (w.site[i].xpos > 250 && w.site[i].ypos > 40) east = i;
    ASSERT_GT(east, 0);
    int east2 = -1;
    for (int i = east + 1; i < kSites && east2 < 0; ++i)
        if (w.site[i].xpos > 250 && w.site[i].ypos > 40) east2 = i;
    ASSERT_GT(east2, 0);
    lay(6, {east, east2});
    w.start_route = 6;
    EXPECT_FALSE(h.run("", [&] { amend_route(h.s, 1); }));
    const Frame& g = h.platform.last_frame();
    EXPECT_TRUE(first_leg_shown(g, w, east, east2));
    EXPECT_TRUE(small_text_ink(g, h.s.assets, "  ROUTE         DISTANCE", 16, 30, false).x1 < 180);
}

TEST_F(RouteScreens, TheChooserLeavesTheDesksRouteNumberOut)
{
    lay(5, {0, kSecondSite});
    w.start_route = 5;
    RouteSiteChoice choice;
    EXPECT_FALSE(h.run("", [&] { select_new_route_site(h.s, 1, choice); }));
    EXPECT_FALSE(text_in(h.platform.last_frame(), h.s.assets, "No:", 170, 166, false));
    EXPECT_TRUE(first_leg_shown(h.platform.last_frame(), w, 0, kSecondSite));
}

TEST_F(RouteScreens, TheDialogOpensOnTheRouteOfTheAircraftInViewAndReportsIt)
{
    lay(37, {0, kSecondSite});
    w.plane[0].route = 38;
    // Report, a key to leave it, then Exit: nothing changes.
    ASSERT_TRUE(h.run("key r\nshot report\nkey x\nkey e\n", [&] { set_route(h.s, 1); }));
    EXPECT_EQ(w.start_route, 37);
    EXPECT_EQ(w.plane[0].route, 38);
    // The space bar assigns as well.
    w.plane[0].route = 0;
    ASSERT_TRUE(h.run("key space\n", [&] { set_route(h.s, 1); }));
    EXPECT_EQ(w.plane[0].route, 38);
}

TEST_F(RouteScreens, DeleteAsksAndMovesOnAsNextDoes)
{
    lay(5, {0, kSecondSite});
    lay(9, {kSecondSite, 0});
    w.start_route = 5;
    // Any answer but yes keeps the route: a key, or a click beside "Yes".
    ASSERT_TRUE(h.run("key d\nkey n\nkey d\nclick 150 110\nkey e\n", [&] { set_route(h.s, 1); }));
    EXPECT_EQ(w.route[5].owner, 1);
    EXPECT_EQ(w.start_route, 5);
    ASSERT_TRUE(h.run("key d\nclick 130 110\nkey e\n", [&] { set_route(h.s, 1); }));
    EXPECT_EQ(w.route[5].owner, 0);
    EXPECT_EQ(w.route[5].stop[0], RouteStop{});
    EXPECT_EQ(w.start_route, 9);
    ASSERT_TRUE(h.run("key d\nkey y\nkey e\n", [&] { set_route(h.s, 1); }));
    EXPECT_EQ(w.route[9].owner, 0);
    EXPECT_EQ(w.start_route, 0);
}

TEST_F(RouteScreens, AnAirlineWithoutRoutesLeavesAnotherAirlinesSlotAlone)
{
    for (route_struc& r : w.route) r = route_struc{};
    route_struc& theirs = w.route[11];
    theirs.owner = 2;
    theirs.stop[0] = RouteStop{w.miami_x, w.miami_y};
    theirs.stop[1] = RouteStop{w.site[kSecondSite].xpos, w.site[kSecondSite].ypos};
    theirs.price2[0] = 90;
    const route_struc before = theirs;
    w.start_route = 10;
    // Next stops on slot 11. Delete asks nothing there (the "y" is just a key),
    // Assign gives nothing and the desk stays open: Previous still answers.
    ASSERT_TRUE(h.run("key n\nkey d\nshot theirs\nkey y\nkey a\nkey p\nkey e\n", [&] { set_route(h.s, 1); }));
    EXPECT_EQ(theirs.owner, 2);
    EXPECT_EQ(theirs.stop, before.stop);
    EXPECT_EQ(theirs.price2, before.price2);
    EXPECT_EQ(w.plane[0].route, 0);
    EXPECT_EQ(w.start_route, 0);  // Previous from 11 found nothing of the airline's
    // The space bar, which assigns too, only closes there.
    w.start_route = 11;
    ASSERT_TRUE(h.run("key space\n", [&] { set_route(h.s, 1); }));
    EXPECT_EQ(theirs.owner, 2);
    EXPECT_EQ(w.plane[0].route, 0);
    // A click on Yes where no prompt is shown deletes nothing either.
    ASSERT_TRUE(h.run("key d\nclick 130 110\nkey e\n", [&] { set_route(h.s, 1); }));
    EXPECT_EQ(theirs.owner, 2);
}

TEST_F(RouteScreens, BarClicksActAsTheirKeys)
{
    lay(5, {0, kSecondSite});
    lay(9, {kSecondSite, 0});
    w.start_route = 5;
    // Next (x 85-114), Previous (115-144), a click on the map (nothing), Exit (292-320).
    ASSERT_TRUE(h.run("click 100 14\nclick 200 100\nclick 300 12\n", [&] { set_route(h.s, 1); }));
    EXPECT_EQ(w.start_route, 9);
    ASSERT_TRUE(h.run("click 130 14\nclick 300 12\n", [&] { set_route(h.s, 1); }));
    EXPECT_EQ(w.start_route, 5);
    EXPECT_EQ(w.plane[0].route, 0);
    // Assign (244-291).
    ASSERT_TRUE(h.run("click 250 14\n", [&] { set_route(h.s, 1); }));
    EXPECT_EQ(w.plane[0].route, 6);
}

TEST_F(RouteScreens, AnotherAirlinesDeskOnlyBrowses)
{
    w.player_type[0] = kComputer;
    lay(5, {0, kSecondSite});
    w.start_route = 5;
    // Make, Change, Delete and Assign do nothing; the space bar only closes.
    ASSERT_TRUE(h.run("key m\nkey c\nkey d\nkey a\nkey space\n", [&] { set_route(h.s, 1); }));
    EXPECT_EQ(w.start_route, 5);
    EXPECT_EQ(w.route[6].owner, 0);
    EXPECT_EQ(w.route[5].owner, 1);
    EXPECT_EQ(w.plane[0].route, 0);
}

TEST_F(RouteScreens, TheEditorsReportRowsAndBar)
{
    route_struc& r = lay(4, {0, kSecondSite});
    w.start_route = 4;
    // The blank ninth row (y 97-103) does nothing, below it the service line
    // toggles; left of x 119 the bar does nothing, from 119 to 165 it is Service.
    ASSERT_TRUE(h.run("click 100 100\nclick 100 105\nclick 60 14\nshot editor\nclick 130 14\nclick 140 14\nclick 280 14\n",
                      [&] { amend_route(h.s, 1); }));
    EXPECT_EQ(r.service, 1);  // toggled three times
    // Row 4 (y 62-68) may not be edited while stop 3 is empty; row 2 opens the chooser, which is cancelled.
    ASSERT_TRUE(h.run("click 100 64\nclick 100 52\nkey c\nkey o\n", [&] { amend_route(h.s, 1); }));
    EXPECT_EQ(r.stop[1], (RouteStop{w.site[kSecondSite].xpos, w.site[kSecondSite].ypos}));
    ASSERT_TRUE(h.run("key 2\nkey r\nkey o\n", [&] { amend_route(h.s, 1); }));
    EXPECT_EQ(r.stop[1], RouteStop{});
    EXPECT_EQ(r.stop[0], (RouteStop{w.miami_x, w.miami_y}));
    // The editor's Delete frees the route and closes.
    ASSERT_TRUE(h.run("key d\n", [&] { amend_route(h.s, 1); }));
    EXPECT_EQ(r.owner, 0);
    // Slot 0 never opens the editor.
    w.start_route = 0;
    ASSERT_TRUE(h.run("", [&] { amend_route(h.s, 1); }));
}

TEST_F(RouteScreens, TheSiteChooserMovesOnlyToSitesWithRights)
{
    int no_rights = 2;
    while (w.site[no_rights].rights[0] != 0) ++no_rights;
    RouteSiteChoice c;
    // A click on a site without rights, then Ok: still the home base.
    ASSERT_TRUE(h.run(click_on(no_rights) + "key o\n", [&] { EXPECT_EQ(select_new_route_site(h.s, 1, c), 1); }));
    EXPECT_EQ(c.route_x, w.miami_x);
    EXPECT_EQ(c.route_y, w.miami_y);
    // A click on a held site moves the cursor there; the chooser starts on the stop being edited.
    c = RouteSiteChoice{};
    c.site_x = w.miami_x;
    c.site_y = w.miami_y;
    c.temp_x = w.miami_x;
    c.temp_y = w.miami_y;
    ASSERT_TRUE(h.run(click_on(kSecondSite) + "shot chooser\nclick 220 14\n", [&] { EXPECT_EQ(select_new_route_site(h.s, 1, c), 1); }));
    EXPECT_EQ(c.route_x, w.site[kSecondSite].xpos);
    // Cancel, by key and by its bar range.
    ASSERT_TRUE(h.run("key c\n", [&] { EXPECT_EQ(select_new_route_site(h.s, 1, c), 0); }));
    ASSERT_TRUE(h.run("click 300 14\n", [&] { EXPECT_EQ(select_new_route_site(h.s, 1, c), 0); }));
    // On a site without rights Ok does nothing and the space bar cancels.
    w.site[0].rights[0] = 0;
    w.site[kSecondSite].rights[0] = 0;
    c = RouteSiteChoice{};
    ASSERT_TRUE(h.run("key n\nkey o\nkey space\n", [&] { EXPECT_EQ(select_new_route_site(h.s, 1, c), 0); }));
    EXPECT_EQ(c.route_x, 0);
}

TEST_F(RouteScreens, ViewRoutesWaitsForAKey)
{
    lay(4, {0, kSecondSite});
    ASSERT_TRUE(h.run("shot all\nkey x\n", [&] { view_routes(h.s, 1); }));
    EXPECT_EQ(h.ed.last_key, 0);
}

}  // namespace
}  // namespace vx::test
