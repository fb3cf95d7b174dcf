/*
 * Turns a world into the flat byte image of a saved game, reads one back, and names the field
 * behind a byte offset. A single template walks the world's fields in image order, and three
 * visitors give that walk its meaning: one counts bytes at compile time, one stores, one reads.
 * The count must match the offsets in the header or the build stops, which is why the storing and
 * reading visitors carry no bounds checks. A load fills a scratch world, checks it, and only then
 * replaces the running one. The naming half keeps its own field tables, which must follow the same
 * order as the walk.
 */
#include "save/save_image.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <utility>

#include "world/site_index.h"

namespace vx {

namespace {

namespace L = save_layout;

// Unused bytes of the fixed-size cost and movement-phase slots.
constexpr std::size_t kCostSlotReserved = 12;
constexpr std::size_t kSpeedTickReserved = 2;

// The one list of the image's fields, in file order. The same list writes and
// reads, so the two directions cannot drift apart. `block` marks where the
// layout says each block starts.
template <class Ar, class W>
constexpr void transfer(Ar& ar, W& w)
{
    // A block call passes the offset the header promises, before the fields that start there.
    // Record blocks cover whole arrays, so the size of a record times its count has to reach the
    // next mark: 22 aircraft types of 24 bytes end at 528, where the sites begin.
    ar.block(L::planetable);
    for (auto& t : w.planetable) {
        ar.field(t.name);
        ar.field(t.built);
        ar.field(t.startyear);
        ar.field(t.price);
        ar.field(t.range);
        ar.field(t.passengers);
        ar.field(t.act_speed);
        ar.field(t.speed);
    }
    ar.block(L::site);
    for (auto& s : w.site) {
        ar.field(s.name);
        ar.field(s.xpos);
        ar.field(s.ypos);
        ar.field(s.rating);
        ar.field(s.rights);
        ar.field(s.cargo_units);
    }
    // A change to the order or width of these fields has to be repeated in kPlaneFields, which
    // describes the same 38 bytes for the comparison tools.
    ar.block(L::plane);
    for (auto& p : w.plane) {
        ar.field(p.owner);
        ar.field(p.xpos);
        ar.field(p.ypos);
        ar.field(p.place);
        ar.field(p.speed);
        ar.field(p.type);
        ar.field(p.year_made);
        ar.field(p.first_class);
        ar.field(p.econ_class);
        ar.field(p.cargo_class);
        ar.field(p.act_first_class);
        ar.field(p.act_econ_class);
        ar.field(p.act_cargo_class);
        ar.field(p.flight_cost);
        ar.field(p.last_service);
        ar.field(p.route);
        ar.field(p.dest_code);
        ar.field(p.worth);
    }
    ar.block(L::month); ar.field(w.month);
    ar.block(L::year); ar.field(w.year);

    ar.block(L::inc_first); ar.field(w.cur.inc_first);
    ar.block(L::inc_firstm); ar.field(w.inc_firstm);
    ar.block(L::inc_econ); ar.field(w.cur.inc_econ);
    ar.block(L::inc_econm); ar.field(w.inc_econm);
    ar.block(L::inc_cargo); ar.field(w.cur.inc_cargo);
    ar.block(L::inc_cargom); ar.field(w.inc_cargom);
    ar.block(L::inc_planesales); ar.field(w.cur.inc_planesales);
    ar.block(L::inc_loan); ar.field(w.cur.inc_loan);
    ar.block(L::inc_investors); ar.field(w.cur.inc_investors);
    ar.block(L::exp_fuel); ar.field(w.cur.exp_fuel);
    ar.block(L::exp_sites); ar.field(w.cur.exp_sites);
    ar.block(L::exp_maintenance); ar.field(w.cur.exp_maintenance);
    ar.block(L::exp_planebuys); ar.field(w.cur.exp_planebuys);
    ar.block(L::exp_loan); ar.field(w.cur.exp_loan);
    ar.block(L::exp_investors); ar.field(w.cur.exp_investors);

    // This group has no partners for inc_firstm, inc_econm and inc_cargom, so it holds twelve
    // blocks against the fifteen above. One shared loop over w.cur and w.last would therefore put
    // blocks in the wrong place.
    ar.block(L::linc_first); ar.field(w.last.inc_first);
    ar.block(L::linc_econ); ar.field(w.last.inc_econ);
    ar.block(L::linc_cargo); ar.field(w.last.inc_cargo);
    ar.block(L::linc_planesales); ar.field(w.last.inc_planesales);
    ar.block(L::linc_loan); ar.field(w.last.inc_loan);
    ar.block(L::linc_investors); ar.field(w.last.inc_investors);
    ar.block(L::lexp_fuel); ar.field(w.last.exp_fuel);
    ar.block(L::lexp_sites); ar.field(w.last.exp_sites);
    ar.block(L::lexp_maintenance); ar.field(w.last.exp_maintenance);
    ar.block(L::lexp_planebuys); ar.field(w.last.exp_planebuys);
    ar.block(L::lexp_loan); ar.field(w.last.exp_loan);
    ar.block(L::lexp_investors); ar.field(w.last.exp_investors);

    ar.block(L::graph_month); ar.field(w.graph_month);
    ar.block(L::graph_year); ar.field(w.graph_year);
    ar.block(L::graph_yearw); ar.field(w.graph_yearw);

    ar.block(L::player_type); ar.field(w.player_type);
    ar.block(L::player_diff); ar.field(w.player_diff);
    ar.block(L::debt); ar.field(w.debt);
    ar.block(L::player_lprofit); ar.field(w.player_lprofit);
    ar.block(L::capital_repayment); ar.field(w.capital_repayment);
    ar.block(L::term); ar.field(w.term);
    ar.block(L::profits_made); ar.field(w.profits_made);
    ar.block(L::bank); ar.field(w.bank);
    ar.block(L::shares); ar.field(w.shares);
    ar.block(L::dividend); ar.field(w.dividend);
    ar.block(L::troubles); ar.field(w.troubles);

    // The value takes 4 bytes and the filler 12, so the next slot starts at 20988 + 16 = 21004.
    // Dropping the filler would shift everything behind it.
    ar.block(L::maintain_high); ar.field(w.maintain_high); ar.reserved(kCostSlotReserved);
    ar.block(L::maintain_med); ar.field(w.maintain_med); ar.reserved(kCostSlotReserved);
    ar.block(L::maintain_low); ar.field(w.maintain_low); ar.reserved(kCostSlotReserved);
    ar.block(L::maintain0);
    for (auto& level : w.maintain) ar.field(level);  // maintain0 ... maintain3
    ar.block(L::month0);
    for (auto& counter : w.month_counter) ar.field(counter);  // month0 ... month3
    ar.block(L::fuel_price); ar.field(w.fuel_price);
    ar.block(L::redo_screen); ar.field(w.redo_screen);
    ar.block(L::game_tick); ar.field(w.game_tick);
    ar.block(L::speed_tick); ar.field(w.speed_tick); ar.reserved(kSpeedTickReserved);
    ar.block(L::cheat_mode); ar.field(w.cheat_mode);
    ar.block(L::player); ar.field(w.player);
    ar.block(L::site_in_view); ar.field(w.site_in_view);
    ar.block(L::plane_in_view); ar.field(w.plane_in_view);
    ar.block(L::planeinview); ar.field(w.planeinview);
    ar.block(L::contract_sma); ar.field(w.contract_sma);
    ar.block(L::contract_med); ar.field(w.contract_med);
    ar.block(L::contract_lar); ar.field(w.contract_lar);
    ar.block(L::start_plane); ar.field(w.start_plane);
    ar.block(L::start_route); ar.field(w.start_route);
    ar.block(L::xstart); ar.field(w.xstart);
    ar.block(L::ystart); ar.field(w.ystart);
    ar.block(L::old_dest_code); ar.field(w.old_dest_code);
    ar.block(L::w_fullness); ar.field(w.w_fullness);
    ar.block(L::w_cost); ar.field(w.w_cost);
    ar.block(L::w_income); ar.field(w.w_income);
    ar.block(L::w_cargo_income); ar.field(w.w_cargo_income);
    ar.block(L::w_cargo_size); ar.field(w.w_cargo_size);
    ar.block(L::w_step); ar.field(w.w_step);
    ar.block(L::site_rights); ar.field(w.site_rights);
    ar.block(L::site_found); ar.field(w.site_found);

    ar.block(L::route);
    for (auto& r : w.route) {
        ar.field(r.owner);
        ar.field(r.service);
        // Eight stops of two 2-byte numbers fill bytes 4 to 35 of a route record. Walking x and y
        // as two separate arrays would give the same total size, so the offset check could not
        // notice the changed order.
        for (int k = 0; k < kRouteStops; ++k) {  // stops interleaved: xpos0, ypos0, xpos1, ...
            ar.field(r.stop[k].xpos);
            ar.field(r.stop[k].ypos);
        }
        ar.field(r.price1);
        ar.field(r.price2);
        ar.field(r.pricec);
    }

    ar.block(L::comfort); ar.field(w.comfort);
    ar.block(L::reliabilty); ar.field(w.reliabilty);
    ar.block(L::rel_failure); ar.field(w.rel_failure);
    ar.block(L::miami_x); ar.field(w.miami_x);
    ar.block(L::miami_y); ar.field(w.miami_y);
    // The company index runs fastest: shares_owned[1][2] is element 1 * 4 + 2 = 6 and lies at
    // 54767 + 24 = 54791.
    ar.block(L::shares_owned); ar.field(w.shares_owned);  // rows of holders, columns of companies
    ar.block(L::share_val); ar.field(w.share_val);
    ar.block(L::wages_paid); ar.field(w.wages_paid);
    ar.block(L::wages_level); ar.field(w.wages_level);
    ar.block(L::wages_limit); ar.field(w.wages_limit);
    ar.block(L::ad_spend); ar.field(w.ad_spend);
    ar.block(L::ad_level); ar.field(w.ad_level);
    ar.block(L::slogan0); ar.field(w.slogan);  // slogan0 ... slogan3
    ar.block(L::ad_annual); ar.field(w.ad_annual);
    ar.block(L::public_shares); ar.field(w.public_shares);
    // A closing mark with no fields behind it: it checks that the last block, public_shares, ends
    // at the image's full size (55027 + 16 = 55043).
    ar.block(kSaveImageSize);
}

// Visits every integer of a field, arrays element by element in index order.
template <class Derived>
struct FieldWalker {
    // Recurses through nested arrays until it meets an integer, then hands that to the derived
    // visitor's scalar. A field that is neither an integer nor something a range-for can walk does
    // not compile, so a struct has to be spelled out member by member in transfer.
    template <class T>
    constexpr void field(T& value)
    {
        if constexpr (std::is_integral_v<std::remove_const_t<T>>) {
            // The derived type is known at compile time, so no virtual call is involved, and the
            // walk can run inside a constant expression.
            static_cast<Derived*>(this)->scalar(value);
        } else {
            for (auto& element : value) field(element);
        }
    }
};

// Counts bytes only; lets the compiler check that every block lands on its offset.
struct LayoutCounter : FieldWalker<LayoutCounter> {
    std::size_t pos = 0;
    // Stays false after the first mismatch, even if later blocks happen to line up again.
    bool matches = true;
    template <class T>
    constexpr void scalar(const T&) { pos += sizeof(T); }
    // Must advance by the same amount as reserved in the writer and the reader, or the
    // compile-time check would say nothing about their positions.
    constexpr void reserved(std::size_t n) { pos += n; }
    constexpr void block(std::size_t offset) { matches = matches && pos == offset; }
};

// Runs the real transfer over an empty world during compilation. Only the sizes of the fields
// matter, not their values, so widening a world field from 2 to 4 bytes stops the build instead of
// changing the format.
constexpr bool layout_matches_offsets()
{
    const World w{};
    LayoutCounter counter;
    transfer(counter, w);
    // The second test also catches a field added after the closing mark, which no later block call
    // would compare.
    return counter.matches && counter.pos == kSaveImageSize;
}
static_assert(layout_matches_offsets(), "a block of the saved-game image is off its offset");

// Stores integers low byte first from position 0. It does not know the size of its buffer: `out`
// must have room for kSaveImageSize bytes, and the visitor does not own it.
struct ImageWriter : FieldWalker<ImageWriter> {
    uint8_t* out;
    std::size_t pos = 0;
    explicit ImageWriter(uint8_t* o) : out(o) {}

    template <class T>
    void scalar(const T& value)
    {
        // The value passes through 32 bits below, so an 8-byte field would lose its upper half;
        // this refuses it at compile time.
        static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4);
        // For example, -2 in an int16_t becomes 0xFFFE and is stored as the bytes FE FF.
        const auto bits = static_cast<uint32_t>(static_cast<std::make_unsigned_t<T>>(value));  // two's complement
        // Storing single bytes makes the result independent of the machine's byte order and of
        // alignment; the first aircraft's xpos, for one, starts at the odd offset 3729.
        out[pos] = static_cast<uint8_t>(bits);
        if constexpr (sizeof(T) >= 2) out[pos + 1] = static_cast<uint8_t>(bits >> 8);
        if constexpr (sizeof(T) == 4) {
            out[pos + 2] = static_cast<uint8_t>(bits >> 16);
            out[pos + 3] = static_cast<uint8_t>(bits >> 24);
        }
        pos += sizeof(T);
    }
    void reserved(std::size_t n)
    {
        // The caller's buffer may hold an earlier image, so the filler is written out and not just
        // skipped. Equal worlds then give equal images.
        for (std::size_t i = 0; i < n; ++i) out[pos++] = 0;
    }
    // Nothing to do at run time, since the offsets are already proven by the static_assert.
    void block(std::size_t) {}
};

// The mirror of ImageWriter. It never tests for the end of the input, so the caller has to make
// sure that kSaveImageSize bytes are there before the walk begins.
struct ImageReader : FieldWalker<ImageReader> {
    const uint8_t* in;
    std::size_t pos = 0;
    explicit ImageReader(const uint8_t* i) : in(i) {}

    template <class T>
    void scalar(T& value)
    {
        static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4);
        // Each higher byte is widened to uint32_t before its shift; otherwise a top byte of 128 or
        // more would be shifted into the sign bit of an int.
        uint32_t bits = in[pos];
        if constexpr (sizeof(T) >= 2) bits |= static_cast<uint32_t>(in[pos + 1]) << 8;
        if constexpr (sizeof(T) == 4)
            bits |= static_cast<uint32_t>(in[pos + 2]) << 16 | static_cast<uint32_t>(in[pos + 3]) << 24;
        // Narrowing to the unsigned type of the same width first lets the top bit become the sign:
        // FE FF gives 0xFFFE, which an int16_t holds as -2.
        value = static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));  // two's complement
        pos += sizeof(T);
    }
    void reserved(std::size_t n) { pos += n; }  // whatever a writer left there carries no state
    void block(std::size_t) {}
};

}  // namespace

// Overwrites every byte of `image`, so the caller need not clear it first.
void write_save_image(const World& w, SaveImage& image)
{
    ImageWriter writer(image.data());
    transfer(writer, w);
}

LoadCheck load_save_image(World& w, std::span<const uint8_t> bytes)
{
    // This test is what keeps the reader inside `bytes`. A longer input is accepted and its extra
    // bytes are ignored.
    if (bytes.size() < kSaveImageSize)
        return {LoadCheck::Status::too_short, "the file has " + std::to_string(bytes.size()) +
                                                  " bytes; a saved game has " + std::to_string(kSaveImageSize)};
    // The scratch copy starts as the running world, so whatever the image
    // does not hold keeps the running program's value.
    auto scratch = std::make_unique<World>(w);
    // Values go into the copy unchecked, so nothing may use them as an index before
    // find_unsafe_value has passed them.
    ImageReader reader(bytes.data());
    transfer(reader, *scratch);
    std::string problem = find_unsafe_value(*scratch);
    if (!problem.empty()) return {LoadCheck::Status::bad_value, std::move(problem)};
    // The copy still carries the takeover state of the game that was running, which does not
    // belong to the loaded one. Clearing it here, after the checks, means a refused load leaves
    // the running game's notices alone.
    reset_takeover(*scratch);
    // The first change to the caller's world; each refusal has returned before this point.
    w = *scratch;
    // The file brings its own sites, aircraft and routes.
    note_records_replaced(w);
    return {};
}

namespace {

// A field of a record: its name, the bytes of one element and how many elements.
struct RecordField {
    // For an array, `size` is the width of one element, so size * count is the field's whole
    // extent in the record.
    const char* name;
    std::size_t size, count;
};

// These tables repeat the order used in transfer. The size check below compares only totals, so
// two exchanged fields would still build but be reported under each other's names.
constexpr RecordField kPlanetableFields[] = {{"name", 1, 10}, {"built", 1, 1}, {"startyear", 2, 1}, {"price", 4, 1},
                                             {"range", 2, 1}, {"passengers", 2, 1}, {"act_speed", 2, 1},
                                             {"speed", 1, 1}};
constexpr RecordField kSiteFields[] = {{"name", 1, 14}, {"xpos", 2, 1},   {"ypos", 2, 1},
                                       {"rating", 1, 1}, {"rights", 1, 4}, {"cargo_units", 2, 1}};
constexpr RecordField kPlaneFields[] = {
    {"owner", 1, 1},           {"xpos", 2, 1},           {"ypos", 2, 1},         {"place", 1, 1},
    {"speed", 2, 1},           {"type", 1, 1},           {"year_made", 2, 1},    {"first_class", 1, 1},
    {"econ_class", 1, 1},      {"cargo_class", 1, 1},    {"act_first_class", 4, 1}, {"act_econ_class", 4, 1},
    {"act_cargo_class", 4, 1}, {"flight_cost", 4, 1},    {"last_service", 1, 1}, {"route", 2, 1},
    {"dest_code", 1, 1},       {"worth", 4, 1}};
// The stops are listed as 16 plain numbers, so the index shown is not a stop number: even ones are
// x and odd ones y, and stop[2] means the x of the second stop.
constexpr RecordField kRouteFields[] = {{"owner", 2, 1},  {"service", 2, 1}, {"stop", 2, 16},
                                        {"price1", 2, 8}, {"price2", 2, 8},  {"pricec", 2, 8}};

template <std::size_t N>
constexpr std::size_t record_size(const RecordField (&fields)[N])
{
    std::size_t n = 0;
    for (const RecordField& f : fields) n += f.size * f.count;
    return n;
}
// The sizes follow from the offsets too: the sites span 3728 - 528 = 3200 bytes, which is 25 for
// each of 128 records.
static_assert(record_size(kPlanetableFields) == 24 && record_size(kSiteFields) == 25 &&
              record_size(kPlaneFields) == 38 && record_size(kRouteFields) == 84);

struct NamedBlock {
    const char* name;
    std::size_t offset;
};

// Builds the label and the offset from the same word, so the two cannot disagree.
#define VX_BLOCK(name) {#name, L::name}
// Must stay in ascending order of offset, because the lookup takes the last entry that starts at
// or before the wanted byte. A block left out here would have its bytes reported as part of the
// block before it.
constexpr NamedBlock kBlocks[] = {
    VX_BLOCK(planetable), VX_BLOCK(site), VX_BLOCK(plane), VX_BLOCK(month), VX_BLOCK(year),
    VX_BLOCK(inc_first), VX_BLOCK(inc_firstm), VX_BLOCK(inc_econ), VX_BLOCK(inc_econm), VX_BLOCK(inc_cargo),
    VX_BLOCK(inc_cargom), VX_BLOCK(inc_planesales), VX_BLOCK(inc_loan), VX_BLOCK(inc_investors),
    VX_BLOCK(exp_fuel), VX_BLOCK(exp_sites), VX_BLOCK(exp_maintenance), VX_BLOCK(exp_planebuys),
    VX_BLOCK(exp_loan), VX_BLOCK(exp_investors), VX_BLOCK(linc_first), VX_BLOCK(linc_econ),
    VX_BLOCK(linc_cargo), VX_BLOCK(linc_planesales), VX_BLOCK(linc_loan), VX_BLOCK(linc_investors),
    VX_BLOCK(lexp_fuel), VX_BLOCK(lexp_sites), VX_BLOCK(lexp_maintenance), VX_BLOCK(lexp_planebuys),
    VX_BLOCK(lexp_loan), VX_BLOCK(lexp_investors), VX_BLOCK(graph_month), VX_BLOCK(graph_year),
    VX_BLOCK(graph_yearw), VX_BLOCK(player_type), VX_BLOCK(player_diff), VX_BLOCK(debt),
    VX_BLOCK(player_lprofit), VX_BLOCK(capital_repayment), VX_BLOCK(term), VX_BLOCK(profits_made),
    VX_BLOCK(bank), VX_BLOCK(shares), VX_BLOCK(dividend), VX_BLOCK(troubles), VX_BLOCK(maintain_high),
    VX_BLOCK(maintain_med), VX_BLOCK(maintain_low), VX_BLOCK(maintain0), VX_BLOCK(month0),
    VX_BLOCK(fuel_price), VX_BLOCK(redo_screen), VX_BLOCK(game_tick), VX_BLOCK(speed_tick),
    VX_BLOCK(cheat_mode), VX_BLOCK(player), VX_BLOCK(site_in_view), VX_BLOCK(plane_in_view),
    VX_BLOCK(planeinview), VX_BLOCK(contract_sma), VX_BLOCK(contract_med), VX_BLOCK(contract_lar),
    VX_BLOCK(start_plane), VX_BLOCK(start_route), VX_BLOCK(xstart), VX_BLOCK(ystart),
    VX_BLOCK(old_dest_code), VX_BLOCK(w_fullness), VX_BLOCK(w_cost), VX_BLOCK(w_income),
    VX_BLOCK(w_cargo_income), VX_BLOCK(w_cargo_size), VX_BLOCK(w_step), VX_BLOCK(site_rights),
    VX_BLOCK(site_found), VX_BLOCK(route), VX_BLOCK(comfort), VX_BLOCK(reliabilty), VX_BLOCK(rel_failure),
    VX_BLOCK(miami_x), VX_BLOCK(miami_y), VX_BLOCK(shares_owned), VX_BLOCK(share_val), VX_BLOCK(wages_paid),
    VX_BLOCK(wages_level), VX_BLOCK(wages_limit), VX_BLOCK(ad_spend), VX_BLOCK(ad_level), VX_BLOCK(slogan0),
    VX_BLOCK(ad_annual), VX_BLOCK(public_shares)};
#undef VX_BLOCK

// Splits `rel` into a record number and a byte within the record, then subtracts field extents
// until the byte falls inside one. Byte 306 of the routes is record 3, byte 54; taking off owner,
// service, stop and price1 (2 + 2 + 32 + 16) leaves 2, which is element 1 of price2, so the text
// is "route[3].price2[1]".
template <std::size_t N>
std::string describe_in_record(const char* block, const RecordField (&fields)[N], std::size_t rel)
{
    const std::size_t size = record_size(fields);
    std::size_t at = rel % size;
    char text[64];
    for (const RecordField& f : fields) {
        if (at < f.size * f.count) {
            if (f.count > 1) std::snprintf(text, sizeof text, "%s[%zu].%s[%zu]", block, rel / size, f.name, at / f.size);
            else std::snprintf(text, sizeof text, "%s[%zu].%s", block, rel / size, f.name);
            return text;
        }
        at -= f.size * f.count;
    }
    // The remainder is smaller than the record and the fields add up to the record, so the loop
    // returns first; this line only completes the function.
    return block;
}

}  // namespace

std::string describe_image_offset(std::size_t offset)
{
    // Valid offsets end at kSaveImageSize - 1. Without this test a larger one would be reported as
    // a byte of public_shares.
    if (offset >= kSaveImageSize) return "past the image";
    const NamedBlock* found = &kBlocks[0];
    // The first block starts at 0, so there is always a match and the subtraction below cannot
    // wrap around.
    for (const NamedBlock& b : kBlocks)
        if (b.offset <= offset) found = &b;
    const std::size_t rel = offset - found->offset;
    if (found->offset == L::planetable) return describe_in_record("planetable", kPlanetableFields, rel);
    if (found->offset == L::site) return describe_in_record("site", kSiteFields, rel);
    if (found->offset == L::plane) return describe_in_record("plane", kPlaneFields, rel);
    if (found->offset == L::route) return describe_in_record("route", kRouteFields, rel);
    char text[64];
    // Plain blocks are reported by byte, not by element, and filler counts as part of its slot:
    // offset 20995 gives "maintain_high byte 7", although the value itself ends at byte 3.
    std::snprintf(text, sizeof text, "%s byte %zu", found->name, rel);
    return text;
}

}  // namespace vx
