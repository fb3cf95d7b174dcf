// The aircraft pictures and the refit cut-away: files the game can load, and the
// places where the game prints or draws over them left free.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "aircraft.h"
#include "assets.h"
#include "picture.h"

namespace vx::assetgen {
namespace {

TEST(AircraftPictures, OneFilePerTypeUnderTheGamesNames)
{
    const char* expected[kAircraftPictures] = {
        "dc3.squ",     "dc4.squ",     "dc6&7.squ", "viscount.squ", "707.squ",     "electra.squ",  "dc8.squ",
        "720.squ",     "727.squ",     "trident.squ", "ba1el.squ",  "dc9.squ",     "hercules.squ", "737.squ",
        "747.squ",     "dc10.squ",    "tristar.squ", "concorde.squ", "md80.squ",  "767.squ",      "757.squ",
        "ba146.squ"};
    for (int t = 0; t < kAircraftPictures; ++t) EXPECT_EQ(std::string(aircraft_file(t)), expected[t]) << t;
}

TEST(AircraftPictures, EachUnpacksInPlaceAndDiffersFromEveryOther)
{
    std::set<std::vector<int8_t>> seen;
    for (int t = 0; t < kAircraftPictures; ++t) {
        const Canvas pic = aircraft_picture(t);
        const auto squ = squ_encode(to_planar(pic));
        EXPECT_TRUE(squ_safe_in_place(squ)) << aircraft_file(t) << " " << squ.size();
        EXPECT_EQ(from_planar(squ_decode(squ)).pixels(), pic.pixels()) << aircraft_file(t);
        seen.insert(pic.pixels());
    }
    EXPECT_EQ(seen.size(), static_cast<size_t>(kAircraftPictures));
}

TEST(AircraftPictures, DataSheetCornerIsOneFlatToneAndTheAircraftIsDrawnInIt)
{
    for (int t = 0; t < kAircraftPictures; ++t) {
        const Canvas pic = aircraft_picture(t);
        const int corner = pic.at(180, 143);
        for (int y = 143; y < 200; ++y)
            for (int x = 180; x < 320; ++x) ASSERT_EQ(pic.at(x, y), corner) << aircraft_file(t) << " at " << x << "," << y;
        // the palette's white (the fuselage) and its outline black are present above the apron
        int white = 0, black = 0;
        for (int y = 20; y < 143; ++y)
            for (int x = 0; x < 320; ++x) {
                white += pic.at(x, y) == 1;
                black += pic.at(x, y) == 0;
            }
        EXPECT_GT(white, 500) << aircraft_file(t);
        EXPECT_GT(black, 300) << aircraft_file(t);
    }
}

TEST(AircraftPictures, BiggerTypesCoverMoreOfThePicture)
{
    // the outline pixels measure the drawing: the jumbo is far bigger than the small twin of 1936
    auto outline = [](int t) {
        const Canvas pic = aircraft_picture(t);
        int n = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) n += pic.at(x, y) == 0;
        return n;
    };
    EXPECT_GT(outline(14), outline(0) * 3 / 2);  // 747 over DC-3
}

TEST(AircraftPictures, EachTypeHasASilhouetteOfItsOwn)
{
    // drawn alone, no two types cover nearly the same pixels: each has its own shape
    std::vector<Canvas> shapes;
    for (int t = 0; t < kAircraftPictures; ++t) shapes.push_back(aircraft_silhouette(t));
    for (int i = 0; i < kAircraftPictures; ++i)
        for (int j = i + 1; j < kAircraftPictures; ++j) {
            int differ = 0;
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 320; ++x) differ += (shapes[i].at(x, y) == kClear) != (shapes[j].at(x, y) == kClear);
            EXPECT_GT(differ, 400) << aircraft_file(i) << " and " << aircraft_file(j);
        }
}

TEST(AircraftPictures, TheAircraftStaysInsideThePictureAndClearOfThePrintedAreas)
{
    for (int t = 0; t < kAircraftPictures; ++t) {
        const Canvas s = aircraft_silhouette(t);
        int covered = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x) {
                if (s.at(x, y) == kClear) continue;
                ++covered;
                // not cut by the picture's edges, not under the command bar, not in the data sheet's corner
                ASSERT_TRUE(x >= 2 && x <= 317 && y >= 14) << aircraft_file(t) << " at " << x << "," << y;
                ASSERT_FALSE(x >= 180 && y >= 143) << aircraft_file(t) << " at " << x << "," << y;
            }
        // and it is drawn large: at least a twelfth of the sky and apron above the sheet
        EXPECT_GT(covered, 320 * 143 / 12) << aircraft_file(t);
    }
}

TEST(RefitPicture, CabinBayIsOpenForTheSeatsAndTextAreasAreCalm)
{
    const Canvas pic = refit_picture();
    const auto squ = squ_encode(to_planar(pic));
    EXPECT_TRUE(squ_safe_in_place(squ));
    // the ten bays (two 16 x 16 frames centred at x 84 + 16k, y 97 and 113) lie in one dark cabin
    const int cabin = pic.at(76, 89);
    for (int y = 89; y < 121; ++y)
        for (int x = 76; x < 236; ++x) ASSERT_EQ(pic.at(x, y), cabin) << x << "," << y;
    // the strip under the menu bar and the floor, where the texts go
    for (int x = 0; x < 320; ++x) {
        for (int y = 19; y < 32; ++y) ASSERT_EQ(pic.at(x, y), pic.at(0, 19)) << x << "," << y;
        for (int y = 146; y < 200; ++y) ASSERT_EQ(pic.at(x, y), pic.at(0, 146)) << x << "," << y;
    }
}

TEST(AllFiles, IncludeTheAircraftAndRefitPictures)
{
    const auto files = build_all(Options{VELANTRIX_EARTH_IMAGE});
    std::set<std::string> names;
    for (const auto& f : files) names.insert(f.name);
    for (int t = 0; t < kAircraftPictures; ++t) EXPECT_TRUE(names.count(aircraft_file(t))) << aircraft_file(t);
    EXPECT_TRUE(names.count("refit.squ"));
}

}  // namespace
}  // namespace vx::assetgen
