// The byte layout of the saved-game image.
#include <gtest/gtest.h>

#include "fixture.h"
#include "save/checksum.h"
#include "save/save_image.h"

namespace vx {
namespace {

using test::encode_by_table;
using test::fixture_world;
using test::get_signed;

// Pins down the byte positions of the saved-game image in both directions: worlds are written out
// and compared with an encoding built from the layout table or with values read at fixed offsets,
// and the table encoding is loaded back. The helper here supplies the written image; it fills the
// buffer beforehand, so a byte the writer leaves out shows as a mismatch. The tests with hand-set
// values do not depend on the table encoder, so they would catch a mistake it shares with the
// writer. The last test covers the checksum alone.
std::unique_ptr<SaveImage> image_of(const World& w)
{
    auto img = std::make_unique<SaveImage>();
    img->fill(0xEE);  // anything the writer skipped would stay visible
    write_save_image(w, *img);
    return img;
}

TEST(SaveLayout, EveryFieldLandsAtItsOffsetOfTheLayoutTable)
{
    auto w = fixture_world();
    auto written = image_of(*w);
    auto expected = encode_by_table(*w);
    // The last block is the public shares: it starts at 55027 and holds four 4-byte counts, which
    // gives 55043.
    ASSERT_EQ(written->size(), 55043u);
    EXPECT_EQ(test::first_difference(*written, *expected), -1);
}

TEST(SaveLayout, ReadingTheTableEncodingGivesBackEveryField)
{
    auto fixture = fixture_world();
    auto expected = encode_by_table(*fixture);
    auto w = test::running_world();
    ASSERT_TRUE(load_save_image(*w, *expected).ok());
    // The loaded world is judged by writing it out again, which relies on the writer agreeing with
    // the table, as the test above checks. The direct comparisons below do not go through the
    // writer.
    EXPECT_EQ(test::first_difference(*image_of(*w), *expected), -1);
    // A few fields looked at directly, at both ends of the file.
    EXPECT_EQ(w->planetable[0].price, fixture->planetable[0].price);
    EXPECT_EQ(w->plane[399].worth, fixture->plane[399].worth);
    EXPECT_EQ(w->route[399].pricec[7], fixture->route[399].pricec[7]);
    EXPECT_EQ(w->public_shares[3], fixture->public_shares[3]);
    EXPECT_EQ(w->slogan[3], fixture->slogan[3]);
}

// Hand-set values checked byte by byte against named offsets of the table.
TEST(SaveLayout, NamedBlocksHoldTheirValuesLittleEndian)
{
    auto w = fixture_world();
    w->month = 7;
    w->year = 1971;  // 0x07B3
    w->bank[3] = -2;
    w->game_tick = 0x01020304;
    w->speed_tick = 0xBEEF;
    w->maintain_high = 0x11223344;
    w->old_dest_code = 6;
    w->w_fullness = 0x55667788;
    w->comfort = {0x81, 0x42, 0x24, 0x18};
    w->miami_x = 66;
    w->miami_y = 73;
    w->shares_owned[2][1] = 0x0A0B0C0D;  // holder 3, company 2: entry 9
    auto img = image_of(*w);

    struct Expect {
        const char* name;
        std::size_t offset;
        std::vector<uint8_t> bytes;
    };
    // Bytes stand in file order, lowest first, so the year 1971 (0x07B3) is B3 07. Airline blocks
    // step by the size of one value: the bank of airline 4 is 3 * 4 = 12 bytes past 20924. Entries
    // that run over reserved bytes also require the writer to put zeros there.
    const Expect table[] = {
        {"month", 18928, {7, 0}},
        {"year", 18930, {0xB3, 0x07}},
        {"bank of airline 4", 20924 + 12, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"maintain_high and its reserved bytes", 20988,
         {0x44, 0x33, 0x22, 0x11, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"game_tick", 21056, {4, 3, 2, 1}},
        {"speed_tick and its reserved bytes", 21060, {0xEF, 0xBE, 0, 0}},
        {"old_dest_code then w_fullness", 21100, {6, 0x88, 0x77, 0x66, 0x55}},
        {"comfort", 54727, {0x81, 0x42, 0x24, 0x18}},
        {"miami_x, miami_y", 54763, {66, 0, 73, 0}},
        {"shares_owned entry 9", 54767 + 9 * 4, {0x0D, 0x0C, 0x0B, 0x0A}},
    };
    for (const Expect& e : table)
        for (std::size_t i = 0; i < e.bytes.size(); ++i)
            EXPECT_EQ((*img)[e.offset + i], e.bytes[i]) << e.name << " byte " << i;
}

TEST(SaveLayout, RouteStopsLieInterleavedBeforeTheFares)
{
    auto w = fixture_world();
    route_struc& r = w->route[1];
    r.stop = {{{66, 73}, {56, 67}, {50, 63}}};
    r.price1 = {100, 101, 102, 103, 104, 105, 106, 107};
    r.price2 = {200, 201, 202, 203, 204, 205, 206, 207};
    r.pricec = {300, 301, 302, 303, 304, 305, 306, 307};
    auto img = image_of(*w);
    // Route records are 84 bytes, so slot 1 starts at 21127 + 84 = 21211.
    const std::size_t b = 21127 + 84;  // route slot 1
    // A record is 42 two-byte fields, and the first two are left out here. Eight stops take 16
    // fields as x, y pairs; the five stops not set above are zero from the aggregate assignment.
    // The 24 fares follow, price1 first.
    const int expected[42 - 2] = {66,  73,  56,  67,  50,  63,  0,   0,   0,   0,   0,   0,   0,   0,
                                  0,   0,   100, 101, 102, 103, 104, 105, 106, 107, 200, 201, 202, 203,
                                  204, 205, 206, 207, 300, 301, 302, 303, 304, 305, 306, 307};
    // The 4 skips the two leading fields. At k = 16 the read is at b + 36, the first fare, which
    // must be 100.
    for (int k = 0; k < 40; ++k) EXPECT_EQ(get_signed(*img, b + 4 + 2 * k, 2), expected[k]) << "field " << k + 2;
}

TEST(SaveLayout, PerAirlineArraysAndChartsGoInAirlineOrder)
{
    auto w = fixture_world();
    w->player_type = {1, 2, 0, 2};
    w->graph_month[2][11] = 123456;  // airline 3, newest month
    w->graph_year[1][39] = -5;       // airline 2, last year
    w->graph_yearw[3][0] = 777;      // airline 4, 1946
    auto img = image_of(*w);
    EXPECT_EQ(get_signed(*img, 20836, 2), 1);
    EXPECT_EQ(get_signed(*img, 20838, 2), 2);
    EXPECT_EQ(get_signed(*img, 20840, 2), 0);
    EXPECT_EQ(get_signed(*img, 20842, 2), 2);
    // Charts are stored airline by airline, with 12 months to a row: airline index 2, month 11 is
    // entry 35, at 19364 + 140 = 19504. A writer that went month by month would put the value
    // elsewhere.
    EXPECT_EQ(get_signed(*img, 19364 + (2 * 12 + 11) * 4, 4), 123456);
    // The yearly charts have 40 entries to a row, so airline index 1, entry 39 is entry 79 of the
    // block.
    EXPECT_EQ(get_signed(*img, 19556 + (1 * 40 + 39) * 4, 4), -5);
    EXPECT_EQ(get_signed(*img, 20196 + (3 * 40 + 0) * 4, 4), 777);
}

TEST(SaveLayout, ANewGameImageHoldsTheNewGameValues)
{
    auto w = std::make_unique<World>();
    init_world(*w);
    auto img = image_of(*w);
    EXPECT_EQ(get_signed(*img, 18928, 2), 10);       // October
    EXPECT_EQ(get_signed(*img, 18930, 2), 1946);
    EXPECT_EQ(get_signed(*img, 20924, 4), 100000);   // bank of airline 1
    EXPECT_EQ(get_signed(*img, 3728 + 34, 4), 10000);  // worth of the first DC-3
    EXPECT_EQ(get_signed(*img, 0 + 19, 2), 21);      // DC-3 seats
    // Building a string from the raw bytes stops at the first zero, so this also needs the
    // terminator to be in the image.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(img->data() + 528)), "Miami");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(img->data() + 54927 + 21)), "  SERVICE ASSURED   ");
    EXPECT_EQ(get_signed(*img, 21121, 2), 10);       // fare step of the ticket-price dialog
}

TEST(SaveLayout, ARestartKeepsTheFareStep)
{
    auto w = std::make_unique<World>();
    init_world(*w);
    // Any value other than the 10 of a new game would do; a setup_game that reset the step would
    // bring back 10.
    w->w_step = 37;
    setup_game(*w);
    EXPECT_EQ(get_signed(*image_of(*w), 21121, 2), 37);
}

TEST(Checksum, Fnv1a64KnownValues)
{
    // The length comes from strlen, so the terminating zero is not hashed.
    auto bytes = [](const char* s) {
        return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s), std::strlen(s));
    };
    EXPECT_EQ(fnv1a64(bytes("")), 0xcbf29ce484222325ull);
    // One byte is enough to tell FNV-1a, which XORs before it multiplies, from FNV-1, which does
    // the two steps the other way round.
    EXPECT_EQ(fnv1a64(bytes("a")), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(fnv1a64(bytes("foobar")), 0x85944171f73967e8ull);
}

}  // namespace
}  // namespace vx
