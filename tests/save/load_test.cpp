// Loading an image: what is taken, what is kept and what is refused.
#include <gtest/gtest.h>

#include "core/clock.h"
#include "fixture.h"
#include "save/save_image.h"

namespace vx {
namespace {

using test::encode_by_table;
using test::fixture_world;
using test::le;
using test::running_world;
using test::snapshot;

// Feeds saved-game images to the loader and checks the world afterwards. The tests start from the
// table encoding of a fixture world, overwrite chosen bytes where a special value is needed, and
// load the result into a separately built running world. Accepted images are judged by writing the
// world out again or by comparing snapshots; refused ones must leave the snapshot taken before the
// load unchanged. The final test instead plays real ticks, saves, loads and saves again.
struct Poke {
    std::size_t offset;
    std::vector<uint8_t> bytes;
};

// Works on a copy, so one base image serves many cases. Pokes are applied in order and a later one
// wins where two overlap. The copy does not grow: each poke must lie wholly inside the image.
std::vector<uint8_t> with_pokes(const SaveImage& base, const std::vector<Poke>& pokes)
{
    std::vector<uint8_t> img(base.begin(), base.end());
    for (const Poke& p : pokes) std::copy(p.bytes.begin(), p.bytes.end(), img.begin() + p.offset);
    return img;
}

// The field argument is a byte offset within the 38-byte record, not a field number: plane_at(5,
// 8) is 3728 + 190 + 8 = 3926, the type of the aircraft in slot 5.
constexpr std::size_t plane_at(int slot, int field) { return 3728 + 38 * slot + field; }
// Slot 399 starts at 54643 and ends at 54727, where the comfort block begins.
constexpr std::size_t route_at(int slot) { return 21127 + 84 * slot; }

TEST(SaveLoad, TakesTheRecordsClearsTakeoversAndKeepsWhatTheFileDoesNotHold)
{
    auto fixture = fixture_world();
    auto img = encode_by_table(*fixture);
    auto w = running_world();
    const uint32_t rng_before = w->rng.state;
    ASSERT_TRUE(load_save_image(*w, *img).ok());

    SaveImage after;
    write_save_image(*w, after);
    // Equality over the whole image shows that the records came from the file and not from the
    // running world.
    EXPECT_EQ(test::first_difference(after, *img), -1);
    // These are set to zero by the load, unlike the values below, which stay as running_world set
    // them.
    EXPECT_EQ(w->takeover_message, (PerAirline<int8_t>{0, 0, 0, 0}));
    // The running program's own values.
    EXPECT_EQ(w->max_game_tick, 20000u);
    EXPECT_EQ(w->max_speed_tick, 1350);
    EXPECT_EQ(w->site_purchase, (PerAirline<int8_t>{1, 0, 1, 0}));
    EXPECT_EQ(w->catch_sitex, 80);
    EXPECT_EQ(w->catch_sitey, 57);
    EXPECT_EQ(w->stat_owner_route, (PerAirline<int16_t>{3, 1, 4, 1}));
    EXPECT_EQ(w->stat_owner_fleet, (PerAirline<int16_t>{5, 9, 2, 6}));
    EXPECT_EQ(w->stat_owner_turn, (PerAirline<int16_t>{5, 3, 5, 8}));
    EXPECT_EQ(w->event_player, 2);
    EXPECT_EQ(w->game_finished, 0);
    // Loading must neither restore the random state nor draw from it, so the sequence goes on from
    // where the running program was.
    EXPECT_EQ(w->rng.state, rng_before);
}

TEST(SaveLoad, ReservedBytesWithAnyValueLoadTheSameGame)
{
    auto fixture = fixture_world();
    auto clean = encode_by_table(*fixture);
    std::vector<Poke> junk;
    // Each of these slots is 16 bytes long: a 4-byte value and then 12 reserved bytes, which the
    // junk fills exactly without touching the value or the next slot.
    for (std::size_t slot : {20988u, 21004u, 21020u})
        junk.push_back({slot + 4, {0xDE, 0xAD, 0xBE, 0xEF, 0x01, 0x80, 0x7F, 0xFF, 0x55, 0xAA, 0x12, 0x34}});
    // speed_tick takes two bytes of its four-byte slot; the other two are reserved.
    junk.push_back({21060 + 2, {0xC3, 0x9F}});
    const std::vector<uint8_t> dirty = with_pokes(*clean, junk);

    auto a = running_world();
    auto b = running_world();
    ASSERT_TRUE(load_save_image(*a, *clean).ok());
    ASSERT_TRUE(load_save_image(*b, dirty).ok());
    EXPECT_EQ(snapshot(*a), snapshot(*b));
    // The values next to the junk must be read at their own width. A 4-byte read of speed_tick,
    // for instance, would take in the C3 9F behind it.
    EXPECT_EQ(b->maintain_high, fixture->maintain_high);
    EXPECT_EQ(b->speed_tick, fixture->speed_tick);

    SaveImage rewritten;  // and a writer puts zeros back
    write_save_image(*b, rewritten);
    for (const Poke& p : junk)
        for (std::size_t i = 0; i < p.bytes.size(); ++i) EXPECT_EQ(rewritten[p.offset + i], 0) << p.offset + i;
}

TEST(SaveLoad, ALongerFileLoadsFromItsFirstBytes)
{
    auto img = encode_by_table(*fixture_world());
    std::vector<uint8_t> longer(img->begin(), img->end());
    // The tail varies from byte to byte (1, 8, 15 and so on), so a loader that took any of it as
    // game data would be unlikely to end with equal snapshots.
    for (int i = 0; i < 3000; ++i) longer.push_back(static_cast<uint8_t>(i * 7 + 1));
    auto a = running_world();
    auto b = running_world();
    ASSERT_TRUE(load_save_image(*a, *img).ok());
    ASSERT_TRUE(load_save_image(*b, longer).ok());
    EXPECT_EQ(snapshot(*a), snapshot(*b));
}

TEST(SaveLoad, AShortImageIsRefusedAndChangesNothing)
{
    auto img = encode_by_table(*fixture_world());
    // The sizes are the empty image, a single byte, a cut exactly between the aircraft and the
    // month, and one byte less than a full image. The cut at 18928 leaves whole tables in place,
    // so a loader that stored blocks as it went would change the world before noticing the end.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{18928}, std::size_t{55042}}) {
        auto w = running_world();
        const auto before = snapshot(*w);
        const LoadCheck r = load_save_image(*w, std::span<const uint8_t>(img->data(), size));
        EXPECT_EQ(r.status, LoadCheck::Status::too_short) << size;
        EXPECT_EQ(snapshot(*w), before) << size;
    }
}

// Also used for the edge cases that must load. A case has several pokes when it is the combination
// that counts, such as a debt together with its loan term.
struct BadCase {
    const char* what;
    std::vector<Poke> pokes;
};

// Every value a rule would use out of range as an index, a count or a divisor.
const std::vector<BadCase>& bad_cases()
{
    // Some limits are not plain table sizes. A place is two more than its site index, so 129 is
    // site 127 and 130 would be site 128, one past the last. site_found may be 128, meaning no
    // site, but not 129. A free slot with owner 0 still has its type checked. Shares are summed
    // per company over the public and the four holders: all zero is refused, and so is 0x7FFFFFFF
    // + 5, although each number fits in 32 bits by itself.
    static const std::vector<BadCase> cases = {
        {"aircraft type 22", {{plane_at(5, 8), le(22, 1)}}},
        {"aircraft type -1", {{plane_at(5, 8), le(-1, 1)}}},
        {"aircraft type in a free slot", {{plane_at(300, 0), le(0, 1)}, {plane_at(300, 8), le(90, 1)}}},
        {"aircraft owner 5", {{plane_at(399, 0), le(5, 1)}}},
        {"aircraft owner -1", {{plane_at(2, 0), le(-1, 1)}}},
        {"aircraft route 401", {{plane_at(7, 31), le(401, 2)}}},
        {"aircraft route -1", {{plane_at(7, 31), le(-1, 2)}}},
        {"aircraft dest_code 8", {{plane_at(9, 33), le(8, 1)}}},
        {"aircraft dest_code 255", {{plane_at(9, 33), le(255, 1)}}},
        {"aircraft place 130 (no site 128)", {{plane_at(11, 5), le(130, 1)}}},
        {"route owner 5", {{route_at(3), le(5, 2)}}},
        {"route owner -1", {{route_at(399), le(-1, 2)}}},
        {"month 0", {{18928, le(0, 2)}}},
        {"month 13", {{18928, le(13, 2)}}},
        {"year 1945", {{18930, le(1945, 2)}}},
        {"year 1987", {{18930, le(1987, 2)}}},
        {"player 0", {{21066, le(0, 2)}}},
        {"player 5", {{21066, le(5, 2)}}},
        {"site_in_view 128", {{21068, le(128, 2)}}},
        {"site_in_view -1", {{21068, le(-1, 2)}}},
        {"plane_in_view 400", {{21070, le(400, 2)}}},
        {"planeinview of airline 4 at 400", {{21072 + 6, le(400, 2)}}},
        {"planeinview of airline 1 at -1", {{21072, le(-1, 2)}}},
        {"start_plane 22", {{21092, le(22, 2)}}},
        {"start_route 400", {{21094, le(400, 2)}}},
        {"start_route -1", {{21094, le(-1, 2)}}},
        {"old_dest_code 8", {{21100, le(8, 1)}}},
        {"site_found 129", {{21125, le(129, 2)}}},
        {"site_rights 5", {{21123, le(5, 2)}}},
        {"player_type 3", {{20836 + 2, le(3, 2)}}},
        {"player_diff 3", {{20844 + 4, le(3, 2)}}},
        {"player_diff -1", {{20844, le(-1, 2)}}},
        {"maintenance level 0", {{21036 + 2, le(0, 2)}}},
        {"maintenance level 101", {{21036 + 6, le(101, 2)}}},
        {"pay level past a million", {{54863 + 4, le(1000001, 4)}}},
        {"pay level below minus a million", {{54863 + 12, le(-1000001, 4)}}},
        {"aircraft type with 0 seats", {{24 * 14 + 19, le(0, 2)}}},
        {"aircraft type with -5 seats", {{24 * 21 + 19, le(-5, 2)}}},
        {"loan term 0 with a debt", {{20852, le(1, 4)}, {20900, le(0, 2)}}},
        {"loan term -1 with a debt", {{20852 + 4, le(500000, 4)}, {20900 + 2, le(-1, 2)}}},
        {"type name without its end", {{24 * 3, std::vector<uint8_t>(10, 'A')}}},
        {"site name without its end", {{528 + 25 * 77, std::vector<uint8_t>(14, 'B')}}},
        {"slogan without its end", {{54927 + 21 * 2, std::vector<uint8_t>(21, 'Z')}}},
        {"negative share holding", {{54767 + (2 * 4 + 1) * 4, le(-1, 4)}}},
        {"negative public shares", {{55027 + 8, le(-3, 4)}}},
        {"a company without shares",
         {{55027 + 4, le(0, 4)},
          {54767 + (0 * 4 + 1) * 4, le(0, 4)},
          {54767 + (1 * 4 + 1) * 4, le(0, 4)},
          {54767 + (2 * 4 + 1) * 4, le(0, 4)},
          {54767 + (3 * 4 + 1) * 4, le(0, 4)}}},
        {"share count beyond 32 bits", {{55027, le(0x7FFFFFFF, 4)}, {54767, le(5, 4)}}},
    };
    return cases;
}

TEST(SaveLoad, EveryOutOfRangeIndexCountOrDivisorIsRefusedAndChangesNothing)
{
    auto img = encode_by_table(*fixture_world());
    for (const BadCase& c : bad_cases()) {
        // A fresh world for each case keeps one failing case from spoiling the ones after it.
        auto w = running_world();
        const auto before = snapshot(*w);
        const LoadCheck r = load_save_image(*w, with_pokes(*img, c.pokes));
        // The status must be bad_value and not too_short, since the poked image keeps its full
        // length.
        EXPECT_EQ(r.status, LoadCheck::Status::bad_value) << c.what;
        EXPECT_FALSE(r.problem.empty()) << c.what;
        // Checks have to be finished before anything is stored. The public shares are the last
        // block of the image, so a bad value there must still leave the aircraft and routes read
        // earlier unapplied.
        EXPECT_EQ(snapshot(*w), before) << c.what;
    }
}

TEST(SaveLoad, TheProblemNamesTheFieldAndItsValue)
{
    auto img = encode_by_table(*fixture_world());
    auto w = running_world();
    const LoadCheck r = load_save_image(*w, with_pokes(*img, {{plane_at(5, 8), le(22, 1)}}));
    // The index in the text is the aircraft slot, not a file offset. The type table has 528 / 24 =
    // 22 entries, hence 0 to 21.
    EXPECT_EQ(r.problem, "plane.type[5] is 22; 0 to 21 allowed");
}

// The edges of every range, and values that only feed arithmetic, all load.
TEST(SaveLoad, ValuesAtTheEdgesOfTheirRangesLoad)
{
    auto img = encode_by_table(*fixture_world());
    // Many of these are the nearest allowed neighbours of the refused cases: nine letters and a
    // zero fill the 10-byte type name that ten letters would overrun, a term of 0 loads once the
    // debt is 0, and a company may have a single share but not none. The odd ratings, money and
    // fares must load because they are not used as an index, a count or a divisor.
    const std::vector<BadCase> edges = {
        {"aircraft type 21, owner 4, route 400, stop 7, place 129",
         {{plane_at(4, 0), le(4, 1)},
          {plane_at(4, 8), le(21, 1)},
          {plane_at(4, 31), le(400, 2)},
          {plane_at(4, 33), le(7, 1)},
          {plane_at(4, 5), le(129, 1)}}},
        {"aircraft type 0, owner 0, route 0, stop 0, place 0",
         {{plane_at(4, 0), le(0, 1)},
          {plane_at(4, 8), le(0, 1)},
          {plane_at(4, 31), le(0, 2)},
          {plane_at(4, 33), le(0, 1)},
          {plane_at(4, 5), le(0, 1)}}},
        {"December 1986", {{18928, le(12, 2)}, {18930, le(1986, 2)}}},
        {"January 1946", {{18928, le(1, 2)}, {18930, le(1946, 2)}}},
        {"player 4, site 127, aircraft 399, type 21, route 399",
         {{21066, le(4, 2)}, {21068, le(127, 2)}, {21070, le(399, 2)}, {21092, le(21, 2)}, {21094, le(399, 2)}}},
        {"player 1 and zero views",
         {{21066, le(1, 2)}, {21068, le(0, 2)}, {21070, le(0, 2)}, {21072, le(0, 2)}, {21092, le(0, 2)}}},
        {"old_dest_code 7, no site found, four airlines",
         {{21100, le(7, 1)}, {21125, le(128, 2)}, {21123, le(4, 2)}}},
        {"computer, hardest, maintenance 1 and 100",
         {{20836, le(2, 2)}, {20844, le(2, 2)}, {21036, le(1, 2)}, {21036 + 2, le(100, 2)}}},
        {"one seat", {{24 * 14 + 19, le(1, 2)}}},
        {"term 0 without debt", {{20852, le(0, 4)}, {20900, le(0, 2)}}},
        {"names ending in their last byte",
         {{24 * 3, {'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 'A', 0}}, {54927, std::vector<uint8_t>(21, 0)}}},
        {"odd ratings, rights, positions, money and fares",
         {{528 + 18, le(9, 1)},
          {528 + 19, le(-4, 1)},
          {528 + 14, le(-300, 2)},
          {plane_at(0, 1), le(5000, 2)},
          {20924, le(-2000000000, 4)},
          {route_at(0) + 4, le(-1, 2)},
          {route_at(0) + 36, le(-20000, 2)},
          {21052, le(999, 2)},
          {21056, le(0xFFFFFFFF, 4)}}},
        {"one share in all", {{55027 + 4, le(0, 4)},
                              {54767 + (0 * 4 + 1) * 4, le(0, 4)},
                              {54767 + (1 * 4 + 1) * 4, le(1, 4)},
                              {54767 + (2 * 4 + 1) * 4, le(0, 4)},
                              {54767 + (3 * 4 + 1) * 4, le(0, 4)}}},
    };
    for (const BadCase& c : edges) {
        auto w = running_world();
        const std::vector<uint8_t> bytes = with_pokes(*img, c.pokes);
        const LoadCheck r = load_save_image(*w, bytes);
        EXPECT_TRUE(r.ok()) << c.what << ": " << r.problem;
        SaveImage back;
        write_save_image(*w, back);
        // The rewritten image must equal the poked one, so accepted values are kept as they are: a
        // loader that clamped the fare of -20000 or the tick of 0xFFFFFFFF would pass the check
        // above and fail here.
        EXPECT_TRUE(std::equal(back.begin(), back.end(), bytes.begin())) << c.what;
    }
}

TEST(SaveLoad, ARoundTripIsByteIdentical)
{
    auto w = running_world();
    // A short month keeps the run small: 3417 ticks are three whole months of 1000 and 417 ticks
    // of the next, which is the game_tick expected at the end.
    w->max_game_tick = 1000;
    for (int t = 0; t < 3 * 1000 + 417; ++t) run_game(*w);  // into the year 1947
    SaveImage first;
    write_save_image(*w, first);
    // The target is a new game, which starts in 1946 at a different point of play, so the year
    // 1947 and the tick count can come only from the loaded image.
    auto other = std::make_unique<World>();
    init_world(*other);
    ASSERT_TRUE(load_save_image(*other, first).ok());
    SaveImage second;
    write_save_image(*other, second);
    // Comparing two written images covers what the file holds. Values outside it, such as
    // max_game_tick, may differ between the two worlds without failing this.
    EXPECT_EQ(test::first_difference(first, second), -1);
    EXPECT_EQ(other->year, 1947);
    EXPECT_EQ(other->game_tick, 417u);
}

}  // namespace
}  // namespace vx
