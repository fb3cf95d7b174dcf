// The Routes and Planes menu entries of the route desk, the negotiator, the
// fares and the site trade, and the year end's route overview.
#include <gtest/gtest.h>

#include "harness.h"
#include "kit/menus.h"
#include "world/frontend.h"

namespace vx::test {
namespace {

// Pixel of the decoded world map.
uint8_t map_pixel(const Assets& a, int x, int y)
{
    const size_t byte = static_cast<size_t>(y * 40 + x / 8);
    const int bit = 7 - x % 8;
    uint8_t c = 0;
    for (int p = 0; p < 4; ++p) c |= static_cast<uint8_t>(((a.grass_raw[p * 8000 + byte] >> bit) & 1) << p);
    return c;
}

int routes_of(const World& w, int airline)
{
    int n = 0;
    for (const route_struc& r : w.route) n += r.owner == airline;
    return n;
}

TEST(RouteMenus, PlanesAlterRouteOpensTheRouteDesk)
{
    Harness h;
    // Planes, Alter Route, Make, the editor's Ok, the desk's Exit: a new, empty route of airline 1.
    EXPECT_EQ(h.play("key 3\nenter\nenter\nenter\nkey space\nkey p\nkey a\nkey m\nkey o\nkey e\n"), 0);
    EXPECT_EQ(routes_of(h.w, 1), 1);
    EXPECT_EQ(h.s.screenmode, kModePlanes);  // the menu stays open after its item
    const route_struc& r = h.w.route[h.w.start_route];
    EXPECT_EQ(r.owner, 1);
    EXPECT_EQ(r.stop[0], RouteStop{});
}

TEST(RouteMenus, ClickedEntriesOpenTheirDialogs)
{
    Harness h;
    // Routes by a click on its title, Negotiate New Site by a click on its row, Next, Acquire, Yes.
    EXPECT_EQ(h.play("key 3\nenter\nenter\nenter\nkey space\nclick 110 14\nclick 120 26\nkey n\nkey a\nkey y\n"), 0);
    EXPECT_EQ(h.w.site[1].rights[0], 2);
    EXPECT_EQ(h.w.site_purchase[0], 1);
}

TEST(RouteMenus, TheNegotiatorIsBusyAfterOneNegotiationAMonth)
{
    Harness h;
    // The second "n" shows the busy message instead of the negotiator, whose "n" would move on.
    EXPECT_EQ(h.play("key 3\nenter\nenter\nenter\nkey space\nkey r\nkey n\nkey n\nkey a\nkey y\nkey n\nwait 200\nkey n\nkey a\nkey y\n"), 0);
    int negotiating = 0;
    for (const site_struc& s : h.w.site) negotiating += s.rights[0] >= 2;
    EXPECT_EQ(negotiating, 1);
}

TEST(RouteMenus, SiteTradeDoesNothingForAComputerAirline)
{
    Harness h;
    // Airline 2 in view: Site Trade does not open, so "1" and "2" are not list rows.
    EXPECT_EQ(h.play("key 3\nenter\nenter\nenter\nkey space\nkey 2\nkey r\nkey s\nkey 2\nkey space\n"), 0);
    EXPECT_EQ(h.w.player, 2);
    EXPECT_EQ(h.s.screenmode, kModeMap);
}

TEST(RouteMenus, TheYearEndOverviewWaitsForAKey)
{
    Harness h;
    h.prepare();
    h.w.route[3].owner = 1;
    h.w.route[3].stop[0] = RouteStop{h.w.miami_x, h.w.miami_y};
    h.w.route[3].stop[1] = RouteStop{static_cast<int16_t>(h.w.miami_x + 40), h.w.miami_y};
    load_himap(*h.s.gfx);  // what the statements before it leave in the picture buffer
    ASSERT_TRUE(h.run("shot yearend\nkey x\n", [&] { frontend_of(h.w).view_routes(h.w, 1); }));
    // The plain map again, with the route's line along its leg and nothing drawn where no route runs.
    for (int x = h.w.miami_x + 10; x <= h.w.miami_x + 30; x += 5)
        EXPECT_NE(h.shown(x, h.w.miami_y), map_pixel(h.s.assets, x, h.w.miami_y)) << x;
    EXPECT_EQ(h.shown(200, 120), map_pixel(h.s.assets, 200, 120));
}

}  // namespace
}  // namespace vx::test
