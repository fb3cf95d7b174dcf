// The fleet desk played on the headless platform: purchase, sale, refit,
// maintenance and the fleet list, each checked in the world it changes.
#include <gtest/gtest.h>

#include <string>

#include "core/fleet.h"
#include "fleet_fixture.h"
#include "screens/buy_plane.h"
#include "screens/fleet_list.h"
#include "screens/maintenance.h"
#include "screens/refit.h"
#include "screens/sell_plane.h"

namespace vx::test {
namespace {

// ---------------------------------------------------------------- buying

TEST_F(FleetGame, BuyingWithExactlyThePriceLeavesZeroAndGoesOnToTheRefit)
{
    w.start_plane = 0;
    w.bank[0] = w.planetable[0].price;
    w.plane[1].last_service = 4;  // left by the slot's earlier aircraft
    const int32_t ledger = w.cur.exp_planebuys[0];
    // b buys; the refit dialog opens on the new aircraft: i then o; then the route dialog, left by e,
    // and the ticket prices, which close at once for an airline without routes; the purchase dialog
    // is closed after them
    ASSERT_TRUE(h.run("key b\nkey i\nkey o\nkey e\nwait 5\n", [&] { buy_plane(h.s, 1); }));
    const plane_struc& p = w.plane[1];
    EXPECT_EQ(p.owner, 1);
    EXPECT_EQ(w.bank[0], 0);
    EXPECT_EQ(w.cur.exp_planebuys[0], ledger + 10000);
    EXPECT_EQ(p.xpos, w.miami_x);
    EXPECT_EQ(p.ypos, w.miami_y);
    EXPECT_EQ(p.worth, 10000);
    EXPECT_EQ(p.year_made, 1946);
    EXPECT_EQ(p.speed, 180);
    EXPECT_EQ(p.type, 0);
    EXPECT_EQ(p.route, 0);
    EXPECT_EQ(p.place, kPlaceIdle);
    EXPECT_EQ(p.last_service, 4);
    EXPECT_EQ(w.plane_in_view, 1);
    // bought as 10/60/30, refitted free of charge to 20/50/30
    EXPECT_EQ(p.first_class, 20);
    EXPECT_EQ(p.econ_class, 50);
    EXPECT_EQ(p.cargo_class, 30);
}

TEST_F(FleetGame, BuyingTooDearDoesNothingAndTheDialogStaysOpen)
{
    w.start_plane = 1;  // the DC-4 at 160,000
    w.bank[0] = 159999;
    ASSERT_TRUE(h.run("key b\nkey c\nwait 5\n", [&] { buy_plane(h.s, 1); }));
    EXPECT_EQ(w.bank[0], 159999);
    EXPECT_EQ(owned_planes(w, 1), 1);
}

TEST_F(FleetGame, WithAllFourHundredSlotsInUseNothingIsBought)
{
    for (int slot = 1; slot < kPlaneSlots; ++slot) w.plane[slot].owner = 2;
    w.start_plane = 0;
    w.bank[0] = 1000000;
    // the message "Fleet size too big." stands for its time, then c closes the dialog
    ASSERT_TRUE(h.run("key b\nwait 200\nkey c\nwait 5\n", [&] { buy_plane(h.s, 1); }));
    EXPECT_EQ(w.bank[0], 1000000);
    EXPECT_EQ(owned_planes(w, 1), 1);
    EXPECT_EQ(w.plane_in_view, 0);
}

TEST_F(FleetGame, OnlyTypesReleasedByTheCurrentYearAreOffered)
{
    const struct {
        int year, from;
        const char* keys;
        int want;
    } cases[] = {
        {1946, 0, "key n\n", 1},        {1946, 1, "key n\n", 0},   // 1946: the types of 1936 and 1943 only
        {1946, 0, "key p\n", 1},        {1946, 1, "click 130 14\n", 0},
        {1960, 6, "key n\n", 0},        {1960, 0, "key p\n", 6},   // 1960: up to the DC-8
        {1946, 10, "", 0},              // left on an unreleased type: it opens on the next released one
        {1960, 3, "click 160 14\n", 2},  // Prev. by its word on the bar
    };
    for (const auto& c : cases) {
        SetUp();
        w.year = static_cast<int16_t>(c.year);
        w.start_plane = static_cast<int16_t>(c.from);
        ASSERT_TRUE(h.run(std::string(c.keys) + "key c\nwait 5\n", [&] { buy_plane(h.s, 1); })) << c.keys;
        EXPECT_EQ(w.start_plane, c.want) << c.year << " " << c.from << " " << c.keys;
        EXPECT_EQ(owned_planes(w, 1), 1);
    }
}

TEST_F(FleetGame, PurchaseScreenShowsTheDataSheet)
{
    w.start_plane = 0;
    ASSERT_TRUE(h.run("shot x\nkey c\nwait 5\n", [&] {
        buy_plane(h.s, 1);
    }));
    // the screen shown while it waited is gone; show it again to read it
    ASSERT_FALSE(h.run("", [&] { buy_plane(h.s, 1); }));
    EXPECT_TRUE(text_at(h, "DC-3", 191, 150, false));
    EXPECT_TRUE(text_at(h, "Cruising Speed:", 191, 157, false));
    EXPECT_TRUE(text_at(h, "180", 283, 157, false));
    EXPECT_TRUE(text_at(h, "21", 305, 164, false));
    EXPECT_TRUE(text_at(h, "1000", 227, 171, false));
    EXPECT_TRUE(text_at(h, "1936", 263, 178, false));
    EXPECT_TRUE(text_at(h, "10000", 227, 185, false));
    EXPECT_TRUE(text_at(h, "100000", 227, 192, false));
}

// ---------------------------------------------------------------- selling

TEST_F(FleetGame, SellingInTheYearOfPurchaseFetchesNinetySixPercent)
{
    for (const char* answer : {"key y\n", "click 230 86\n"}) {
        SetUp();
        own(7);
        w.plane_in_view = 7;
        const int32_t bank = w.bank[0];
        ASSERT_TRUE(h.run(std::string(answer) + "wait 5\n", [&] { sell_plane(h.s, 1); })) << answer;
        EXPECT_EQ(w.bank[0], bank + 9600) << answer;
        EXPECT_EQ(w.cur.inc_planesales[0], 9600);
        EXPECT_EQ(w.plane[7].owner, 0);
        EXPECT_EQ(w.plane_in_view, 0);  // on to the next aircraft, wrapping round
        EXPECT_EQ(w.planeinview[0], 0);
    }
}

TEST_F(FleetGame, SellingAfterTwentyFourYearsFetchesWorthModuloTwentyFive)
{
    w.year = 1970;
    own(7, 0, 1946, 10012);
    w.plane_in_view = 7;
    const int32_t bank = w.bank[0];
    ASSERT_TRUE(h.run("shot x\nkey y\nwait 5\n", [&] { sell_plane(h.s, 1); }));
    EXPECT_EQ(w.bank[0], bank + 12);
}

TEST_F(FleetGame, AnyOtherAnswerKeepsTheAircraftAndTheLastOneIsNotForSale)
{
    own(7);
    w.plane_in_view = 7;
    const int32_t bank = w.bank[0];
    ASSERT_TRUE(h.run("key n\nwait 5\n", [&] { sell_plane(h.s, 1); }));
    ASSERT_TRUE(h.run("click 100 150\nwait 5\n", [&] { sell_plane(h.s, 1); }));
    EXPECT_EQ(w.plane[7].owner, 1);
    EXPECT_EQ(w.bank[0], bank);

    // with its only aircraft the airline is not even asked: the y finds no box
    w.plane[7].owner = 0;
    w.plane_in_view = 0;
    ASSERT_TRUE(h.run("wait 1\n", [&] { sell_plane(h.s, 1); }));
    EXPECT_EQ(w.plane[0].owner, 1);
    EXPECT_EQ(w.bank[0], bank);
}

// ---------------------------------------------------------------- refit

TEST_F(FleetGame, RefitFromTheMainScreenIn1980CostsTwiceThirtyFiveThousandAndGroundsTheAircraft)
{
    const struct {
        int32_t bank, after;
    } cases[] = {{100000, 30000}, {35000, 35000}};
    for (const auto& c : cases) {
        SetUp();
        w.year = 1980;
        plane_struc& p = w.plane[0];
        p.first_class = 10;
        p.econ_class = 60;
        p.cargo_class = 30;
        p.place = kPlaceIdle;
        w.bank[0] = c.bank;
        ASSERT_TRUE(h.run("key i\nkey o\nwait 5\n", [&] { refit_from_main_screen(h.s, 1); }));
        EXPECT_EQ(p.first_class, 20);
        EXPECT_EQ(p.econ_class, 50);
        EXPECT_EQ(w.bank[0], c.after) << c.bank;
        EXPECT_EQ(p.place, kPlaceInService);
    }
}

TEST_F(FleetGame, RefitButtonsAndBarWordsByClick)
{
    plane_struc& p = w.plane[0];
    p.first_class = 10;
    p.econ_class = 60;
    p.cargo_class = 30;
    // Inc 1st (left button, upper half), Sub cargo (right button, lower half), More 2nd on the bar, Ok on the bar
    ASSERT_TRUE(h.run("click 270 100\nclick 300 118\nclick 130 14\nclick 300 14\nwait 5\n",
                      [&] { refit_plane(h.s, 1); }));
    EXPECT_EQ(p.first_class, 30);  // 20/50/30, then 30/50/20, then 30/60/10
    EXPECT_EQ(p.econ_class, 60);
    EXPECT_EQ(p.cargo_class, 10);
    EXPECT_EQ(w.bank[0], 100000);  // the dialog itself never charges
}

TEST_F(FleetGame, RefitScreenShowsTheSplitAndOneBayPerTenPoints)
{
    plane_struc& p = w.plane[0];
    p.first_class = 10;
    p.econ_class = 60;
    p.cargo_class = 30;
    ASSERT_FALSE(h.run("", [&] { refit_plane(h.s, 1); }));
    EXPECT_TRUE(text_at(h, "First:", 68, 25, false));
    EXPECT_TRUE(text_at(h, "10", 104, 25, false));
    EXPECT_TRUE(text_at(h, "60", 164, 25, false));
    EXPECT_TRUE(text_at(h, "30", 230, 25, false));
    // bays: one of first class at x 84, six of economy, three of cargo (frames 58, 56, 54 above)
    const auto sheet = h.s.assets.vlxpanel_ega.bytes();
    auto bay_is = [&](int bay, int frame) {
        for (int row = 0; row < 16; ++row)
            for (int col = 0; col < 16; ++col) {
                const auto px = sheet_pixel(sheet, 16, frame, col, row);
                if (px && h.shown(84 + 16 * bay - 8 + col, 97 - 8 + row) != *px) return false;
            }
        return true;
    };
    EXPECT_TRUE(bay_is(0, 58));
    for (int b = 1; b < 7; ++b) EXPECT_TRUE(bay_is(b, 56)) << b;
    for (int b = 7; b < 10; ++b) EXPECT_TRUE(bay_is(b, 54)) << b;
}

// ---------------------------------------------------------------- maintenance

TEST_F(FleetGame, MaintenanceKeysAndClicks)
{
    blank_picture_if_missing(h, "repair.squ");
    const struct {
        int16_t level;
        const char* input;
        int16_t after;
    } cases[] = {
        {100, "key i\nkey e\n", 100},
        {100, "key i\nkey d\nkey f\n", 99},
        {1, "key d\nenter\n", 1},
        {40, "key h\nkey g\n", 90},
        {40, "key m\nkey j\n", 55},
        {40, "key l\nkey k\n", 20},
        {40, "click 270 14\nclick 100 100\n", 20},   // Low on the bar, then a click off it closes
        {40, "click 200 14\nclick 300 14\n", 90},    // High, then Ok
        {40, "click 10 14\nclick 160 14\nclick 160 14\nclick 300 190\n", 39},  // Inc., Dec., Dec.
    };
    for (const auto& c : cases) {
        SetUp();
        blank_picture_if_missing(h, "repair.squ");
        w.maintain[0] = c.level;
        ASSERT_TRUE(h.run(std::string(c.input) + "wait 5\n", [&] { set_maintenance_level(h.s, 1); })) << c.input;
        EXPECT_EQ(w.maintain[0], c.after) << c.input;
    }
}

TEST_F(FleetGame, MaintenancePanelShowsCostsRatingLevelAndBreakdowns)
{
    blank_picture_if_missing(h, "repair.squ");
    w.maintain[0] = 55;
    w.rel_failure[0] = 3;
    ASSERT_FALSE(h.run("", [&] { set_maintenance_level(h.s, 1); }));
    EXPECT_TRUE(text_at(h, "High (66+):", 30, 151, false));
    EXPECT_TRUE(text_at(h, "10000", 120, 151, false));
    EXPECT_TRUE(text_at(h, "4000", 120, 158, false));
    EXPECT_TRUE(text_at(h, "1000", 120, 165, false));
    EXPECT_TRUE(text_at(h, "Medium", 84, 172, false));
    EXPECT_TRUE(text_at(h, "55", 120, 179, false));
    EXPECT_TRUE(text_at(h, "3", 156, 186, false));
}

// ---------------------------------------------------------------- the fleet list

struct FleetOf23 : FleetGame {
    void SetUp() override
    {
        FleetGame::SetUp();
        // slot 0 and 22 more spread over the slots: 0, 5, 10, ... 110
        for (int k = 1; k < 23; ++k) own(5 * k);
    }
    static int slot_of(int k) { return 5 * k; }  // the k-th aircraft of the airline
    static std::string row_click(int row) { return "click 100 " + std::to_string(33 + 7 * row + 3) + "\n"; }
};

TEST_F(FleetOf23, PagesOfTwentyThenTheRestThenAnEmptyPageThenTheFirstAgain)
{
    const std::string row0 = row_click(0), row1 = row_click(1), row2 = row_click(2), empty = row_click(10);
    const struct {
        std::string input;
        int picked;  // the aircraft (0 ... 22) the last click picks, -1 when it picks none
    } cases[] = {
        {row1, 1},                                  // page 1: the first 20
        {"key m\n" + row1, 21},                     // page 2: the other three
        {"click 265 14\n" + row2, 22},              // More by its word
        {"key m\nkey m\nkey m\n" + row1, 1},       // and then the first 20 again
        {"key m\n" + empty + row0 + row1, 1},       // an empty row acts as More: empty page, then page 1
        {"click 100 174\n" + row0, 20},             // below the twentieth row: More
        {"key m\nkey m\n" + row1, -1},             // page 3 is empty: the click is More again (last:
                                                   // the list stays open until the window closes)
    };
    for (const auto& c : cases) {
        SetUp();
        w.plane_in_view = 0;
        const bool returned = h.run(c.input + "wait 5\n", [&] { list_planes(h.s, 1); });
        if (c.picked < 0) {
            EXPECT_FALSE(returned) << c.input;  // still open, on the next page
            EXPECT_EQ(w.plane_in_view, 0) << c.input;
            continue;
        }
        EXPECT_TRUE(returned) << c.input;
        EXPECT_EQ(w.plane_in_view, slot_of(c.picked)) << c.input;
    }
}

TEST_F(FleetOf23, AnyOtherKeyOrClickClosesAndRowsShowTheAircraft)
{
    ASSERT_TRUE(h.run("key o\nwait 5\n", [&] { list_planes(h.s, 1); }));
    ASSERT_TRUE(h.run("click 100 190\nwait 5\n", [&] { list_planes(h.s, 1); }));
    EXPECT_EQ(w.plane_in_view, 0);
    w.year = 1950;
    w.plane[5].last_service = 7;
    ASSERT_FALSE(h.run("", [&] { list_planes(h.s, 1); }));
    EXPECT_TRUE(text_at(h, "Flight Type", 24, 21, true));
    EXPECT_TRUE(text_at(h, "VX", 24, 37, true));
    EXPECT_TRUE(text_at(h, "5", 42, 37, true));
    EXPECT_TRUE(text_at(h, "DC-3", 66, 37, true));
    EXPECT_TRUE(text_at(h, "180", 144, 37, true));
    EXPECT_TRUE(text_at(h, "21", 180, 37, true));
    EXPECT_TRUE(text_at(h, "1000", 216, 37, true));
    EXPECT_TRUE(text_at(h, "4", 252, 37, true));
    EXPECT_TRUE(text_at(h, "7", 276, 37, true));
    EXPECT_TRUE(text_at(h, "Click", 24, 191, true));
}

}  // namespace
}  // namespace vx::test
