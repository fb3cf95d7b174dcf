// Full-screen pictures: the planar layout and the run-length packing.
#include <gtest/gtest.h>

#include "assets.h"
#include "world/tables.h"
#include "picture.h"

namespace vx::assetgen {
namespace {

TEST(Planar, PixelBitsGoToTheirPlanesLeftmostInBitSeven)
{
    Canvas pic(kScreenWidth, kScreenHeight, 0);
    pic.set(0, 0, 1);      // plane 0, byte 0, bit 7
    pic.set(9, 1, 6);      // planes 1 and 2, byte 41, bit 6
    pic.set(319, 199, 8);  // plane 3, last byte, bit 0
    const auto raw = to_planar(pic);
    ASSERT_EQ(raw.size(), 32000u);
    EXPECT_EQ(raw[0], 0x80);
    EXPECT_EQ(raw[8000 + 41], 0x40);
    EXPECT_EQ(raw[16000 + 41], 0x40);
    EXPECT_EQ(raw[41], 0x00);
    EXPECT_EQ(raw[24000 + 7999], 0x01);
    EXPECT_EQ(from_planar(raw).pixels(), pic.pixels());
}

TEST(Squ, PacketsAsTheGameReadsThem)
{
    // 0x00 copies nothing; 0x80 repeats once; 0xFF repeats 128 times; a literal
    // of 3 copies three bytes.
    std::vector<uint8_t> squ = {0x00, 0x80, 7, 0xFF, 9, 3, 1, 2, 3};
    const auto raw = squ_decode(squ);
    ASSERT_EQ(raw.size(), 32000u);
    EXPECT_EQ(raw[0], 7);
    for (int i = 1; i <= 128; ++i) ASSERT_EQ(raw[static_cast<size_t>(i)], 9) << i;
    EXPECT_EQ(raw[129], 1);
    EXPECT_EQ(raw[130], 2);
    EXPECT_EQ(raw[131], 3);
    EXPECT_EQ(raw[132], 0);
}

TEST(Squ, ALastPacketBeyondThePictureIsCutAt32000)
{
    // 250 runs of 128 bytes give exactly 32000; one more packet is ignored.
    std::vector<uint8_t> squ;
    for (int i = 0; i < 250; ++i) {
        squ.push_back(0xFF);
        squ.push_back(static_cast<uint8_t>(i));
    }
    squ.push_back(0xFF);
    squ.push_back(0xEE);
    const auto raw = squ_decode(squ);
    ASSERT_EQ(raw.size(), 32000u);
    EXPECT_EQ(raw[31999], 249);
    // and a stream whose last run overshoots still fills the picture
    std::vector<uint8_t> over = {0x7F};
    over.insert(over.end(), 127, 5);
    for (int i = 0; i < 250; ++i) {
        over.push_back(0xFF);
        over.push_back(6);
    }
    const auto raw2 = squ_decode(over);
    EXPECT_EQ(raw2[126], 5);
    EXPECT_EQ(raw2[127], 6);
    EXPECT_EQ(raw2[31999], 6);
}

TEST(Squ, EncoderRoundTripsRunsLiteralsAndTheirLimits)
{
    std::vector<uint8_t> raw(32000);
    uint32_t s = 12345;
    for (size_t i = 0; i < raw.size(); ++i) {
        s = s * 1103515245u + 12345u;
        // long runs, runs of exactly 128 and 129, pairs, and noise
        if (i < 128) raw[i] = 1;
        else if (i < 257) raw[i] = 2;
        else if (i < 1000) raw[i] = static_cast<uint8_t>(s >> 24);
        else if (i < 5000) raw[i] = static_cast<uint8_t>((i / 2) & 1);
        else raw[i] = static_cast<uint8_t>((s >> 29) == 0 ? s >> 16 : 0x55);
    }
    const auto squ = squ_encode(raw);
    EXPECT_EQ(squ_decode(squ), raw);
    // every packet within the format's limits
    for (size_t i = 0; i < squ.size();) {
        const uint8_t b = squ[i];
        ASSERT_NE(b, 0) << "empty packet at " << i;
        i += b <= 127 ? 1u + b : 2u;
    }
}

TEST(Squ, WorldMapUnpacksTo32000BytesOfThePicture)
{
    const Options opt{VELANTRIX_EARTH_IMAGE};
    const Canvas map = world_map(opt);
    const auto raw = to_planar(map);
    std::vector<uint8_t> squ;
    for (const auto& f : build_all(opt))
        if (f.name == "worldma2.squ") squ = f.bytes;
    ASSERT_FALSE(squ.empty());
    // it fits the scratch buffer where the game reads it
    EXPECT_LE(squ.size(), static_cast<size_t>(kSquEnd));
    EXPECT_TRUE(squ_safe_in_place(squ));
    EXPECT_EQ(squ_decode(squ), raw);
}

TEST(Squ, InPlaceCheckCatchesAWriterOvertakingTheReader)
{
    // The file lies at the end of the buffer, the output starts at its beginning.
    // A large file that opens with well-packed runs writes past its own unread bytes.
    std::vector<uint8_t> squ;
    for (int i = 0; i < 20; ++i) {
        squ.push_back(0xFF);
        squ.push_back(0);
    }
    for (int i = 0; i < 270; ++i) {
        squ.push_back(0x7F);
        squ.insert(squ.end(), 127, 1);
    }
    ASSERT_LE(squ.size(), static_cast<size_t>(kSquEnd));
    EXPECT_FALSE(squ_safe_in_place(squ));
    // the same runs alone make a small file far from the output
    squ.resize(40);
    EXPECT_TRUE(squ_safe_in_place(squ));
    // a file larger than the buffer cannot be placed at all
    EXPECT_FALSE(squ_safe_in_place(std::vector<uint8_t>(kSquEnd + 1, 0x80)));
}

TEST(WorldMap, EverySiteStandsOnLand)
{
    const Canvas map = world_map(Options{VELANTRIX_EARTH_IMAGE});
    for (const auto& s : vx::kSiteTable) {
        const int c = map.at(s.xpos, s.ypos);
        EXPECT_NE(c, 1) << s.name << " is at sea";
        EXPECT_NE(c, 2) << s.name << " is in the shallows";
    }
}

}  // namespace
}  // namespace vx::assetgen
