// The money screens' pictures: each packs into the game's picture format, and
// the areas where the screens print their texts are left plain.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets.h"
#include "money_pictures.h"
#include "picture.h"
#include "sheet.h"

namespace vx::assetgen {
namespace {

const std::vector<AssetFile>& generated()
{
    static const std::vector<AssetFile> files = build_all(Options{VELANTRIX_EARTH_IMAGE});
    return files;
}

const std::vector<uint8_t>& bytes_of(const std::string& name)
{
    for (const auto& f : generated())
        if (f.name == name) return f.bytes;
    ADD_FAILURE() << "not generated: " << name;
    static const std::vector<uint8_t> none;
    return none;
}

// Every pixel of the rectangle (inclusive) has colour `c`.
::testing::AssertionResult plain(const Canvas& pic, int x0, int y0, int x1, int y1, int c)
{
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (pic.at(x, y) != c)
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << int(pic.at(x, y));
    return ::testing::AssertionSuccess();
}

TEST(MoneyPictures, EachPacksIntoTheScratchBufferAndUnpacksToItsDrawing)
{
    const struct {
        const char* name;
        Canvas (*draw)();
    } pictures[] = {{"skyline.squ", skyline_picture}, {"stockbw.squ", stockbw_picture},
                    {"blankpap.squ", blankpaper_picture}, {"advert.squ", advert_picture},
                    {"board.squ", board_picture},       {"wages.squ", wages_picture},
                    {"graph.squ", graph_picture}};
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.name);
        const auto& squ = bytes_of(p.name);
        EXPECT_LE(squ.size(), static_cast<size_t>(kSquEnd));
        EXPECT_TRUE(squ_safe_in_place(squ));
        const Canvas drawn = p.draw();
        EXPECT_EQ(squ_decode(squ), to_planar(drawn));
        // a picture, not a fill: several colours of its palette in use
        std::set<int> colours(drawn.pixels().begin(), drawn.pixels().end());
        EXPECT_GE(colours.size(), 4u);
    }
}

TEST(MoneyPictures, ComfortSheetFillsTheLandmarkBufferWithTwoFramesAService)
{
    const auto& bytes = bytes_of("comfort.ega");
    ASSERT_EQ(bytes.size(), 6400u);
    const auto frames = decode_sheet(bytes, 32);
    ASSERT_EQ(frames.size(), 20u);
    auto inked = [](const Canvas& f) {
        int n = 0;
        for (int8_t p : f.pixels()) n += p != kClear;
        return n;
    };
    for (int k = 0; k < 16; ++k) EXPECT_GT(inked(frames[static_cast<size_t>(k)]), 40) << "frame " << k;
    for (int k = 16; k < 20; ++k) EXPECT_EQ(inked(frames[static_cast<size_t>(k)]), 0) << "frame " << k;
}

TEST(MoneyPictures, TakeoverPageLeavesItsHeadlineLineWhite)
{
    // the large font's 22 rows centred on row 167, from the page's left edge to its right
    EXPECT_TRUE(plain(stockbw_picture(), 3, 156, 316, 178, 15));
}

TEST(MoneyPictures, AwardsPageIsBlankUnderTheMasthead)
{
    EXPECT_TRUE(plain(blankpaper_picture(), 3, 46, 316, 196, 15));
}

TEST(MoneyPictures, ChartLeavesItsLabelAreasPlain)
{
    const Canvas g = graph_picture();
    EXPECT_TRUE(plain(g, 5, 19, 315, 21, 15));    // "$:" and the maximum
    EXPECT_TRUE(plain(g, 5, 19, 21, 172, 15));    // the vertical label
    EXPECT_TRUE(plain(g, 5, 180, 315, 195, 15));  // time labels and legend
    EXPECT_TRUE(plain(g, 24, 19, 315, 23, 15));   // the maximum stands over the top grid line
    // and the axes cross just under the zero line at row 174
    EXPECT_EQ(g.at(22, 174), 14);
    EXPECT_EQ(g.at(100, 176), 14);
    EXPECT_NE(g.at(100, 174), 14);
}

TEST(MoneyPictures, ChartUsesNoAirlineColour)
{
    // The lines of VX, TGI, INT and GT are drawn in 13, 10, 7 and 4 over the picture.
    const Canvas g = graph_picture();
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x)
            for (int airline_colour : {13, 10, 7, 4}) ASSERT_NE(g.at(x, y), airline_colour) << x << "," << y;
}

}  // namespace
}  // namespace vx::assetgen
