/*
 * Converts the world records to a fixed-size byte image and back, driven by one field list that
 * three archive types walk. LayoutCounter walks it at compile time to prove the offsets,
 * ImageWriter emits bytes and ImageReader consumes them. Neither of the last two checks bounds, so
 * both rely on that proof and on the caller supplying a full-sized buffer. Loading tests the size
 * first, reads into a scratch world, has the values checked there, and only then overwrites the
 * live world.
 */
#include "save/save_image.h"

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
// The value and its padding fill the slot: speed_tick starts at 21060, 2 value bytes plus these 2
// reach cheat_mode at 21064.
constexpr std::size_t kSpeedTickReserved = 2;

// The one list of the image's fields, in file order. The same list writes and
// reads, so the two directions cannot drift apart. `block` marks where the
// layout says each block starts.
template <class Ar, class W>
constexpr void transfer(Ar& ar, W& w)
{
    // Order and integer width are the format here. Inserting, dropping or widening a field shifts
    // everything behind it, and the build then stops at the next block whose offset no longer
    // fits.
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
    // 128 records of 25 bytes take 3200 bytes, so 528 + 3200 gives 3728, the start of the
    // aircraft.
    for (auto& s : w.site) {
        ar.field(s.name);
        ar.field(s.xpos);
        ar.field(s.ypos);
        ar.field(s.rating);
        ar.field(s.rights);
        ar.field(s.cargo_units);
    }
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

    // Month and year figures sit in different members of the world, but the image interleaves some
    // of them, so this run alternates between w.cur and w itself.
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

    // The w.last figures have no counterparts ending in m, so this run is shorter than the one for
    // w.cur.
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

    // Each cost is 4 bytes in a 16-byte slot: 20988 + 4 + 12 = 21004, where maintain_med begins.
    // Without the reserved call the next block would land 12 bytes early.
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
    // This field is a single byte, so every later block starts at an odd offset. Code that handles
    // the image must go byte by byte and not access it through a wider pointer.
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
        // Storing all xpos values before all ypos values would give the same record size, so the
        // offset check would not notice the changed format.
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
    // With 4-byte counts, holder 2 and company 1 (both from 0) lie at 54767 + (2 * 4 + 1) * 4 =
    // 54803.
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
    // No block follows public_shares, so this end mark is what tests the length of the last one.
    ar.block(kSaveImageSize);
}

// Visits every integer of a field, arrays element by element in index order.
template <class Derived>
struct FieldWalker {
    // T is deduced as const when the world is const, as it is for counting and writing. Nested
    // arrays recurse, so the last index varies fastest. A member that is neither an integer nor
    // iterable fails to compile instead of being skipped.
    template <class T>
    constexpr void field(T& value)
    {
        if constexpr (std::is_integral_v<std::remove_const_t<T>>) {
            // The derived type is known at compile time, so no virtual call is needed and the same
            // walk also works in a constant expression.
            static_cast<Derived*>(this)->scalar(value);
        } else {
            for (auto& element : value) field(element);
        }
    }
};

// Counts bytes only; lets the compiler check that every block lands on its offset.
struct LayoutCounter : FieldWalker<LayoutCounter> {
    std::size_t pos = 0;
    // Once a block is off, this stays false, even if later blocks happen to line up again.
    bool matches = true;
    template <class T>
    constexpr void scalar(const T&) { pos += sizeof(T); }
    constexpr void reserved(std::size_t n) { pos += n; }
    constexpr void block(std::size_t offset) { matches = matches && pos == offset; }
};

// Runs the real field list over an empty world; only the field sizes matter, not their values.
constexpr bool layout_matches_offsets()
{
    const World w{};
    LayoutCounter counter;
    transfer(counter, w);
    return counter.matches && counter.pos == kSaveImageSize;
}
// This proves block starts and total size, not the order of equal-sized fields. Swapping two
// 4-byte fields inside a record, or the fields of two equally long blocks, still compiles but
// breaks existing saves.
static_assert(layout_matches_offsets(), "a block of the saved-game image is off its offset");

struct ImageWriter : FieldWalker<ImageWriter> {
    // Not owned, and must have room for kSaveImageSize bytes.
    uint8_t* out;
    std::size_t pos = 0;
    explicit ImageWriter(uint8_t* o) : out(o) {}

    template <class T>
    void scalar(const T& value)
    {
        static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4);
        // Going through the unsigned type of the same width keeps a negative value within its own
        // bytes: a 16-bit -2 becomes 65534, stored as FE FF.
        const auto bits = static_cast<uint32_t>(static_cast<std::make_unsigned_t<T>>(value));  // two's complement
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
        // Zeros are written instead of skipping ahead, so old contents of the buffer cannot leak
        // in and equal worlds give equal images.
        for (std::size_t i = 0; i < n; ++i) out[pos++] = 0;
    }
    void block(std::size_t) {}
};

struct ImageReader : FieldWalker<ImageReader> {
    const uint8_t* in;
    std::size_t pos = 0;
    explicit ImageReader(const uint8_t* i) : in(i) {}

    template <class T>
    void scalar(T& value)
    {
        static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4);
        // The bytes are widened to unsigned before shifting; a top byte of 0x80 or more would
        // otherwise be shifted into the sign bit of an int.
        uint32_t bits = in[pos];
        if constexpr (sizeof(T) >= 2) bits |= static_cast<uint32_t>(in[pos + 1]) << 8;
        if constexpr (sizeof(T) == 4)
            bits |= static_cast<uint32_t>(in[pos + 2]) << 16 | static_cast<uint32_t>(in[pos + 3]) << 24;
        // Narrowing to the field's unsigned width first restores the sign: FE FF gives 65534,
        // which as a 16-bit value is -2.
        value = static_cast<T>(static_cast<std::make_unsigned_t<T>>(bits));  // two's complement
        pos += sizeof(T);
    }
    void reserved(std::size_t n) { pos += n; }  // whatever a writer left there carries no state
    void block(std::size_t) {}
};

}  // namespace

void write_save_image(const World& w, SaveImage& image)
{
    ImageWriter writer(image.data());
    transfer(writer, w);
}

LoadCheck load_save_image(World& w, std::span<const uint8_t> bytes)
{
    // This is the reader's only bounds protection, so it must come before any read. A longer input
    // is accepted and its extra bytes are ignored.
    if (bytes.size() < kSaveImageSize)
        return {LoadCheck::Status::too_short, "the file has " + std::to_string(bytes.size()) +
                                                  " bytes; a saved game has " + std::to_string(kSaveImageSize)};
    // The scratch copy starts as the running world, so whatever the image
    // does not hold keeps the running program's value.
    auto scratch = std::make_unique<World>(w);
    ImageReader reader(bytes.data());
    transfer(reader, *scratch);
    // Until this check passes, the values are unverified and exist only in the scratch copy.
    std::string problem = find_unsafe_value(*scratch);
    // Leaves before w is touched. A month of 13, for example, is reported as "month is 13; 1 to 12
    // allowed".
    if (!problem.empty()) return {LoadCheck::Status::bad_value, std::move(problem)};
    reset_takeover(*scratch);
    // The commit point: the takeover reset is already in the copy, and the call below works on w,
    // so it has to come after this assignment.
    w = *scratch;
    // The file brings its own sites, aircraft and routes.
    note_records_replaced(w);
    // The default result has status ok and an empty problem text.
    return {};
}

}  // namespace vx
