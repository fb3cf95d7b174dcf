// The generated files in the game's formats: frame counts and sizes, the
// sprite layout, the picture packing and the generator's determinism.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <tuple>

#include "assets.h"
#include "font.h"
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

struct SheetLayout {
    const char* name;
    int frame_height;
    int frames;
    size_t bytes;  // the buffer size the game loads the file into
};

// Frame heights and counts of the resident sheets, with the byte counts of the
// buffers they are loaded into (frames x 10 x height).
const SheetLayout kSheets[] = {
    {"fontw8s.ega", 8, 91, 7280},    {"fontb8s.ega", 8, 91, 7280},    {"font22.ega", 22, 59, 12980},
    {"fontw12.ega", 16, 91, 14560},  {"fontb12.ega", 16, 91, 14560},  {"usapane2.ega", 16, 88, 14080},
    {"panel32.ega", 32, 84, 26880},  {"landusa.ega", 16, 40, 6400},   {"dots.ega", 2, 6, 120},
    {"line.ega", 1, 14, 140},
};

TEST(AssetFiles, EverySheetHasItsFrameCountTimesFrameSize)
{
    for (const auto& s : kSheets) {
        SCOPED_TRACE(s.name);
        const auto& b = bytes_of(s.name);
        EXPECT_EQ(b.size(), s.bytes);
        EXPECT_EQ(b.size(), static_cast<size_t>(s.frames * 10 * s.frame_height));
        EXPECT_EQ(decode_sheet(b, s.frame_height).size(), static_cast<size_t>(s.frames));
    }
    EXPECT_EQ(bytes_of("version.vlx").size(), 4u);
}

TEST(AssetFiles, TheGeneratorWritesExactlyTheGamesFiles)
{
    std::map<std::string, int> names;
    for (const auto& f : generated()) ++names[f.name];
    EXPECT_EQ(names.size(), generated().size()) << "a file name appears twice";
    for (const auto& s : kSheets) EXPECT_EQ(names.count(s.name), 1u) << s.name;
    EXPECT_EQ(names.count("worldma2.squ"), 1u);
    EXPECT_EQ(names.count("version.vlx"), 1u);
}

TEST(SpriteFormat, TransparentPixelsCarryNoColourBits)
{
    // The game clears the opaque pixels and ORs the colour planes in, so a set
    // colour bit under a transparent mask bit would smear the background.
    for (const auto& s : kSheets) {
        SCOPED_TRACE(s.name);
        const auto& b = bytes_of(s.name);
        const size_t plane = static_cast<size_t>(2 * s.frame_height);
        for (size_t f = 0; f + 5 * plane <= b.size(); f += 5 * plane)
            for (size_t i = 0; i < plane; ++i) {
                uint8_t mask = b[f + i];
                for (size_t p = 1; p <= 4; ++p) ASSERT_EQ(b[f + p * plane + i] & mask, 0) << "frame " << f / (5 * plane);
            }
    }
}

TEST(SpriteFormat, PlanesAreMaskThenColourPlanesLeftmostPixelInBitSeven)
{
    // One opaque pixel of colour 9 (planes 0 and 3) at column 9 of row 1 of frame 1.
    Sheet s(2, 2);
    s.frame(1).set(9, 1, 9);
    const auto b = s.encode();
    ASSERT_EQ(b.size(), 40u);
    for (size_t i = 0; i < 20; ++i) EXPECT_EQ(b[i], i < 4 ? 0xFF : 0x00) << i;  // frame 0: all transparent
    const uint8_t* f = b.data() + 20;
    EXPECT_EQ(f[0], 0xFF);
    EXPECT_EQ(f[1], 0xFF);
    EXPECT_EQ(f[2], 0xFF);
    EXPECT_EQ(f[3], 0xBF);  // mask: row 1, second byte, pixel 9 = bit 6 clear
    EXPECT_EQ(f[4 + 3], 0x40);   // colour plane 0
    EXPECT_EQ(f[8 + 3], 0x00);   // plane 1
    EXPECT_EQ(f[12 + 3], 0x00);  // plane 2
    EXPECT_EQ(f[16 + 3], 0x40);  // plane 3
    const auto back = decode_sheet(b, 2);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].at(9, 1), 9);
    EXPECT_EQ(back[1].at(8, 1), kClear);
}

// Inked columns of a frame, as [first, last]; first > last when it has none.
std::pair<int, int> ink_columns(const Canvas& f)
{
    int lo = 16, hi = -1;
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < 16; ++x)
            if (f.at(x, y) != kClear) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
    return {lo, hi};
}

TEST(Fonts, WhiteAndBlackFontsHaveTheSameShapesInTheirOwnInk)
{
    // A hotkey line printed in black over the white labels must cover exactly
    // the letter beneath it.
    const std::pair<const char*, const char*> pairs[] = {{"fontw8s.ega", "fontb8s.ega"}, {"fontw12.ega", "fontb12.ega"}};
    const int heights[] = {8, 16};
    for (int k = 0; k < 2; ++k) {
        const auto white = decode_sheet(bytes_of(pairs[k].first), heights[k]);
        const auto black = decode_sheet(bytes_of(pairs[k].second), heights[k]);
        ASSERT_EQ(white.size(), black.size());
        for (size_t g = 0; g < white.size(); ++g)
            for (int y = 0; y < heights[k]; ++y)
                for (int x = 0; x < 16; ++x) {
                    const int w = white[g].at(x, y), b = black[g].at(x, y);
                    ASSERT_EQ(w == kClear, b == kClear) << pairs[k].first << " glyph " << g + 32;
                    if (w != kClear) {
                        ASSERT_EQ(w, 15);
                        ASSERT_EQ(b, 0);
                    }
                }
    }
}

TEST(Fonts, EveryCharacterButTheSpaceHasAGlyphThatFitsItsAdvance)
{
    struct Font {
        const char* name;
        int height;
        int advance;  // 0: the large font's per-letter advances
    };
    const Font fonts[] = {{"fontw8s.ega", 8, 6}, {"fontw12.ega", 16, 9}, {"font22.ega", 22, 0}};
    for (const auto& font : fonts) {
        const auto glyphs = decode_sheet(bytes_of(font.name), font.height);
        // the leftmost inked column of any glyph: where every letter's cell starts
        int cell_left = 16;
        for (const auto& g : glyphs) cell_left = std::min(cell_left, ink_columns(g).first);
        for (size_t n = 0; n < glyphs.size(); ++n) {
            const char c = static_cast<char>(32 + n);
            SCOPED_TRACE(std::string(font.name) + " '" + c + "'");
            const auto [lo, hi] = ink_columns(glyphs[n]);
            if (c == ' ') {
                EXPECT_GT(lo, hi) << "the space draws nothing";
                continue;
            }
            ASSERT_LE(lo, hi) << "no glyph";
            const int advance = font.advance ? font.advance : large_font_advance(c);
            // the next letter's cell starts `advance` columns on: leave at least one blank column
            EXPECT_LT(hi, cell_left + advance - 1);
        }
    }
}

TEST(Fonts, LinesOfTextNeverTouch)
{
    // The printers start a new line this many rows down: every glyph's ink,
    // from the highest to the lowest row any glyph uses, must fit in it.
    const std::tuple<const char*, int, int> fonts[] = {
        {"fontw8s.ega", 8, 7}, {"fontw12.ega", 16, 15}, {"font22.ega", 22, 23}};
    for (const auto& [name, height, step] : fonts) {
        int top = height, bottom = -1;
        for (const auto& g : decode_sheet(bytes_of(name), height))
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < 16; ++x)
                    if (g.at(x, y) != kClear) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
        EXPECT_LE(bottom - top + 1, step) << name;
    }
}

TEST(Fonts, LargeFontAdvances)
{
    const std::pair<char, int> table[] = {{'A', 14}, {'G', 14}, {'J', 14}, {'L', 14}, {'V', 14}, {'I', 11},
                                          {'M', 17}, {'N', 16}, {'W', 16}, {'R', 15}, {'S', 12}, {'T', 12},
                                          {'B', 13}, {'Z', 13}, {'0', 13}, {'.', 13}, {' ', 10}};
    for (const auto& [c, adv] : table) EXPECT_EQ(large_font_advance(c), adv) << c;
}

TEST(Sheets, LineDotsAreOnePixelOnThePointInTheirColour)
{
    const auto dots = decode_sheet(bytes_of("line.ega"), 1);
    ASSERT_EQ(dots.size(), 14u);
    for (int k = 0; k < 14; ++k)
        for (int x = 0; x < 16; ++x) EXPECT_EQ(dots[static_cast<size_t>(k)].at(x, 0), x == 8 ? k + 1 : kClear) << k;
}

TEST(Sheets, SiteMarkersAreSixDifferentMarksCentredOnTheSite)
{
    const auto marks = decode_sheet(bytes_of("dots.ega"), 2);
    ASSERT_EQ(marks.size(), 6u);
    for (size_t a = 0; a < 6; ++a) {
        const auto [lo, hi] = ink_columns(marks[a]);
        ASSERT_LE(lo, hi) << a;
        EXPECT_EQ(lo + hi, 16) << "frame " << a << " is not centred on column 8";
        for (size_t b = a + 1; b < 6; ++b) EXPECT_NE(marks[a].pixels(), marks[b].pixels()) << a << " and " << b;
    }
}

TEST(Sheets, PointerTipIsTheFramesTopLeftPixel)
{
    // The game takes the pointed-at position to lie 8 pixels up and left of
    // the frame's centre.
    const auto pane = decode_sheet(bytes_of("usapane2.ega"), 16);
    ASSERT_EQ(pane.size(), 88u);
    EXPECT_NE(pane[0].at(0, 0), kClear);
    EXPECT_NE(pane[87].at(0, 0), kClear);  // the busy pointer stands where the arrow was
}

TEST(Sheets, EveryFrameTheGameDrawsHasSomethingInIt)
{
    const auto pane = decode_sheet(bytes_of("usapane2.ega"), 16);
    const auto p32 = decode_sheet(bytes_of("panel32.ega"), 32);
    const auto land = decode_sheet(bytes_of("landusa.ega"), 16);
    auto drawn = [](const Canvas& f) { return ink_columns(f).first <= ink_columns(f).second; };
    for (int f = 0; f <= 18; ++f) EXPECT_TRUE(drawn(pane[static_cast<size_t>(f)])) << "usapane2 " << f;
    for (int f = 31; f <= 87; ++f) EXPECT_TRUE(drawn(pane[static_cast<size_t>(f)])) << "usapane2 " << f;
    for (int f = 1; f <= 12; ++f) EXPECT_TRUE(drawn(p32[static_cast<size_t>(f)])) << "panel32 " << f;
    for (int f = 13; f <= 81; ++f) EXPECT_TRUE(drawn(p32[static_cast<size_t>(f)])) << "panel32 " << f;
    for (int f : {2, 35, 36, 37, 38, 39}) EXPECT_TRUE(drawn(land[static_cast<size_t>(f)])) << "landusa " << f;
}

TEST(Determinism, TwoRunsGiveTheSameBytes)
{
    const auto again = build_all(Options{VELANTRIX_EARTH_IMAGE});
    ASSERT_EQ(again.size(), generated().size());
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].name, generated()[i].name);
        EXPECT_TRUE(again[i].bytes == generated()[i].bytes) << again[i].name;
    }
}

TEST(Determinism, TheBuildWroteWhatTheGeneratorMakes)
{
    for (const auto& f : generated()) {
        std::ifstream in(std::string(VELANTRIX_ASSETS) + "/" + f.name, std::ios::binary);
        ASSERT_TRUE(in) << f.name;
        std::vector<uint8_t> disk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(disk == f.bytes) << f.name;
    }
}

TEST(Options, AMissingEarthImageIsAnError)
{
    EXPECT_THROW(build_all(Options{"/nonexistent/earth.jpg"}), std::runtime_error);
}

}  // namespace
}  // namespace vx::assetgen
