// The illustrated pictures and scene sheets: their sizes, the plain lines
// the game prints on, and the tiles that must fit the picture they move over.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "art.h"
#include "money_pictures.h"
#include "frontpage.h"
#include "photos.h"
#include "picture.h"
#include "sheet.h"

namespace vx::assetgen {
namespace {

const ArtSet& art()
{
    static const ArtSet set = build_art(VELANTRIX_EARTH_IMAGE);
    return set;
}

const std::vector<uint8_t>& file(const std::string& name)
{
    for (const auto& f : art().files)
        if (f.name == name) return f.bytes;
    ADD_FAILURE() << "not generated: " << name;
    static const std::vector<uint8_t> none;
    return none;
}

Canvas picture(const std::string& name) { return from_planar(squ_decode(file(name))); }
std::vector<Canvas> frames(const std::string& name) { return decode_sheet(file(name), 32); }

// The byte counts the screens load the scene sheets with: frames of 320 bytes.
TEST(SceneSheets, EachHasTheSizeItsSceneLoads)
{
    const std::pair<const char*, size_t> kSizes[] = {
        {"vlxt.ega", 5760},     {"intro1.ega", 14400},  {"intro2.ega", 6400},   {"intro3.ega", 1280},
        {"intro4.ega", 11520},  {"intro5.ega", 4480},   {"intro6.ega", 6720},   {"jungle.ega", 6400},
        {"runway.ega", 5760},   {"passwait.ega", 6400}, {"oilwell.ega", 5120},  {"repair.ega", 7040},
        {"cargoff2.ega", 30720}, {"bank.ega", 10240},
    };
    for (const auto& [name, bytes] : kSizes) {
        SCOPED_TRACE(name);
        EXPECT_EQ(file(name).size(), bytes);
        EXPECT_EQ(bytes % 320, 0u);
    }
}

TEST(Pictures, EveryPictureUnpacksInPlaceAndFitsTheBuffer)
{
    int pictures = 0;
    for (const auto& f : art().files) {
        if (f.name.size() < 4 || f.name.substr(f.name.size() - 4) != ".squ") continue;
        SCOPED_TRACE(f.name);
        ++pictures;
        EXPECT_LE(f.bytes.size(), static_cast<size_t>(kSquEnd));
        EXPECT_TRUE(squ_safe_in_place(f.bytes));
        EXPECT_EQ(squ_encode(to_planar(from_planar(squ_decode(f.bytes)))), f.bytes);
    }
    // logo, title, seven pages, win, fail, 39 papers and eight scene pictures
    EXPECT_EQ(pictures, 1 + 1 + 7 + 2 + 39 + 8);
}

// The line at y 167 where the game prints a headline or caption in the large
// font (its rows 156-177) is plain paper on every page that carries one.
TEST(Pictures, TheHeadlineLineIsPlainPaper)
{
    std::vector<std::string> names = {"win.squ", "fail.squ"};
    for (int k = 1; k <= 7; ++k) names.push_back("intro" + std::to_string(k) + ".squ");
    for (int y = 1947; y <= 1985; ++y) names.push_back(std::to_string(y) + ".squ");
    for (const auto& n : names) {
        SCOPED_TRACE(n);
        const Canvas c = picture(n);
        for (int y = kHeadlineTop; y <= kHeadlineBottom; ++y)
            for (int x = 7; x < 313; ++x) ASSERT_EQ(c.at(x, y), 15) << x << "," << y;
    }
}

TEST(Pictures, EveryYearsFrontPageDiffers)
{
    std::set<std::vector<uint8_t>> seen;
    for (int y = 1947; y <= 1985; ++y) seen.insert(squ_decode(file(std::to_string(y) + ".squ")));
    EXPECT_EQ(seen.size(), 39u);
    EXPECT_EQ(art().files.size(), art().review.size());
}

// A photograph's middle (as wide as 1.2 times its height: the subject stands
// there, the sides only widen the scene) reduced to a 16 x 10 grid of
// brightness (0-63 a cell), so that two photographs of one subject compare
// alike whatever the size of their frames.
std::vector<double> thumbnail(const Canvas& c, int x, int y, int w, int h)
{
    const int mid = std::min(w, h * 6 / 5);
    x += (w - mid) / 2;
    w = mid;
    std::vector<double> cells(160, 0.0), count(160, 0.0);
    for (int py = y; py < y + h; ++py)
        for (int px = x; px < x + w; ++px) {
            const auto& rgb = paper_palette.at(static_cast<size_t>(c.at(px, py)));
            const size_t k = static_cast<size_t>((py - y) * 10 / h * 16 + (px - x) * 16 / w);
            cells[k] += 0.3 * rgb[0] + 0.59 * rgb[1] + 0.11 * rgb[2];
            count[k] += 1;
        }
    for (size_t k = 0; k < cells.size(); ++k) cells[k] /= std::max(1.0, count[k]);
    return cells;
}

double difference(const std::vector<double>& a, const std::vector<double>& b)
{
    double d = 0;
    for (size_t k = 0; k < a.size(); ++k) d += std::fabs(a[k] - b[k]);
    return d / static_cast<double>(a.size());
}

// Two photographs closer than this are one picture used twice (one subject in two
// frames measures below 2, two different subjects above 3).
constexpr double kSamePicture = 2.5;

TEST(FrontPages, TheMeasureTellsOnePictureInTwoFrames)
{
    // the same story painted into a small and a large frame measures as the same picture
    for (int row : {2, 5, 22, 33}) {
        SCOPED_TRACE(row);
        Canvas a(320, 200, 15), b(320, 200, 15);
        paint_story_photo(a, 10, 50, 130, 70, row);
        paint_story_photo(b, 20, 44, 190, 90, row);
        EXPECT_LT(difference(thumbnail(a, 10, 50, 130, 70), thumbnail(b, 20, 44, 190, 90)), kSamePicture);
    }
}

// No photograph appears twice on the 39 yearly papers and the three papers that end a game.
TEST(FrontPages, NoTwoPapersShareAPicture)
{
    std::vector<std::string> names = {"win.squ", "fail.squ", "stockbw.squ"};
    for (int y = 1947; y <= 1985; ++y) names.push_back(std::to_string(y) + ".squ");
    std::vector<std::vector<double>> thumbs;
    for (const auto& n : names) {
        SCOPED_TRACE(n);
        // the takeover paper is not one of the illustrated set: it comes from the money pictures
        const Canvas page = n == "stockbw.squ" ? from_planar(squ_decode(squ_encode(to_planar(stockbw_picture())))) : picture(n);
        const PhotoArea a = find_photo(page);
        ASSERT_GE(a.w, 100);
        ASSERT_GE(a.h, 50);
        thumbs.push_back(thumbnail(page, a.x, a.y, a.w, a.h));
    }
    for (size_t i = 0; i < names.size(); ++i)
        for (size_t j = i + 1; j < names.size(); ++j)
            EXPECT_GT(difference(thumbs[i], thumbs[j]), kSamePicture) << names[i] << " and " << names[j];
}

// Column heads and type keep to their columns: the two pixels either side of
// every photograph's frame are plain paper or the faint column rule.
TEST(FrontPages, NothingRunsIntoThePhotograph)
{
    std::vector<std::string> names = {"win.squ", "fail.squ"};
    for (int y = 1947; y <= 1985; ++y) names.push_back(std::to_string(y) + ".squ");
    for (const auto& n : names) {
        SCOPED_TRACE(n);
        const Canvas page = picture(n);
        const PhotoArea a = find_photo(page);
        ASSERT_GT(a.w, 0);
        for (int y = a.y - 1; y <= a.y + a.h; ++y)
            for (int x : {a.x - 3, a.x - 2, a.x + a.w + 1, a.x + a.w + 2}) {
                if (x < 6 || x > 313) continue;
                const int c = page.at(x, y);
                EXPECT_TRUE(c == 15 || c == 1) << "colour " << c << " at " << x << "," << y;
            }
    }
}

// The tiles drawn "from (x, y)": frame k of a row centred at (x + 16 k, y).
void expect_tiles_match(const Canvas& pic, const std::vector<Canvas>& f, int first, int x, int y, int count)
{
    for (int k = 0; k < count; ++k)
        for (int yy = 0; yy < 32; ++yy)
            for (int xx = 0; xx < 16; ++xx) {
                const int c = f.at(static_cast<size_t>(first + k)).at(xx, yy);
                if (c == kClear) continue;
                ASSERT_EQ(c, pic.at(x - 8 + 16 * k + xx, y - 16 + yy)) << "frame " << first + k << " at " << xx << "," << yy;
            }
}

// A scene whose object stands still shows, at its resting pose, exactly the
// picture under it: nothing jumps when the scene starts or ends.
TEST(SceneSheets, RestingPosesAreThePictureUnderThem)
{
    {
        const Canvas p = picture("oilwell.squ");
        const auto f = frames("oilwell.ega");
        expect_tiles_match(p, f, 0, 208, 24, 4);
        expect_tiles_match(p, f, 8, 208, 56, 4);
    }
    {
        const Canvas p = picture("bank.squ");
        const auto f = frames("bank.ega");
        expect_tiles_match(p, f, 0, 136, 24, 4);
        expect_tiles_match(p, f, 8, 136, 56, 4);
    }
    {
        const Canvas p = picture("cargoff2.squ");
        const auto f = frames("cargoff2.ega");
        expect_tiles_match(p, f, 0, 147, 24, 4);
        expect_tiles_match(p, f, 8, 147, 56, 4);
    }
    expect_tiles_match(picture("hangar.squ"), frames("repair.ega"), 0, 166, 96, 2);
    {
        const Canvas p = picture("passwait.squ");
        const auto f = frames("passwait.ega");
        expect_tiles_match(p, f, 0, 16, 24, 4);
        expect_tiles_match(p, f, 12, 208, 96, 4);
    }
    {
        const Canvas p = picture("intro3.squ");
        const auto f = frames("intro3.ega");
        expect_tiles_match(p, f, 0, 118, 84, 1);
        expect_tiles_match(p, f, 2, 214, 84, 1);
    }
    {
        const Canvas p = picture("jungle.squ");
        const auto f = frames("jungle.ega");
        expect_tiles_match(p, f, 0, 94, 40, 4);
        expect_tiles_match(p, f, 12, 230, 72, 4);
    }
    {
        const Canvas p = picture("intro6.squ");
        const auto f = frames("intro6.ega");
        for (int k = 0; k < 3; ++k) {
            expect_tiles_match(p, f, 15 + k, 8, 40 + 32 * k, 1);
            expect_tiles_match(p, f, 18 + k, 312, 40 + 32 * k, 1);
        }
    }
}

// Moving objects are cut out: clear round their outline, so that they pass
// over the picture without dragging a block of background along.
TEST(SceneSheets, MovingObjectsAreCutOut)
{
    auto clear_share = [](const std::vector<Canvas>& f, int first, int count) {
        int clear = 0, all = 0;
        for (int k = first; k < first + count; ++k)
            for (int8_t c : f.at(static_cast<size_t>(k)).pixels()) {
                clear += c == kClear;
                ++all;
            }
        return static_cast<double>(clear) / all;
    };
    const struct {
        const char* sheet;
        int first, count;
    } kObjects[] = {{"vlxt.ega", 0, 18},  {"jungle.ega", 16, 4}, {"runway.ega", 0, 4},
                    {"runway.ega", 8, 4}, {"intro6.ega", 0, 11}, {"intro6.ega", 12, 3}};
    for (const auto& o : kObjects) {
        SCOPED_TRACE(std::string(o.sheet) + " " + std::to_string(o.first));
        const double share = clear_share(frames(o.sheet), o.first, o.count);
        EXPECT_GT(share, 0.2);
        EXPECT_LT(share, 0.97);
    }
}

}  // namespace
}  // namespace vx::assetgen
