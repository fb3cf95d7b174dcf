// A new player's first fleet move, played from the title through the menus
// with the keys the README gives: rights at a second site, a second aircraft
// bought, refitted, sent on a route between the two sites with its fares, seen
// in the fleet list and in the plane income report, and sold again.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/flight.h"
#include "core/journey.h"
#include "fleet_fixture.h"

namespace vx::test {
namespace {

// The headless platform that keeps, for chosen script lines, the screen shown
// and the world as they stood just before that line was carried out.
struct WatchingPlatform : HeadlessPlatform {
    World* world = nullptr;
    std::map<size_t, Frame> frame_before;
    std::map<size_t, std::unique_ptr<World>> world_before;

    bool poll_key(KeyPress& key) override
    {
        const size_t next = script_position();
        if (auto f = frame_before.find(next); f != frame_before.end() && has_frame()) f->second = last_frame();
        if (auto w = world_before.find(next); w != world_before.end()) {
            // The aircraft records of a running game lag behind their flight plans until the
            // input wait hands back; the copy holds where they are, and prices without the cache.
            catch_up_flights(*world);
            w->second = std::make_unique<World>(*world);
            w->second->cache = nullptr;
            w->second->frontend = nullptr;
        }
        return HeadlessPlatform::poll_key(key);
    }
};

// The script, one command a line, with the lines the test looks back at named.
struct Path {
    std::string text;
    size_t lines = 0;
    std::map<std::string, size_t> at;
    Path& operator()(const std::string& line, const char* name = nullptr)
    {
        if (name) at[name] = lines;
        text += line + "\n";
        ++lines;
        return *this;
    }
};

struct FleetPath : ::testing::Test {
    WatchingPlatform platform;
    std::unique_ptr<GameShell> shell = make_shell(&platform);
    World& w = shell->w;

    void SetUp() override
    {
        shell->assets.search_dirs = {VELANTRIX_ASSETS};
        shell->seed = 7;
        platform.world = &w;
    }
    void play(const Path& path)
    {
        ScriptParse parsed = parse_script(path.text);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        ASSERT_EQ(parsed.lines.size(), path.lines);
        for (const auto& [name, line] : path.at) {
            platform.frame_before[line];
            platform.world_before[line];
        }
        platform.set_script(std::move(parsed.lines), std::filesystem::temp_directory_path().string());
        game_main(*shell);
    }
    const Frame& frame(const Path& p, const char* name) { return platform.frame_before.at(p.at.at(name)); }
    const World& world(const Path& p, const char* name)
    {
        const auto& snap = platform.world_before.at(p.at.at(name));
        EXPECT_TRUE(snap) << name;
        return *snap;
    }
    ::testing::AssertionResult text(const Frame& f, const std::string& t, int x, int y, bool black)
    {
        return text_in(f, shell->assets, t, x, y, black);
    }
};

// The fares typed into the ticket prices: first, economy and cargo of both legs.
constexpr int16_t kFirstFare = 120, kEconFare = 80, kCargoFare = 40;

TEST_F(FleetPath, SecondAircraftBoughtRoutedPricedListedReportedAndSold)
{
    Path p;
    p("key 3");                                  // the title: start
    for (size_t a = 0, b; (b = kPastIntro.find('\n', a)) != std::string::npos; a = b + 1)
        p(kPastIntro.substr(a, b - a));          // past the introduction
    p("key g")("key t")("key space")          // the game menu: Game Speed, Turbo; closed
        ("key r")("key n")                       // Routes, Negotiate New Site: the home base in view
        ("key n")("key a")("key y")              // the next site, Acquire, yes
        ("key space")("wait 700")                // the map runs until the rights are granted
        ("key space", "before buying")           // closes any notice still standing
        ("key p")("key b")                       // Planes, Buy: the DC-3
        ("key b", "purchase")                    // bought: the refit opens on it
        ("key s")("key o", "refit")              // one cargo bay to first class, Ok
        ("key m")                                // the route dialog: Make, the route editor
        ("key 1")("key o")                       // stop 1: the home base, where the chooser starts
        ("key 2")("key n")("key o")              // stop 2: the next site with rights
        ("key o", "route plan")                  // the editor closes
        ("key a");                               // Assign: the ticket prices of the new route
    for (int leg = 0; leg < 2; ++leg)
        for (int16_t fare : {kFirstFare, kEconFare, kCargoFare}) {
            for (char c : std::to_string(fare)) p(std::string("key ") + c);
            p("enter");
        }
    p("key o", "fares")                          // the ticket prices close; the Planes menu stands
        ("key l")("click 100 45", "list")        // List: the pointer on the second row picks it
        ("key space")("key f")                   // the menu closes; Finances
        ("key p", "before report")("key o", "report")  // Plane Income, closed again
        ("key space")("key p")("key s")          // Planes, Sell
        ("key y", "sale")("wait 5", "after sale");
    play(p);

    // the negotiation: rights at the home base and at one more site
    const World& before = world(p, "before buying");
    const int home = 0;
    int second = -1, held = 0;
    for (int k = 0; k < kSites; ++k)
        if (before.site[k].rights[0] == 1) {
            ++held;
            if (k != home) second = k;
        }
    ASSERT_EQ(held, 2);
    ASSERT_GT(second, 0);
    ASSERT_EQ(before.site[home].xpos, before.miami_x);
    const int32_t bank_before = before.bank[0];

    // the purchase dialog: the DC-3's data sheet with the airline's funds
    EXPECT_TRUE(text(frame(p, "purchase"), "DC-3", 191, 150, false));
    EXPECT_TRUE(text(frame(p, "purchase"), "Cruising Speed:", 191, 157, false));
    EXPECT_TRUE(text(frame(p, "purchase"), std::to_string(bank_before), 227, 192, false));

    // the refit of the new aircraft, free of charge
    EXPECT_TRUE(text(frame(p, "refit"), "20", 104, 25, false));
    EXPECT_TRUE(text(frame(p, "refit"), "60", 164, 25, false));
    EXPECT_TRUE(text(frame(p, "refit"), "20", 230, 25, false));

    // the new aircraft as the list finds it: its route and fares set in the same go
    const World& listed = world(p, "list");
    const int slot = listed.plane_in_view;
    ASSERT_NE(slot, 0);
    const plane_struc& plane = listed.plane[slot];
    EXPECT_EQ(plane.owner, 1);
    EXPECT_EQ(plane.type, 0);
    EXPECT_EQ(plane.worth, 10000);
    EXPECT_EQ(plane.first_class, 20);
    EXPECT_EQ(plane.econ_class, 60);
    EXPECT_EQ(plane.cargo_class, 20);
    EXPECT_EQ(listed.bank[0], bank_before - 10000);
    EXPECT_EQ(listed.cur.exp_planebuys[0], before.cur.exp_planebuys[0] + 10000);
    ASSERT_GE(plane.route, 1);
    const route_struc& r = listed.route[plane.route - 1];
    EXPECT_EQ(r.owner, 1);
    EXPECT_EQ(r.service, 0);
    EXPECT_EQ(r.stop[0].xpos, listed.site[home].xpos);
    EXPECT_EQ(r.stop[0].ypos, listed.site[home].ypos);
    EXPECT_EQ(r.stop[1].xpos, listed.site[second].xpos);
    EXPECT_EQ(r.stop[1].ypos, listed.site[second].ypos);
    EXPECT_EQ(r.stop[2].xpos, 0);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(r.price1[k], kFirstFare) << k;
        EXPECT_EQ(r.price2[k], kEconFare) << k;
        EXPECT_EQ(r.pricec[k], kCargoFare) << k;
    }

    // the fleet list: the original aircraft, then the new one
    const Frame& list = frame(p, "list");
    EXPECT_TRUE(text(list, "Flight Type", 24, 21, true));
    EXPECT_TRUE(text(list, "VX", 24, 37, true));
    EXPECT_TRUE(text(list, std::to_string(slot), 42, 37, true));
    EXPECT_TRUE(text(list, "DC-3", 66, 37, true));
    EXPECT_TRUE(text(list, "180", 144, 37, true));
    EXPECT_TRUE(text(list, "21", 180, 37, true));

    // the plane income report: one circuit home -> second site -> home, priced
    // leg by leg by the journey value without booking, on the world as it stood
    auto priced = std::make_unique<World>(world(p, "before report"));
    ASSERT_EQ(priced->plane_in_view, slot);
    plane_struc& q = priced->plane[slot];
    priced->count = static_cast<int16_t>(slot);
    q.xpos = r.stop[0].xpos;
    q.ypos = r.stop[0].ypos;
    int64_t income = 0, cost = 0, full = 0;
    for (int leg = 0; leg < 2; ++leg) {
        const RouteStop to = r.stop[leg == 0 ? 1 : 0];
        priced->old_dest_code = static_cast<uint8_t>(leg);
        set_journey_value(*priced, slot, to.xpos, to.ypos, 0);
        income += static_cast<int64_t>(priced->w_income) * priced->w_fullness / 100;
        cost += priced->w_cost;
        full += priced->w_fullness;
        q.xpos = to.xpos;
        q.ypos = to.ypos;
    }
    ASSERT_GT(income, 0);  // the fares were typed: the circuit earns
    ASSERT_GT(cost, 0);
    const Frame& report = frame(p, "report");
    EXPECT_TRUE(text(report, "  Flight Type     Speed Ft-Ec-Cg Income Cost", 12, 21, true));
    EXPECT_TRUE(text(report, std::to_string(slot), 42, 37, true));
    EXPECT_TRUE(text(report, "180", 120, 37, true));
    EXPECT_TRUE(text(report, "20", 156, 37, true));
    EXPECT_TRUE(text(report, "60", 174, 37, true));
    EXPECT_TRUE(text(report, "20", 192, 37, true));
    EXPECT_TRUE(text(report, std::to_string(income), 210, 37, true));
    EXPECT_TRUE(text(report, std::to_string(cost), 252, 37, true));
    EXPECT_TRUE(text(report, std::to_string(full / 2), 282, 37, true));  // under "%Full"
    // the report put the aircraft back where it stood
    EXPECT_EQ(world(p, "report").plane[slot].xpos, world(p, "before report").plane[slot].xpos);
    EXPECT_EQ(world(p, "report").plane[slot].ypos, world(p, "before report").plane[slot].ypos);

    // the sale: 96 % of the price in the year of purchase, the box showing it
    EXPECT_TRUE(text(frame(p, "sale"), "9600", 232, 93, false));
    const World& sold = world(p, "after sale");
    EXPECT_EQ(sold.plane[slot].owner, 0);
    EXPECT_EQ(sold.bank[0], world(p, "sale").bank[0] + 9600);
    EXPECT_EQ(sold.cur.inc_planesales[0], before.cur.inc_planesales[0] + 9600);
    int owned = 0;
    for (const plane_struc& pl : sold.plane) owned += pl.owner == 1;
    EXPECT_EQ(owned, 1);
    EXPECT_NE(sold.plane_in_view, slot);
    EXPECT_EQ(sold.plane[sold.plane_in_view].owner, 1);
}

}  // namespace
}  // namespace vx::test
