// Decoding run-length compressed pictures.
#include "gfx_fixture.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace vx::test {
namespace {

// Feeds hand-built packet streams to the decoder and checks the picture it leaves in grass_raw. A
// header byte of 0 yields nothing, 1 to 127 copies that many literal bytes, and 128 to 255 repeats
// the next byte header - 127 times. A full picture takes 32000 bytes.
struct SquTest : GfxTest {
    // Bound while the fixture is constructed, so g must already be set by then and must keep
    // pointing at the same object.
    Assets& a = g->assets;

    // Places `stream` so that it ends at kSquEnd and decodes it.
    void decode(const std::vector<uint8_t>& stream)
    {
        // A failed ASSERT returns from decode only, before the subtraction below could go
        // negative; the calling test body still goes on.
        ASSERT_LE(stream.size(), kSquEnd);
        // With the stream's last byte just before kSquEnd, a packet cut short runs out of input
        // instead of picking up leftover bytes.
        a.squ_start = static_cast<uint16_t>(kSquEnd - stream.size());
        std::copy(stream.begin(), stream.end(), a.squ_data.begin() + a.squ_start);
        unsquash(a);
    }

    // Appends run packets producing `count` copies of `value`.
    static void runs(std::vector<uint8_t>& s, int count, uint8_t value)
    {
        // 31998 becomes 249 packets of 128 and one of 126 with header 253, 500 bytes in all. A
        // count of zero or less appends nothing.
        while (count > 0) {
            int n = std::min(count, 128);
            s.push_back(static_cast<uint8_t>(127 + n));
            s.push_back(value);
            count -= n;
        }
    }
};

TEST_F(SquTest, PacketZeroConsumesOneByteAndProducesNothing)
{
    // If packet 0 took a second byte, the 0x02 would vanish and 'a' would be read as a header for
    // 97 literals. The two literals and 31998 repeats fill the picture exactly.
    std::vector<uint8_t> s{0x00, 0x02, 'a', 'b'};
    runs(s, 31998, 7);
    decode(s);
    EXPECT_EQ(a.grass_raw[0], 'a');
    EXPECT_EQ(a.grass_raw[1], 'b');
    EXPECT_EQ(a.grass_raw[2], 7);
    EXPECT_EQ(a.grass_raw[31999], 7);
}

TEST_F(SquTest, Packet80ProducesTheNextByteOnceAndFFIt128Times)
{
    // The three packets yield 1 + 128 + 1 = 130 bytes, so the filler must begin at index 130.
    std::vector<uint8_t> s{0x80, 0x11, 0xFF, 0x22, 0x80, 0x33};
    runs(s, 32000 - 130, 0x44);
    decode(s);
    EXPECT_EQ(a.grass_raw[0], 0x11);
    for (int i = 1; i <= 128; ++i) ASSERT_EQ(a.grass_raw[static_cast<std::size_t>(i)], 0x22) << i;
    EXPECT_EQ(a.grass_raw[129], 0x33);
    EXPECT_EQ(a.grass_raw[130], 0x44);
}

TEST_F(SquTest, LiteralPacketCopiesItsBytes)
{
    std::vector<uint8_t> s{0x7F};
    // From i = 64 on the values are 128 and above, so a literal byte mistaken for a header would
    // start a run and spoil the pattern.
    for (int i = 0; i < 127; ++i) s.push_back(static_cast<uint8_t>(i * 2));
    runs(s, 32000 - 127, 1);
    decode(s);
    for (int i = 0; i < 127; ++i) ASSERT_EQ(a.grass_raw[static_cast<std::size_t>(i)], static_cast<uint8_t>(i * 2));
    EXPECT_EQ(a.grass_raw[127], 1);
}

TEST_F(SquTest, LastPacketOvershootingLeavesACorrectPictureAndStops)
{
    // 31990 bytes of 5, then a run of 128 nines that would end at 32118, then bytes that must not be read.
    std::vector<uint8_t> s;
    runs(s, 31990, 5);
    s.push_back(0xFF);
    s.push_back(9);
    s.push_back(0x80);
    s.push_back(0xEE);
    a.grass_raw.fill(0xAB);
    decode(s);
    EXPECT_EQ(a.grass_raw[31989], 5);
    for (int i = 31990; i < 32000; ++i) ASSERT_EQ(a.grass_raw[static_cast<std::size_t>(i)], 9);
    EXPECT_EQ(a.grass_raw[32000], 0xAB);  // the rest of the run is no part of the picture

    // The same with a literal packet crossing the end.
    std::vector<uint8_t> t;
    // 31995 + 10 would end at 32005, so just 100 to 104 fit. The 0xAB at index 32000 is still the
    // one filled in before the first decode.
    runs(t, 31995, 5);
    t.push_back(10);
    for (int i = 0; i < 10; ++i) t.push_back(static_cast<uint8_t>(100 + i));
    decode(t);
    for (int i = 0; i < 5; ++i) ASSERT_EQ(a.grass_raw[static_cast<std::size_t>(31995 + i)], 100 + i);
    EXPECT_EQ(a.grass_raw[32000], 0xAB);
}

TEST_F(SquTest, StreamEndingEarlyLeavesTheRestBlack)
{
    // The filler makes the zeros expected below count: they must have been written by the decoder,
    // not left from before.
    a.grass_raw.fill(0xAB);
    std::vector<uint8_t> s;
    runs(s, 1000, 3);
    s.push_back(0x7F);  // promises 127 bytes, only two follow
    s.push_back(1);
    s.push_back(2);
    decode(s);
    EXPECT_EQ(a.grass_raw[999], 3);
    EXPECT_EQ(a.grass_raw[1000], 1);
    EXPECT_EQ(a.grass_raw[1001], 2);
    EXPECT_EQ(a.grass_raw[1002], 0);
    EXPECT_EQ(a.grass_raw[31999], 0);

    // A run packet as the very last byte has no value: nothing more comes out.
    std::vector<uint8_t> t{0x81, 4, 0xFF};
    // 0x81 repeats 4 twice. Index 2 still held a 3 from the first decode, so a 0 there shows that
    // the tail is blacked out on each decode.
    decode(t);
    EXPECT_EQ(a.grass_raw[0], 4);
    EXPECT_EQ(a.grass_raw[1], 4);
    EXPECT_EQ(a.grass_raw[2], 0);
}

TEST_F(SquTest, SquStartOutsideTheBufferDecodesNothing)
{
    a.grass_raw.fill(0xAB);
    // Set directly because decode() would overwrite it; 60000 fits the 16-bit field but lies past
    // kSquEnd.
    a.squ_start = 60000;
    unsquash(a);
    EXPECT_EQ(a.grass_raw[0], 0);
    EXPECT_EQ(a.grass_raw[31999], 0);
}

// Gives each test a private directory for its picture files. The process id and test name in its
// path keep tests running in parallel from sharing files.
struct SquFileTest : SquTest {
    std::filesystem::path dir;
    void SetUp() override
    {
        SquTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("vx_squ_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        // As the sole search directory, it keeps pictures installed elsewhere from standing in for
        // a file the test left out.
        a.search_dirs = {dir.string()};
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    void write(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        // The temporary stream is flushed and closed at the end of this statement, so the loader
        // that follows sees the whole file.
        std::ofstream(dir / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                          static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(SquFileTest, WorldMapSizedFileIsReadToEndAtTheBufferEndAndDecodesOnePicture)
{
    // A 19047-byte file, a world map of the listed size: it is read to offset 35950 - 19047 = 16903. Its
    // picture is complete long before the file ends; the rest is never decoded.
    std::vector<uint8_t> s;
    // Each band of 8000 is 62 full packets and one of 64, 126 bytes, so the picture is complete
    // after 504 bytes.
    for (int row = 0; row < 4; ++row) runs(s, 8000, static_cast<uint8_t>(0x10 + row));
    const std::size_t used = s.size();
    s.resize(19047, 0x00);
    write("worldma2.squ", s);
    load_worldmap(*g);
    EXPECT_EQ(a.squ_start, 16903);
    EXPECT_LT(used, s.size());
    EXPECT_EQ(a.grass_raw[0], 0x10);
    EXPECT_EQ(a.grass_raw[7999], 0x10);
    EXPECT_EQ(a.grass_raw[8000], 0x11);
    EXPECT_EQ(a.grass_raw[31999], 0x13);
}

TEST_F(SquFileTest, EveryLoaderReadsItsFile)
{
    struct Loader {
        void (*load)(Gfx&);
        const char* file;
    };
    const Loader loaders[] = {
        {load_worldmap, "worldma2.squ"}, {load_repair, "repair.squ"},     {load_skyline, "skyline.squ"},
        {load_wages, "wages.squ"},       {load_advert, "advert.squ"},     {load_board, "board.squ"},
        {load_passwait, "passwait.squ"}, {load_jungle, "jungle.squ"},     {load_hangar, "hangar.squ"},
        {load_runway, "runway.squ"},     {load_blankpaper, "blankpap.squ"}, {load_bank, "bank.squ"},
        {load_graph, "graph.squ"},       {load_cargooff, "cargoff2.squ"}, {load_oilwell, "oilwell.squ"},
        {load_refit, "refit.squ"},
    };
    // Each loader gets its own value, 1 to 16. The earlier files stay in the directory, so a
    // loader opening the wrong one, or leaving the previous picture in place, shows a smaller
    // value.
    uint8_t value = 1;
    for (const Loader& l : loaders) {
        std::vector<uint8_t> s;
        runs(s, 32000, value);
        write(l.file, s);
        l.load(*g);
        EXPECT_EQ(a.grass_raw[0], value) << l.file;
        EXPECT_EQ(a.grass_raw[31999], value) << l.file;
        ++value;
    }
}

TEST_F(SquFileTest, OversizedFileIsCutToTheBuffer)
{
    std::vector<uint8_t> s;
    runs(s, 32000, 6);
    // The picture needs only the first 500 bytes. Keeping the last 35950 bytes of the file instead
    // would drop them and fill the picture with 0x7F.
    s.resize(50000, 0x7F);
    write("big.squ", s);
    load_squ(*g, "big.squ");
    EXPECT_EQ(a.squ_start, 0);
    EXPECT_EQ(a.grass_raw[31999], 6);
}

TEST_F(SquFileTest, MissingPictureGivesABlackPicture)
{
    int messages = 0;
    // The callback holds a reference to a local counter, so it may be called only while this test
    // body runs. One failed load reports three times before it settles for black.
    a.file_not_found = [&](Gfx&, const std::string&) { ++messages; };
    a.grass_raw.fill(0xAB);
    load_squ(*g, "nothere.squ");
    EXPECT_EQ(messages, 3);
    EXPECT_EQ(a.grass_raw[0], 0);
    EXPECT_EQ(a.grass_raw[31999], 0);
}

}  // namespace
}  // namespace vx::test
