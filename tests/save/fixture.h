/*
 * Builds repeatable worlds and turns them into bytes that tests can compare. encode_by_table
 * starts from a zeroed image and places each value with put, put_each or put_text, giving a second
 * opinion on what write_save_image produces. fixture_world runs init_world and then overwrites the
 * saved fields, with numbers from Spread where anything will do and with chosen or reduced ones
 * where the range matters. running_world is a second, different game to load over, and snapshot
 * flattens a world so that a before and an after can be compared with ==.
 */
#pragma once
// Shared pieces of the saved-game tests: a world with a different value in
// every saved field, an encoder of that world written straight from the byte
// layout (absolute offsets, independent of the library's own field list), and
// a snapshot of everything a load could touch.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/new_game.h"
#include "world/world.h"
#include "save/save_image.h"

namespace vx::test {

// Little-endian bytes of the low `size` bytes of a value.
inline std::vector<uint8_t> le(long long value, int size)
{
    std::vector<uint8_t> out;
    // Shifting the unsigned form gives the two's complement bytes of a negative value: -7 in 4
    // bytes is F9 FF FF FF.
    const auto bits = static_cast<unsigned long long>(value);
    for (int i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    return out;
}

// size is the width in the file, and higher bytes of the value are dropped without notice. The
// caller keeps offset + size within the image.
inline void put(SaveImage& img, std::size_t offset, long long value, int size)
{
    const std::vector<uint8_t> bytes = le(value, size);
    std::memcpy(img.data() + offset, bytes.data(), bytes.size());
}

// The inverse of put for signed fields.
inline long long get_signed(const SaveImage& img, std::size_t offset, int size)
{
    unsigned long long bits = 0;
    for (int i = 0; i < size; ++i) bits |= static_cast<unsigned long long>(img[offset + i]) << (8 * i);
    const unsigned long long sign = 1ull << (8 * size - 1);
    // Flipping the sign bit and subtracting it again extends the sign. For the 2 bytes FE FF, bits
    // is 0xFFFE; the flip gives 0x7FFE, and taking away 0x8000 leaves -2.
    return static_cast<long long>(bits ^ sign) - static_cast<long long>(sign);
}

// Copies the whole array, including what stands behind a terminating zero, so the text takes N
// bytes whatever its length.
template <std::size_t N>
void put_text(SaveImage& img, std::size_t offset, const std::array<char, N>& text)
{
    std::memcpy(img.data() + offset, text.data(), N);
}

// One value for each airline, back to back. The spacing comes from the type in World, so this fits
// only fields whose file width equals sizeof(T): four 4-byte values fill 16 bytes, such as 18932
// to 18947.
template <typename T>
void put_each(SaveImage& img, std::size_t offset, const PerAirline<T>& values)
{
    for (int a = 0; a < kAirlines; ++a)
        put(img, offset + a * sizeof(T), values[a], static_cast<int>(sizeof(T)));
}

// The image of a world, field by field at the offsets of the layout table.
// Reserved bytes stay 0.
inline std::unique_ptr<SaveImage> encode_by_table(const World& w)
{
    auto image = std::make_unique<SaveImage>();
    SaveImage& img = *image;
    // Gaps in the table are never written below, for instance bytes 21062 and 21063 after
    // speed_tick, and would otherwise differ from a zeroed image.
    img.fill(0);
    for (int t = 0; t < kPlaneTypes; ++t) {
        // Records are packed without alignment, which is why price sits at the odd offset 13. 22
        // types of 24 bytes end at 528, where the sites begin.
        const std::size_t b = 0 + 24 * t;
        const planetable_struc& p = w.planetable[t];
        put_text(img, b + 0, p.name);
        put(img, b + 10, p.built, 1);
        put(img, b + 11, p.startyear, 2);
        put(img, b + 13, p.price, 4);
        put(img, b + 17, p.range, 2);
        put(img, b + 19, p.passengers, 2);
        put(img, b + 21, p.act_speed, 2);
        put(img, b + 23, p.speed, 1);
    }
    for (int s = 0; s < kSites; ++s) {
        // 128 sites of 25 bytes end at 3728.
        const std::size_t b = 528 + 25 * s;
        const site_struc& x = w.site[s];
        put_text(img, b + 0, x.name);
        put(img, b + 14, x.xpos, 2);
        put(img, b + 16, x.ypos, 2);
        put(img, b + 18, x.rating, 1);
        for (int a = 0; a < kAirlines; ++a) put(img, b + 19 + a, x.rights[a], 1);
        put(img, b + 23, x.cargo_units, 2);
    }
    for (int i = 0; i < kPlaneSlots; ++i) {
        // 400 planes of 38 bytes end at 18928. Plane 17 therefore starts at 3728 + 646 = 4374.
        const std::size_t b = 3728 + 38 * i;
        const plane_struc& p = w.plane[i];
        put(img, b + 0, p.owner, 1);
        put(img, b + 1, p.xpos, 2);
        put(img, b + 3, p.ypos, 2);
        put(img, b + 5, p.place, 1);
        put(img, b + 6, p.speed, 2);
        put(img, b + 8, p.type, 1);
        put(img, b + 9, p.year_made, 2);
        put(img, b + 11, p.first_class, 1);
        put(img, b + 12, p.econ_class, 1);
        put(img, b + 13, p.cargo_class, 1);
        put(img, b + 14, p.act_first_class, 4);
        put(img, b + 18, p.act_econ_class, 4);
        put(img, b + 22, p.act_cargo_class, 4);
        put(img, b + 26, p.flight_cost, 4);
        put(img, b + 30, p.last_service, 1);
        put(img, b + 31, p.route, 2);
        put(img, b + 33, p.dest_code, 1);
        put(img, b + 34, p.worth, 4);
    }
    put(img, 18928, w.month, 2);
    put(img, 18930, w.year, 2);
    put_each(img, 18932, w.cur.inc_first);
    // The three totals ending in m belong to World, not to Ledgers, yet lie between the current
    // month's incomes. The block for last has no such partners, so the two blocks do not have the
    // same shape.
    put_each(img, 18948, w.inc_firstm);
    put_each(img, 18964, w.cur.inc_econ);
    put_each(img, 18980, w.inc_econm);
    put_each(img, 18996, w.cur.inc_cargo);
    put_each(img, 19012, w.inc_cargom);
    put_each(img, 19028, w.cur.inc_planesales);
    put_each(img, 19044, w.cur.inc_loan);
    put_each(img, 19060, w.cur.inc_investors);
    put_each(img, 19076, w.cur.exp_fuel);
    put_each(img, 19092, w.cur.exp_sites);
    put_each(img, 19108, w.cur.exp_maintenance);
    put_each(img, 19124, w.cur.exp_planebuys);
    put_each(img, 19140, w.cur.exp_loan);
    put_each(img, 19156, w.cur.exp_investors);
    put_each(img, 19172, w.last.inc_first);
    put_each(img, 19188, w.last.inc_econ);
    put_each(img, 19204, w.last.inc_cargo);
    put_each(img, 19220, w.last.inc_planesales);
    put_each(img, 19236, w.last.inc_loan);
    put_each(img, 19252, w.last.inc_investors);
    put_each(img, 19268, w.last.exp_fuel);
    put_each(img, 19284, w.last.exp_sites);
    put_each(img, 19300, w.last.exp_maintenance);
    put_each(img, 19316, w.last.exp_planebuys);
    put_each(img, 19332, w.last.exp_loan);
    put_each(img, 19348, w.last.exp_investors);
    for (int a = 0; a < kAirlines; ++a) {
        // One row of months after another, airline by airline: graph_month[1][0] is at 19364 + 48
        // = 19412.
        for (int m = 0; m < 12; ++m) put(img, 19364 + (a * 12 + m) * 4, w.graph_month[a][m], 4);
        for (int k = 0; k < 40; ++k) {
            // The two yearly tables are separate blocks of 4 * 40 * 4 = 640 bytes, not interleaved
            // by airline.
            put(img, 19556 + (a * 40 + k) * 4, w.graph_year[a][k], 4);
            put(img, 20196 + (a * 40 + k) * 4, w.graph_yearw[a][k], 4);
        }
    }
    put_each(img, 20836, w.player_type);
    put_each(img, 20844, w.player_diff);
    put_each(img, 20852, w.debt);
    put_each(img, 20868, w.player_lprofit);
    put_each(img, 20884, w.capital_repayment);
    put_each(img, 20900, w.term);
    put_each(img, 20908, w.profits_made);
    put_each(img, 20924, w.bank);
    put_each(img, 20940, w.shares);
    put_each(img, 20956, w.dividend);
    put_each(img, 20972, w.troubles);
    // A single value, although the next field is 16 bytes further on. The 12 bytes between stay 0,
    // as they do after maintain_med and maintain_low.
    put(img, 20988, w.maintain_high, 4);
    put(img, 21004, w.maintain_med, 4);
    put(img, 21020, w.maintain_low, 4);
    put_each(img, 21036, w.maintain);
    put_each(img, 21044, w.month_counter);
    put(img, 21052, w.fuel_price, 2);
    put(img, 21054, w.redo_screen, 2);
    put(img, 21056, w.game_tick, 4);
    put(img, 21060, w.speed_tick, 2);
    put(img, 21064, w.cheat_mode, 2);
    put(img, 21066, w.player, 2);
    put(img, 21068, w.site_in_view, 2);
    put(img, 21070, w.plane_in_view, 2);
    put_each(img, 21072, w.planeinview);
    put(img, 21080, w.contract_sma, 4);
    put(img, 21084, w.contract_med, 4);
    put(img, 21088, w.contract_lar, 4);
    put(img, 21092, w.start_plane, 2);
    put(img, 21094, w.start_route, 2);
    put(img, 21096, w.xstart, 2);
    put(img, 21098, w.ystart, 2);
    // This one byte shifts the following fields to odd offsets.
    put(img, 21100, w.old_dest_code, 1);
    put(img, 21101, w.w_fullness, 4);
    put(img, 21105, w.w_cost, 4);
    put(img, 21109, w.w_income, 4);
    put(img, 21113, w.w_cargo_income, 4);
    put(img, 21117, w.w_cargo_size, 4);
    put(img, 21121, w.w_step, 2);
    put(img, 21123, w.site_rights, 2);
    put(img, 21125, w.site_found, 2);
    for (int r = 0; r < kRouteSlots; ++r) {
        // 4 bytes of head, 8 stops of 4 bytes and three price lists of 16 bytes make 84. 400
        // routes end at 54727.
        const std::size_t b = 21127 + 84 * r;
        const route_struc& x = w.route[r];
        put(img, b + 0, x.owner, 2);
        put(img, b + 2, x.service, 2);
        for (int k = 0; k < kRouteStops; ++k) {
            // x and y alternate stop by stop, while each price list is stored whole before the
            // next: price2 of stop 1 is at b + 54.
            put(img, b + 4 + 4 * k, x.stop[k].xpos, 2);
            put(img, b + 6 + 4 * k, x.stop[k].ypos, 2);
            put(img, b + 36 + 2 * k, x.price1[k], 2);
            put(img, b + 52 + 2 * k, x.price2[k], 2);
            put(img, b + 68 + 2 * k, x.pricec[k], 2);
        }
    }
    // One byte for each airline, so reliabilty follows after only 4 bytes.
    put_each(img, 54727, w.comfort);
    put_each(img, 54731, w.reliabilty);
    put_each(img, 54747, w.rel_failure);
    put(img, 54763, w.miami_x, 2);
    put(img, 54765, w.miami_y, 2);
    for (int h = 0; h < kAirlines; ++h)
        for (int c = 0; c < kAirlines; ++c) put(img, 54767 + (h * 4 + c) * 4, w.shares_owned[h][c], 4);
    put_each(img, 54831, w.share_val);
    put_each(img, 54847, w.wages_paid);
    put_each(img, 54863, w.wages_level);
    put_each(img, 54879, w.wages_limit);
    put_each(img, 54895, w.ad_spend);
    put_each(img, 54911, w.ad_level);
    // Four slogans of 21 bytes, ending at 55011.
    for (int a = 0; a < kAirlines; ++a) put_text(img, 54927 + 21 * a, w.slogan[a]);
    put_each(img, 55011, w.ad_annual);
    // The last 16 bytes, which bring the image to 55043.
    put_each(img, 55027, w.public_shares);
    return image;
}

// Different values everywhere: consecutive fields never share a value and
// multi-byte values have different bytes, so a field written at the wrong
// place, in the wrong order or with the wrong width shows up.
class Spread {
public:
    uint32_t next()
    {
        // Unsigned arithmetic wraps, which is intended. Both constants are odd, so the lowest bit
        // of state_ merely alternates.
        state_ = state_ * 2654435761u + 0x9E3779B9u;
        // Mixes higher bits into the low ones, because narrow fields keep only the low bytes of
        // the result.
        return state_ ^ (state_ >> 15);
    }
    // Keeps the low bits that fit T, so signed fields can turn out negative.
    template <typename T>
    void fill(T& v)
    {
        v = static_cast<T>(next());
    }
    // Chosen over the plain version for arrays. It calls itself for nested ones, so every single
    // element gets a draw of its own.
    template <typename T, std::size_t N>
    void fill(std::array<T, N>& a)
    {
        for (auto& e : a) fill(e);
    }

private:
    // A fixed start gives the same world on each call, so separately built fixtures can be
    // compared.
    uint32_t state_ = 12345;
};

// The first byte at which two images differ, or -1.
inline long first_difference(const SaveImage& a, const SaveImage& b)
{
    // Both images have the same fixed size, so one bound serves for both.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return static_cast<long>(i);
    return -1;
}

// A world in which every saved field holds its own value, all of them inside
// what a load accepts.
inline std::unique_ptr<World> fixture_world()
{
    auto wp = std::make_unique<World>();
    World& w = *wp;
    // Gives the fields that a file does not hold their normal starting values. It has to come
    // before the fills, which it could otherwise overwrite.
    init_world(w);
    // One stream feeds the whole world in order, so adding, removing or moving a fill changes the
    // values drawn after it.
    Spread s;
    for (int t = 0; t < kPlaneTypes; ++t) {
        planetable_struc& p = w.planetable[t];
        s.fill(p.name);
        // The random bytes may contain no zero, so the last one is set to end the text.
        p.name[9] = 0;
        s.fill(p.built);
        s.fill(p.startyear);
        s.fill(p.price);
        s.fill(p.range);
        // Between 1 and 30000, which fits 16 bits and is never zero or negative.
        p.passengers = static_cast<int16_t>(1 + s.next() % 30000);
        s.fill(p.act_speed);
        s.fill(p.speed);
    }
    for (int i = 0; i < kSites; ++i) {
        site_struc& x = w.site[i];
        s.fill(x.name);
        x.name[13] = 0;
        s.fill(x.xpos);
        s.fill(x.ypos);
        s.fill(x.rating);
        s.fill(x.rights);
        s.fill(x.cargo_units);
    }
    for (int i = 0; i < kPlaneSlots; ++i) {
        plane_struc& p = w.plane[i];
        // Cycles through 0 to 4, one more value than there are airlines.
        p.owner = static_cast<int8_t>(i % 5);
        s.fill(p.xpos);
        s.fill(p.ypos);
        p.place = static_cast<uint8_t>(i % 130);
        s.fill(p.speed);
        // 0 to 21, the valid plane types. A load refuses 22.
        p.type = static_cast<int8_t>(i % 22);
        s.fill(p.year_made);
        s.fill(p.first_class);
        s.fill(p.econ_class);
        s.fill(p.cargo_class);
        s.fill(p.act_first_class);
        s.fill(p.act_econ_class);
        s.fill(p.act_cargo_class);
        s.fill(p.flight_cost);
        s.fill(p.last_service);
        // With 400 slots the remainder is i itself, so each plane carries its own slot number.
        p.route = static_cast<int16_t>(i % 401);
        // 0 to 7, the indices of a route's stops.
        p.dest_code = static_cast<uint8_t>(i % 8);
        s.fill(p.worth);
    }
    w.month = 7;
    w.year = 1971;
    for (Ledgers* l : {&w.cur, &w.last}) {
        // The comma operator works from left to right, so the order of the draws is fixed.
        s.fill(l->inc_first), s.fill(l->inc_econ), s.fill(l->inc_cargo), s.fill(l->inc_planesales);
        s.fill(l->inc_loan), s.fill(l->inc_investors), s.fill(l->exp_fuel), s.fill(l->exp_sites);
        s.fill(l->exp_maintenance), s.fill(l->exp_planebuys), s.fill(l->exp_loan), s.fill(l->exp_investors);
    }
    s.fill(w.inc_firstm), s.fill(w.inc_econm), s.fill(w.inc_cargom);
    s.fill(w.graph_month), s.fill(w.graph_year), s.fill(w.graph_yearw);
    w.player_type = {1, 2, 0, 2};
    w.player_diff = {2, 0, 1, 1};
    // Goes with term below: the two positive debts have positive terms, while 0 and -7 are paired
    // with 0 and -2.
    w.debt = {250000, 1300000, 0, -7};
    s.fill(w.player_lprofit), s.fill(w.capital_repayment);
    w.term = {3, 10, 0, -2};  // no debt behind the last two
    s.fill(w.profits_made), s.fill(w.bank), s.fill(w.shares), s.fill(w.dividend), s.fill(w.troubles);
    s.fill(w.maintain_high), s.fill(w.maintain_med), s.fill(w.maintain_low);
    w.maintain = {17, 100, 1, 64};
    s.fill(w.month_counter);
    s.fill(w.fuel_price), s.fill(w.redo_screen), s.fill(w.game_tick), s.fill(w.speed_tick);
    s.fill(w.cheat_mode);
    // These indices stay inside their tables: airline 3 of 4, site 101 of 128, plane 377 of 400.
    // planeinview includes both end slots, 0 and 399.
    w.player = 3;
    w.site_in_view = 101;
    w.plane_in_view = 377;
    w.planeinview = {12, 250, 399, 0};
    s.fill(w.contract_sma), s.fill(w.contract_med), s.fill(w.contract_lar);
    w.start_plane = 19;
    w.start_route = 333;
    s.fill(w.xstart), s.fill(w.ystart);
    w.old_dest_code = 5;
    s.fill(w.w_fullness), s.fill(w.w_cost), s.fill(w.w_income), s.fill(w.w_cargo_income), s.fill(w.w_cargo_size);
    s.fill(w.w_step);
    w.site_rights = 3;
    w.site_found = 97;
    for (route_struc& r : w.route) {
        r.owner = static_cast<int16_t>(s.next() % 5);
        s.fill(r.service);
        for (RouteStop& stop : r.stop) s.fill(stop.xpos), s.fill(stop.ypos);
        s.fill(r.price1), s.fill(r.price2), s.fill(r.pricec);
    }
    s.fill(w.comfort), s.fill(w.reliabilty), s.fill(w.rel_failure), s.fill(w.miami_x), s.fill(w.miami_y);
    for (int h = 0; h < kAirlines; ++h)
        for (int c = 0; c < kAirlines; ++c) w.shares_owned[h][c] = static_cast<int32_t>(s.next() % 5000);
    // Set after the loop, which would otherwise replace them with random numbers that may be 0.
    w.shares_owned[1][1] = 40;  // at least one share of every company
    w.shares_owned[3][3] = 55;
    w.shares_owned[0][0] = 61;
    w.shares_owned[2][2] = 70;
    s.fill(w.share_val), s.fill(w.wages_paid), s.fill(w.wages_limit);
    w.wages_level = {12, 100, 1, 1000000};  // the last at the edge a load accepts
    s.fill(w.ad_spend), s.fill(w.ad_level);
    for (auto& slogan : w.slogan) {
        s.fill(slogan);
        slogan[20] = 0;
    }
    s.fill(w.ad_annual);
    w.public_shares = {0, 12, 3000, 7};
    return wp;
}

// Everything a load may change or must keep: the saved records and the
// running program's own values.
inline std::vector<uint8_t> snapshot(const World& w)
{
    auto image = std::make_unique<SaveImage>();
    // The library's own writer covers the saved fields. What follows adds values that the file
    // does not hold.
    write_save_image(w, *image);
    std::vector<uint8_t> out(image->begin(), image->end());
    auto add = [&](long long v) {
        // Eight bytes whatever the field's type, so each value keeps its place in the result.
        for (uint8_t b : le(v, 8)) out.push_back(b);
    };
    add(w.max_game_tick), add(w.max_speed_tick), add(w.catch_sitex), add(w.catch_sitey);
    add(w.game_finished), add(w.game_finished_reason), add(w.yearend), add(w.event_player);
    // The generator state is included, so a load that drew a random number or reset the generator
    // would show.
    add(w.count), add(w.near_), add(w.distancel), add(w.distance_direction), add(w.rng.state);
    for (int a = 0; a < kAirlines; ++a) {
        add(w.site_purchase[a]), add(w.takeover_message[a]);
        add(w.stat_owner_route[a]), add(w.stat_owner_fleet[a]), add(w.stat_owner_turn[a]);
    }
    return out;
}

// A running game that differs from the fixture everywhere, with values of
// its own in the fields a file does not hold.
inline std::unique_ptr<World> running_world()
{
    auto w = std::make_unique<World>();
    // Seeded before init_world, so that anything it draws is the same on each run.
    w->rng.seed(4242);
    init_world(*w);
    // From here on, values outside the file, set after init_world so that they stand. A successful
    // load must leave this one at 20000.
    w->max_game_tick = 20000;
    w->max_speed_tick = 1350;
    w->site_purchase = {1, 0, 1, 0};
    w->catch_sitex = 80;
    w->catch_sitey = 57;
    // Mostly nonzero, because a successful load has to clear these flags and a failed one has to
    // keep them.
    w->takeover_message = {1, 1, 0, 1};
    w->stat_owner_route = {3, 1, 4, 1};
    w->stat_owner_fleet = {5, 9, 2, 6};
    w->stat_owner_turn = {5, 3, 5, 8};
    w->event_player = 2;
    return w;
}

}  // namespace vx::test
