// The cargo and income reports on the headless platform, and the fleet desk
// reached from the main screen's menus as a player reaches it.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "core/circuit.h"
#include "core/fleet.h"
#include "fleet_fixture.h"
#include "screens/cargo_reports.h"
#include "screens/income_reports.h"

namespace vx::test {
namespace {

std::string number(long v) { return std::to_string(v); }

TEST(CargoDemand, VeryHighFromTenUnitsPerSizeStepAndYear)
{
    World w;
    const struct {
        int year, rating, units;
        bool very_high;
    } cases[] = {
        {1946, kRatingSmall, 9, false},   {1946, kRatingSmall, 10, true},   {1946, kRatingMedium, 19, false},
        {1946, kRatingMedium, 20, true},  {1946, kRatingLarge, 39, false},  {1946, kRatingLarge, 40, true},
        {1985, kRatingSmall, 399, false}, {1985, kRatingSmall, 400, true},  {1985, kRatingLarge, 1599, false},
        {1985, kRatingLarge, 1600, true},
    };
    for (const auto& c : cases) {
        w.year = static_cast<int16_t>(c.year);
        site_struc s;
        s.rating = static_cast<int8_t>(c.rating);
        s.cargo_units = static_cast<int16_t>(c.units);
        EXPECT_EQ(very_high_cargo_demand(w, s), c.very_high) << c.year << " " << c.rating << " " << c.units;
    }
}

TEST_F(FleetGame, DemandMapMarksEverySiteWithCargoByItsDemand)
{
    dot_sheet(h.s.assets.dots_ega);  // each frame one pixel at its centre, colour 1 + frame
    w.year = 1946;
    for (site_struc& s : w.site) s.cargo_units = 0;
    w.site[3].rating = kRatingSmall;
    w.site[3].cargo_units = 10;  // very high
    w.site[9].rating = kRatingLarge;
    w.site[9].cargo_units = 39;  // high
    w.site[9].rights = {0, 2, 0, 0};  // another airline's interests are shown too
    ASSERT_FALSE(h.run("", [&] { report_cargo_demand(h.s); }));
    EXPECT_EQ(h.shown(w.site[3].xpos, w.site[3].ypos), 1);
    EXPECT_EQ(h.shown(w.site[9].xpos, w.site[9].ypos), 5);
    EXPECT_EQ(h.shown(6, 173), 5);  // the legend's markers
    EXPECT_EQ(h.shown(6, 180), 1);
    // the legend in black, readable on the sea and on the polar ice below it
    EXPECT_TRUE(text_at(h, "= High Demand", 20, 175, true));
    EXPECT_TRUE(text_at(h, "= Very High Demand", 20, 182, true));
}

struct CargoOffice : FleetGame {
    void SetUp() override
    {
        FleetGame::SetUp();
        blank_picture_if_missing(h, "cargoff2.squ");
        blank_picture_if_missing(h, "cargoff2.ega", 30720);
        for (site_struc& s : w.site) {
            s.cargo_units = 0;
            s.rights = {0, 0, 0, 0};
        }
        // nine sites with cargo where airline 1 holds rights, one where it does not
        for (int k = 0; k < 9; ++k) {
            w.site[10 * k + 5].cargo_units = static_cast<int16_t>(k + 1);
            w.site[10 * k + 5].rights[0] = 1;
        }
        w.site[2].cargo_units = 50;
        w.site[2].rights[1] = 1;
        w.site[5].rights[3] = 1;  // shared with airline 4
    }
    std::string name(int site) const
    {
        char n[sizeof w.site[0].name + 1] = {};
        for (size_t i = 0; i < w.site[site].name.size() && w.site[site].name[i] != 0; ++i) n[i] = w.site[site].name[i];
        return n;
    }
};

TEST_F(CargoOffice, JobsInPagesOfSevenAtTheAirlinesSites)
{
    ASSERT_FALSE(h.run("", [&] { report_cargo(h.s, 1); }));
    EXPECT_TRUE(text_at(h, "Site", 30, 144, false));
    EXPECT_TRUE(text_at(h, name(5), 30, 151, false));
    EXPECT_TRUE(text_at(h, "1", 120, 151, false));
    EXPECT_TRUE(text_at(h, "VX", 186, 151, false));
    EXPECT_TRUE(text_at(h, "GT", 258, 151, false));
    EXPECT_TRUE(text_at(h, name(65), 30, 151 + 6 * 7, false));
}

// The office animation restores the backdrop at every step: it must hold the
// page's box and rows, or the first step would wipe the list off the screen.
TEST_F(CargoOffice, EachPageIsTheBackdropTheAnimationRestores)
{
    ASSERT_FALSE(h.run("key m\n", [&] { report_cargo(h.s, 1); }));
    int differ = 0;
    for (int y = 120; y < 200; ++y)
        for (int x = 0; x < 320; ++x) differ += get_pixel(h.ed, kPage3Offset, x, y) != h.shown(x, y);
    EXPECT_EQ(differ, 0);
    EXPECT_TRUE(text_at(h, name(75), 30, 151, false));
}

// The clerk's scene runs during the wait: 23 steps from its first pose, then
// it stands (its pose counter has gone round the twelve poses to the last).
TEST_F(CargoOffice, TheClerksSceneRunsItsTwentyThreeStepsAndStops)
{
    h.s.scene.ufo = 5;
    h.s.scene.animation_timer = 0;
    ASSERT_TRUE(h.run("wait 200\nkey o\nwait 5\n", [&] { report_cargo(h.s, 1); }));
    EXPECT_EQ(h.s.scene.animation_timer, 0);
    EXPECT_EQ(h.s.scene.ufo, 23 % 12);
    EXPECT_EQ(h.s.animation, 0);
}

TEST_F(CargoOffice, MoreShowsTheNextSites)
{
    ASSERT_FALSE(h.run("key m\n", [&] { report_cargo(h.s, 1); }));
    EXPECT_TRUE(text_at(h, name(75), 30, 151, false));
    EXPECT_TRUE(text_at(h, name(85), 30, 158, false));
}

TEST_F(CargoOffice, AfterTheEmptyPageTheFirstSitesAgain)
{
    ASSERT_FALSE(h.run("key m\nkey m\nkey m\n", [&] { report_cargo(h.s, 1); }));
    EXPECT_TRUE(text_at(h, name(5), 30, 151, false));
}

TEST_F(CargoOffice, MoreByItsWord)
{
    ASSERT_FALSE(h.run("click 250 137\n", [&] { report_cargo(h.s, 1); }));
    EXPECT_TRUE(text_at(h, name(75), 30, 151, false));
}

TEST_F(CargoOffice, AnyOtherKeyCloses)
{
    ASSERT_TRUE(h.run("key o\nwait 5\n", [&] { report_cargo(h.s, 1); }));
    ASSERT_TRUE(h.run("click 100 20\nwait 5\n", [&] { report_cargo(h.s, 1); }));
}

// A route for airline 1 flown by slot `slot`, through the given sites.
void give_route(World& w, int slot, int route, std::initializer_list<int> sites, int16_t fare)
{
    route_struc& r = w.route[route];
    r = route_struc{};
    r.owner = 1;
    int k = 0;
    for (int s : sites) {
        r.stop[k] = {w.site[s].xpos, w.site[s].ypos};
        r.price1[k] = fare;
        r.price2[k] = fare;
        r.pricec[k] = fare;
        ++k;
    }
    w.plane[slot].route = static_cast<int16_t>(route + 1);
    w.plane[slot].place = kPlaceIdle;
}

TEST_F(FleetGame, PlaneIncomeShowsTheProjectedCircuitAndMarksARowThatDoesNotPay)
{
    w.year = 1950;
    own(3);
    own(6);
    give_route(w, 0, 0, {1, 40}, 300);
    give_route(w, 3, 1, {7, 7}, 0);  // the same site twice and no fares: no cost, no income
    w.plane[6].place = kPlaceInService;
    // what the report will find: the same projections, in the same order, on a copy of the world
    auto copy = std::make_unique<World>(w);
    const CircuitTotals first = project_circuit(*copy, 0);
    const CircuitTotals second = project_circuit(*copy, 3);
    ASSERT_EQ(second.income, 0);
    ASSERT_EQ(second.cost, 0);

    ASSERT_FALSE(h.run("", [&] { show_plane_income(h.s, 1, 0); }));
    const int y0 = 30, y1 = 37, y2 = 44;
    EXPECT_TRUE(text_at(h, "  Flight Type     Speed", 12, 21, true));
    EXPECT_TRUE(text_at(h, number(first.income), 210, y0, true));
    EXPECT_TRUE(text_at(h, number(first.cost), 252, y0, true));
    EXPECT_TRUE(text_at(h, number(first.fullness / 2), 282, y0, true));  // under "%Full"
    EXPECT_TRUE(text_at(h, "*", 18, y1, true));  // cost equal to income
    EXPECT_TRUE(text_at(h, "*", 311, y1, true));
    EXPECT_TRUE(text_at(h, "In Service", 210, y2, true));
    EXPECT_EQ(w.rng.state, copy->rng.state);
    EXPECT_EQ(w.plane[0].xpos, copy->plane[0].xpos);
    EXPECT_TRUE(text_at(h, "* indicates", 30, 191, true));
}

TEST_F(FleetGame, ServiceIncomeSplitsTheIncomeByTheCabin)
{
    w.year = 1950;
    w.plane[0].first_class = 20;
    w.plane[0].econ_class = 50;
    w.plane[0].cargo_class = 30;
    give_route(w, 0, 0, {1, 40, 60}, 300);
    auto copy = std::make_unique<World>(w);
    const CircuitTotals t = project_circuit(*copy, 0);
    ASSERT_FALSE(h.run("", [&] { show_plane_income(h.s, 1, 1); }));
    EXPECT_TRUE(text_at(h, number(static_cast<long>(t.income) * 20 / 100), 120, 30, true));
    EXPECT_TRUE(text_at(h, number(static_cast<long>(t.income) * 50 / 100), 168, 30, true));
    EXPECT_TRUE(text_at(h, number(static_cast<long>(t.income) * 30 / 100), 216, 30, true));
    EXPECT_TRUE(text_at(h, number(t.cost), 264, 30, true));
}

TEST_F(FleetGame, CargoIncomeShowsCapacityAndNoCapacity)
{
    w.year = 1975;
    own(3, 15);  // the 380-seat DC-10, all cargo
    w.plane[3].first_class = 0;
    w.plane[3].econ_class = 0;
    w.plane[3].cargo_class = 100;
    w.plane[0].cargo_class = 0;
    w.plane[0].econ_class = 100;
    w.plane[0].first_class = 0;
    give_route(w, 3, 0, {1, 40}, 300);
    auto copy = std::make_unique<World>(w);
    const CircuitTotals t = project_circuit(*copy, 3);
    ASSERT_FALSE(h.run("", [&] { show_cargo_income(h.s, 1); }));
    EXPECT_TRUE(text_at(h, "No Capacity", 210, 30, true));
    EXPECT_TRUE(text_at(h, "380", 180, 37, true));
    EXPECT_TRUE(text_at(h, number(t.cargo_income), 210, 37, true));
    EXPECT_TRUE(text_at(h, number(t.cost), 252, 37, true));
    EXPECT_TRUE(text_at(h, number(t.cargo_size), 282, 37, true));
}

TEST_F(FleetGame, IncomeReportsPickARowLikeTheFleetList)
{
    own(3);
    ASSERT_TRUE(h.run("click 100 40\nwait 5\n", [&] { show_plane_income(h.s, 1, 0); }));
    EXPECT_EQ(w.plane_in_view, 3);
    ASSERT_TRUE(h.run("click 100 36\nwait 5\n", [&] { show_cargo_income(h.s, 1); }));
    EXPECT_EQ(w.plane_in_view, 0);
    ASSERT_TRUE(h.run("key x\nwait 5\n", [&] { show_plane_income(h.s, 1, 1); }));
}

// From the title, as a new player: buy a second aircraft, refit it, find it in
// the fleet list and the income report, and sell it again.
TEST(FleetFromTheMenus, BuyRefitListReportAndSellASecondAircraft)
{
    Harness h;
    const std::string input =
        "key 3\nenter\nenter\nenter\nkey space\n"
        "key p\nkey b\nkey b\n"   // Planes, Buy: the DC-3 for 10,000
        "key s\nkey o\n"          // refit: one more first-class bay from cargo, Ok
        "key e\n"                  // the route dialog, left; no route, so no ticket prices
        "key p\nkey l\n"          // Planes, List: the new aircraft is the second row
        "click 100 40\n"
        "key space\nkey f\nkey p\nkey o\n"  // Finances, Plane Income, closed again
        "key space\nkey p\nkey s\nkey y\n"  // Planes, Sell, yes
        "wait 5\n";
    h.play(input);
    World& w = h.w;
    int owned = 0, sold_slot = -1;
    for (int slot = 0; slot < kPlaneSlots; ++slot) {
        owned += w.plane[slot].owner == 1;
        if (w.plane[slot].owner == 0 && w.plane[slot].worth == 10000 && w.plane[slot].first_class == 20) sold_slot = slot;
    }
    EXPECT_EQ(owned, 1);
    ASSERT_GE(sold_slot, 0);
    EXPECT_EQ(w.plane[sold_slot].cargo_class, 20);  // the refit had stood
    EXPECT_EQ(w.cur.exp_planebuys[0], 10000);
    EXPECT_EQ(w.cur.inc_planesales[0], 9600);
    EXPECT_EQ(w.bank[0], 100000 - 10000 + 9600);
}

}  // namespace
}  // namespace vx::test
