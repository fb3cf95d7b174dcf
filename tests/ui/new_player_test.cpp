// The first steps of a new player, played through the whole program as the
// README tells them: negotiate a second site, wait for the rights, lay a route
// from the home base, assign the first aircraft, set its fares and let it fly.
#include <gtest/gtest.h>

#include "harness.h"

namespace vx::test {
namespace {

constexpr const char* kFirstRoute = R"(# start a game, pass the introduction and close the game menu
key 3
enter
enter
enter
key space
# Routes, Negotiate New Site: the next site after the home base, Acquire, Yes
key r
key n
key n
key a
key y
# close the menu and let the clock run into the next month (the rights' notice ends by itself)
key space
wait 12000
# Routes, Alter Route: Make, stop 1 the home base, stop 2 the next site with rights, Ok, Assign
key r
key a
key m
key 1
key o
key 2
key n
key o
key o
key a
# Ticket Price: first class, economy and cargo of both legs, then Ok
key t
key 1
key 5
key 0
enter
key 1
key 2
key 0
enter
key 9
key 0
enter
key 1
key 5
key 0
enter
key 1
key 2
key 0
enter
key 9
key 0
key o
# close the menu and watch the aircraft fly
key space
wait 8000
shot earning
)";

TEST(NewPlayer, NegotiatesLaysARouteSetsFaresAndEarns)
{
    Harness h;
    EXPECT_EQ(h.play(kFirstRoute), 0);
    const World& w = h.w;
    const site_struc& second = w.site[1];
    EXPECT_EQ(second.rights[0], 1);  // granted at the month end
    EXPECT_EQ(w.cur.exp_sites[0], w.contract_med);

    // The computer airlines have laid routes of their own meanwhile: Make took the first free slot.
    const int slot = w.plane[0].route - 1;
    ASSERT_GE(slot, 1);
    ASSERT_LT(slot, kRouteSlots);
    const route_struc& r = w.route[slot];
    ASSERT_EQ(r.owner, 1);
    EXPECT_EQ(r.stop[0], (RouteStop{w.miami_x, w.miami_y}));
    EXPECT_EQ(r.stop[1], (RouteStop{second.xpos, second.ypos}));
    EXPECT_EQ(r.price1[0], 150);
    EXPECT_EQ(r.price2[0], 120);
    EXPECT_EQ(r.pricec[0], 90);
    EXPECT_EQ(r.price1[1], 150);
    EXPECT_EQ(r.price2[1], 120);
    EXPECT_EQ(r.pricec[1], 90);

    // The aircraft has flown legs and been paid for them.
    EXPECT_GT(w.cur.inc_econ[0], 0);
    EXPECT_GT(w.cur.exp_fuel[0], 0);
    // Still November: no month-end charges yet, so the fares have brought more than the flights cost.
    EXPECT_EQ(w.month, 11);
    EXPECT_GT(w.bank[0], 100000 - w.contract_med);
}

}  // namespace
}  // namespace vx::test
