/*
 * Builds the starting state of a world, looks up sites by map position and applies the new-game
 * options. init_world wipes the world, loads the built-in plane and site tables and then calls
 * setup_game. That resets the date, the airlines, the routes and the aircraft, and calls
 * setup_game2 partway for slogans, shareholdings, plane prices and ledgers. setup_game on its own
 * leaves site names, positions and ratings as they are, so the tables must have been loaded before
 * it runs.
 */
#include "core/new_game.h"

#include <algorithm>
#include <cstring>

#include "world/frontend.h"
#include "world/site_index.h"
#include "world/tables.h"

namespace vx {

namespace {

constexpr const char* kStartSlogans[kAirlines] = {
    "  SIMPLY THE BEST   ",
    "  SERVICE ASSURED   ",
    "  YOUR BEST FRIEND  ",
    "  GET THERE TODAY   ",
};

template <size_t N>
void copy_name(std::array<char, N>& field, const char* text)
{
    field.fill(0);
    // Text longer than N - 1 is cut, so the last byte stays 0 from the fill and the field always
    // ends as a C string.
    const size_t length = std::min(std::strlen(text), N - 1);
    std::memcpy(field.data(), text, length);
}

void clear_ledgers(Ledgers& l) { l = Ledgers{}; }

}  // namespace


void revert_plane(World& w)
{
    // Restores the release years alone; it serves both a new game and switching off the
    // yearly-plane option.
    for (int t = 0; t < kPlaneTypes; ++t) w.planetable[t].startyear = kPlaneTypeTable[t].startyear;
}

void setup_game2(World& w)
{
    frontend_of(w).turn_caps_off(w);
    for (int a = 0; a < kAirlines; ++a) copy_name(w.slogan[a], kStartSlogans[a]);
    // Each airline starts with 100 of its own shares and none of the others', in line with
    // `shares` 100 and `public_shares` 0 in setup_game.
    for (int holder = 0; holder < kAirlines; ++holder)
        for (int company = 0; company < kAirlines; ++company)
            w.shares_owned[holder][company] = holder == company ? 100 : 0;
    for (int t = 0; t < kPlaneTypes; ++t) w.planetable[t].price = kPlaneTypeTable[t].price;
    reset_takeover(w);
    clear_ledgers(w.cur);
    clear_ledgers(w.last);
    w.inc_firstm.fill(0);
    w.inc_econm.fill(0);
    w.inc_cargom.fill(0);
    for (int a = 0; a < kAirlines; ++a) {
        w.graph_year[a].fill(0);
        w.graph_yearw[a].fill(0);
    }
    revert_plane(w);
}

void setup_game(World& w)
{
    w.year = 1946;
    w.month = 10;
    w.miami_x = 66;
    w.miami_y = 73;
    for (int a = 0; a < kAirlines; ++a) {
        w.wages_level[a] = 12;
        w.wages_limit[a] = 12;
        w.wages_paid[a] = 0;
        w.ad_spend[a] = 0;
        w.ad_level[a] = 0;
        w.ad_annual[a] = 0;
    }
    w.player_type = {kHuman, kComputer, kComputer, kComputer};
    w.game_tick = 0;
    w.max_game_tick = 10000;
    w.speed_tick = 0;
    w.max_speed_tick = 180;
    w.yearend = 0;
    w.maintain_high = 10000;
    w.maintain_med = 4000;
    w.maintain_low = 1000;
    for (int a = 0; a < kAirlines; ++a) {
        w.rel_failure[a] = 0;
        w.reliabilty[a] = 0;
        w.maintain[a] = 100;
    }
    frontend_of(w).reset_map_zoom(w);
    for (int a = 0; a < kAirlines; ++a) {
        w.bank[a] = 100000;
        w.shares[a] = 100;
        w.public_shares[a] = 0;
        w.debt[a] = 0;
        w.dividend[a] = 0;
        w.capital_repayment[a] = 0;
        w.site_purchase[a] = 0;
        w.player_lprofit[a] = 0;
        w.profits_made[a] = 0;
        w.troubles[a] = 0;
        // open_negotiation raises this before using it, so an airline's first negotiation gets the
        // value 2.
        w.month_counter[a] = 1;
    }
    w.contract_sma = 2500;
    w.contract_med = 7500;
    w.contract_lar = 20000;
    w.player = 1;
    w.fuel_price = 10;
    w.redo_screen = 0;
    // A new game has no end pending, whatever ended the previous one.
    w.game_finished = 0;
    w.game_finished_reason = 0;
    w.site_in_view = 0;
    w.planeinview = {0, 1, 2, 3};

    setup_game2(w);

    for (auto& s : w.site) {
        s.rights.fill(0);
        s.cargo_units = 0;
    }
    for (auto& r : w.route) r = route_struc{};
    for (auto& p : w.plane) p = plane_struc{};
    for (int i = 0; i < kAirlines; ++i) {
        plane_struc& p = w.plane[i];
        // Owners count from 1 because 0 marks a free slot: slots 0 to 3 go to airlines 1 to 4, one
        // aircraft each.
        p.owner = static_cast<int8_t>(i + 1);
        p.xpos = w.miami_x;
        p.ypos = w.miami_y;
        p.place = kPlaceIdle;
        p.speed = 180;
        p.type = 0;
        p.year_made = 1940;
        p.first_class = 0;
        p.econ_class = 80;
        p.cargo_class = 20;
        p.last_service = 0;
        p.route = 0;
        p.dest_code = 0;
        p.worth = 10000;
    }
    // Must follow the loop that clears all rights. The value 1 means held, so every airline starts
    // with rights at site 0.
    w.site[0].rights.fill(1);
    for (auto& g : w.graph_month) g.fill(0);
    note_records_replaced(w);
}

void init_world(World& w)
{
    // The front end, the cache and the random generator outlive the wipe: assigning World{} would
    // drop both pointers, which setup_game still needs, and restart the random sequence.
    Frontend* keep_frontend = w.frontend;
    RulesCache* keep_cache = w.cache;
    Random keep_rng = w.rng;
    w = World{};
    w.frontend = keep_frontend;
    w.cache = keep_cache;
    w.rng = keep_rng;
    note_records_replaced(w);
    for (int t = 0; t < kPlaneTypes; ++t) {
        const PlaneTypeEntry& e = kPlaneTypeTable[t];
        planetable_struc& p = w.planetable[t];
        copy_name(p.name, e.name);
        p.built = e.built;
        p.startyear = e.startyear;
        p.price = e.price;
        p.range = e.range;
        p.passengers = e.passengers;
        p.act_speed = e.act_speed;
        p.speed = e.speed;
    }
    for (int i = 0; i < kSites; ++i) {
        const SiteEntry& e = kSiteTable[i];
        site_struc& s = w.site[i];
        copy_name(s.name, e.name);
        s.xpos = e.xpos;
        s.ypos = e.ypos;
        s.rating = e.rating;
    }
    w.player_type.fill(kSwitchedOff);
    setup_game(w);
}

int get_site_name(World& w, int xpos, int ypos)
{
    const int i = find_site(w, xpos, ypos);
    w.count = static_cast<int16_t>(i);
    w.near_ = i < kSites ? 1 : 0;
    return w.near_;
}

void set_place_name(World& w, int slot, int xpos, int ypos)
{
    const int i = find_site(w, xpos, ypos);
    if (i < kSites) w.plane[slot].place = static_cast<uint8_t>(i + 2);
}

const char* move_home_base(World& w, int step)
{
    // setup_game starts in month 10 of 1946, so the option closes as soon as the month reaches 11.
    if (!(w.year < 1947 && w.month < 11)) return kMsgOnlyAtStart;
    // Stays 0 when no site lies at the home position, so the step then starts from the first site.
    int base = 0;
    for (int i = 0; i < kSites; ++i) {
        if (w.site[i].xpos == w.miami_x && w.site[i].ypos == w.miami_y) {
            base = i;
            break;
        }
    }
    w.site[base].rights.fill(0);
    // Stepping back adds kSites - 1 instead of subtracting 1, which keeps the remainder from going
    // negative: from site 0 it gives 127 of 128.
    int next = (base + (step > 0 ? 1 : kSites - 1)) % kSites;
    w.miami_x = w.site[next].xpos;
    w.miami_y = w.site[next].ypos;
    for (int slot = 0; slot < kPlaneSlots; ++slot) {
        plane_struc& p = w.plane[slot];
        // The airlines share one home base, so every owned aircraft moves with it, whoever owns
        // it.
        if (p.owner == 0) continue;
        p.xpos = w.miami_x;
        p.ypos = w.miami_y;
        note_aircraft_changed(w, slot);
    }
    w.site[next].rights.fill(1);
    w.site_in_view = static_cast<int16_t>(next);
    return nullptr;
}

const char* randomize_city_size(World& w)
{
    for (auto& s : w.site) s.rating = static_cast<int8_t>(w.rng.mod(3) + 1);
    // Site 0 keeps rating 1 whatever the loop drew for it.
    w.site[0].rating = 1;
    return kMsgCitiesAltered;
}

const char* toggle_new_plane_each_year(World& w)
{
    // The release year of type 17 doubles as the option's state. Switching on sets it to 1945 + 17
    // = 1962, which fails this test, so the next call switches off.
    if (w.planetable[17].startyear > 1962) {
        // Type 1 comes out in 1946, type 2 in 1947 and so on; type 0 keeps its own year.
        for (int t = 1; t < kPlaneTypes; ++t) w.planetable[t].startyear = static_cast<int16_t>(1945 + t);
        note_records_replaced(w);  // the legs priced with the old release years
        return kMsgNewPlaneOn;
    }
    revert_plane(w);
    note_records_replaced(w);
    return kMsgNewPlaneOff;
}

}  // namespace vx
