// The announcements, newspapers and the introduction on the headless
// platform: their pictures and palettes, the texts and figures at their
// places, the logos of the airlines holding rights, the time-outs and the
// scenes that run while they wait.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "gfx/scene_layout.h"
#include "kit/menus.h"
#include "kit/toolkit.h"
#include "screens/intro.h"
#include "screens/newspapers.h"
#include "gfx/large_font.h"
#include "ui/harness.h"

namespace vx::test {
namespace {

int glyph(char c) { return 1 + (c - 32) % 15; }

struct Announcements : ::testing::Test {
    Harness h;
    void SetUp() override
    {
        h.prepare();
        dot_sheet(h.s.assets.fontw8_ega);
    }
    uint8_t shown(int x, int y) const { return h.platform.last_frame().pixels[static_cast<size_t>(y * 320 + x)]; }
    // Whether `text` was printed from (x, y) in the small font.
    bool printed(const char* text, int x, int y) const
    {
        for (const char* c = text; *c; ++c, x += 6)
            if (*c != ' ' && shown(x, y) != glyph(*c)) return false;
        return true;
    }
    // The picture `file` as the loader decodes it: pixel (x, y).
    uint8_t picture_pixel(const char* file, int x, int y)
    {
        load_squ(*h.s.gfx, file);
        int c = 0;
        for (int p = 0; p < 4; ++p)
            if (h.s.assets.grass_raw[static_cast<size_t>(p * 8000 + y * 40 + x / 8)] & (0x80 >> (x % 8))) c |= 1 << p;
        return static_cast<uint8_t>(c);
    }
};

TEST_F(Announcements, NewSiteShowsItsSizesPictureAndTheLogosOfEveryHolder)
{
    const struct {
        int8_t rating;
        const char* size;
        const Palette* palette;
        size_t sheet;
        int16_t timer_after;  // the jungle and runway scenes hold at 179; the hall's runs out
    } cases[] = {{3, "Small", &jungle_palette, 6400, 179},
                 {2, "Medium", &runway_palette, 5760, 179},
                 {1, "Large", &passwait_palette, 6400, 0}};
    for (const auto& c : cases) {
        Harness hh;
        hh.prepare();
        dot_sheet(hh.s.assets.fontw8_ega);
        dot_sheet(hh.s.assets.vlxpanel_ega);
        site_struc& site = hh.w.site[12];
        site.rating = c.rating;
        site.rights = {1, 0, 1, 3};  // airlines 1 and 3 hold rights; 4 is still negotiating
        frontend_of(hh.w).show_new_site(hh.w, 12);
        auto shown = [&](int x, int y) { return hh.platform.last_frame().pixels[static_cast<size_t>(y * 320 + x)]; };
        auto printed = [&](const char* text, int x, int y) {
            for (const char* ch = text; *ch; ++ch, x += 6)
                if (*ch != ' ' && shown(x, y) != glyph(*ch)) return false;
            return true;
        };
        SCOPED_TRACE(c.size);
        EXPECT_TRUE(printed("LANDING RIGHTS ACQUIRED", 30 + 12 * 6, 130));
        EXPECT_TRUE(printed("Companies with Landing rights:", 30, 158));
        char name[15] = {};
        std::memcpy(name, site.name.data(), 14);
        EXPECT_TRUE(printed(name, 96, 144));
        EXPECT_TRUE(printed(c.size, 96, 151));
        // the black-and-white logos (panel frames 38 + 4 (airline - 1)) side by side from the left
        EXPECT_EQ(shown(38, 174), 1 + 38 % 15);
        EXPECT_EQ(shown(38 + 64, 174), 1 + 46 % 15);
        EXPECT_NE(shown(38 + 128, 174), 1 + 50 % 15);
        EXPECT_EQ(hh.ed.dac, *c.palette);
        EXPECT_EQ(hh.s.assets.grass_sheet_size, c.sheet);
        EXPECT_EQ(hh.s.scene.animation_timer, c.timer_after);
        EXPECT_EQ(hh.ed.last_key, ' ');  // it ended by itself
    }
}

TEST_F(Announcements, FuelPriceShowsTheNewAndTheOldPrice)
{
    h.w.fuel_price = 34;
    const uint64_t before = h.platform.frame_count();
    frontend_of(h.w).show_fuel_price(h.w, 33);
    EXPECT_TRUE(printed("FUEL PRICE CHANGE", 30 + 15 * 6, 130));
    EXPECT_TRUE(printed("New Price: 34", 30, 144));
    EXPECT_TRUE(printed("Old Price: 33", 30, 151));
    EXPECT_EQ(h.ed.dac, oilwell_palette);
    EXPECT_EQ(h.s.assets.grass_sheet_size, 5120u);
    // 160 passes of the wait, one scene step each
    EXPECT_EQ(h.s.scene.animation_timer, 400 - 160);
    EXPECT_EQ(h.ed.last_key, ' ');
    EXPECT_GT(h.platform.frame_count() - before, 160u * 3u);
}

TEST_F(Announcements, NewPlaneShowsItsFiguresAndWaitsForAKey)
{
    planetable_struc& t = h.w.planetable[5];
    t.act_speed = 310;
    t.passengers = 85;
    t.range = 2400;
    t.price = 1250000;
    ASSERT_TRUE(h.run("wait 2000\nkey k\nwait 2\n", [&] { frontend_of(h.w).show_new_plane(h.w, 5); }));
    EXPECT_EQ(h.ed.last_key, 'k');
    char name[11] = {};
    std::memcpy(name, t.name.data(), 10);
    EXPECT_TRUE(printed("NEW PLANE AVAILABLE", 30 + 7 * 6, 130));
    EXPECT_TRUE(printed(name, 30 + 7 * 6, 144));
    EXPECT_TRUE(printed("Speed    Capacity    Range    Cost", 30, 158));
    EXPECT_TRUE(printed("310", 30, 165));
    EXPECT_TRUE(printed("85", 30 + 9 * 6, 165));
    EXPECT_TRUE(printed("2400", 30 + 21 * 6, 165));
    EXPECT_TRUE(printed("1250000", 30 + 30 * 6, 165));
    EXPECT_EQ(h.ed.dac, hangar_palette);
    EXPECT_EQ(h.s.assets.grass_sheet_size, 7040u);
}

TEST_F(Announcements, TheNewspaperOf1984IsRow38OnThePageOf1985)
{
    dot_sheet(h.s.assets.font22_ega);
    h.w.year = 1984;
    const char* headline = newspaper_headline(1984);
    ASSERT_STREQ(headline, "PIT STRIKE BEGINS");
    frontend_of(h.w).show_newspaper(h.w);
    // centred: the ink of the line (first glyph's cell 7 pixels in, 2 spare at the end) about x 160
    const int x0 = 167 - (text_widthl(headline) - 2) / 2;
    EXPECT_EQ(shown(x0, 167), glyph('P'));
    EXPECT_EQ(shown(x0 + 13, 167), glyph('I'));
    EXPECT_EQ(h.ed.dac, paper_palette);
    EXPECT_EQ(h.ed.last_key, 0);  // cleared after the time-out
    EXPECT_EQ(shown(20, 60), picture_pixel("1985.squ", 20, 60));
    EXPECT_EQ(shown(300, 100), picture_pixel("1985.squ", 300, 100));

    // no paper closes 1985
    h.w.year = 1985;
    const uint64_t before = h.platform.frame_count();
    frontend_of(h.w).show_newspaper(h.w);
    EXPECT_EQ(h.platform.frame_count(), before);
    EXPECT_EQ(newspaper_headline(1985), nullptr);
    EXPECT_EQ(newspaper_headline(1945), nullptr);
}

TEST_F(Announcements, EveryHeadlineFitsOnTheLine)
{
    for (int year = 1946; year <= 1984; ++year) {
        const char* headline = newspaper_headline(year);
        ASSERT_NE(headline, nullptr) << year;
        EXPECT_LE(std::strlen(headline), 24u) << headline;
        for (const char* c = headline; *c; ++c) EXPECT_TRUE(*c == ' ' || (*c >= '0' && *c <= 'Z')) << headline;
        const int x0 = 167 - (text_widthl(headline) - 2) / 2;
        EXPECT_GE(x0 - 7, 0) << headline;
        EXPECT_LE(x0 - 7 + text_widthl(headline), 320) << headline;
    }
}

TEST_F(Announcements, TheClosingPapersOfBankruptcyAndRetirement)
{
    dot_sheet(h.s.assets.font22_ega);
    const struct {
        int cause;
        const char* picture;
        char first, last;
    } cases[] = {{1, "fail.squ", 'J', 'S'}, {2, "win.squ", 'A', 'S'}};
    for (const auto& c : cases) {
        frontend_of(h.w).last_newspaper(h.w, c.cause);
        SCOPED_TRACE(c.picture);
        // The paper, kept in page 3, has its headline centred on the line at y 167, its ink (from 7
        // pixels left of the first glyph's x to the end of the last glyph's cell) clear of both edges.
        int first_x = -1, last_x = -1;
        for (int x = 0; x < 320 && first_x < 0; ++x)
            if (get_pixel(h.ed, kPage3Offset, x, 167) == glyph(c.first)) first_x = x;
        for (int x = 319; x >= 0 && last_x < 0; --x)
            if (get_pixel(h.ed, kPage3Offset, x, 167) == glyph(c.last)) last_x = x;
        ASSERT_GE(first_x, 0);
        ASSERT_GE(last_x, 0);
        const int left = first_x - 7, right = 319 - (last_x - 7 + large_font_advance(c.last) - 2);
        EXPECT_GE(left, kLargeLineMargin);
        EXPECT_GE(right, kLargeLineMargin);
        EXPECT_LE(std::abs(left - right), 1);
        EXPECT_EQ(get_pixel(h.ed, kPage3Offset, 150, 60), picture_pixel(c.picture, 150, 60));
        // then the main screen's colours are back, its pages blank, the last key cleared
        EXPECT_EQ(h.ed.dac, game_palette);
        EXPECT_EQ(shown(150, 60), 0);
        EXPECT_EQ(h.ed.last_key, 0);
    }
}

TEST_F(Announcements, TheTakeoverPaperStaysForTheQuestion)
{
    dot_sheet(h.s.assets.font22_ega);
    frontend_of(h.w).last_newspaper(h.w, 3);
    EXPECT_EQ(h.ed.dac, paper_palette);
    // "JOBS GO WITH TAKEOVER" centred: its leading spaces dropped, the J where the centring puts it
    const int width = text_widthl("JOBS GO WITH TAKEOVER");
    EXPECT_EQ(shown((320 - width + 1) / 2 + 7, 167), glyph('J'));
    EXPECT_EQ(shown(40, 40), picture_pixel("fail.squ", 40, 40));
}

// ---------------------------------------------------------------- the introduction

TEST_F(Announcements, TheIntroductionRunsInFullWhenNobodyPressesAKey)
{
    int pages = 0;
    pages = run_intro(h.s);
    EXPECT_EQ(pages, 10);
    EXPECT_EQ(h.s.animation, 0);
    EXPECT_EQ(h.ed.dac, black_palette);  // it ends faded out
}

TEST_F(Announcements, TheIntroductionLastsItsPagesPassesAndFades)
{
    // A page's time-out counts passes of the wait, one display frame each; on a page with
    // a scene every pass also shows a new page, and a page shown waits two frames more.
    // The title's strip stops after its 71 steps. A fade takes one frame for each level
    // the farthest colour has to move.
    auto distance = [](const Palette& a, const Palette& b) {
        int d = 0;
        for (size_t i = 0; i < a.size(); ++i) d = std::max(d, std::abs(int{a[i]} - int{b[i]}));
        return d;
    };
    const int timeouts[10] = {100, 300, 80, 120, 120, 100, 120, 150, 200, 500};
    const int steps[10] = {0, 71, 80, 120, 120, 100, 120, 150, 0, 0};
    const Palette* palettes[10] = {&splash_palette, &intro_palette, &paper_palette, &paper_palette, &paper_palette,
                                   &paper_palette,  &paper_palette, &paper_palette, &paper_palette, &paper_palette};
    int expected = 0;
    Palette shown = h.ed.dac;
    for (int page = 0; page < 10; ++page) {
        expected += distance(shown, black_palette) + distance(black_palette, *palettes[page]);
        shown = *palettes[page];
        expected += 2 + 2 + timeouts[page] + 2 * steps[page];  // its toggle, the wait's toggle, passes, steps
    }
    expected += distance(shown, black_palette);
    const uint64_t before = h.platform.frame_count();
    EXPECT_EQ(run_intro(h.s), 10);
    EXPECT_EQ(static_cast<int>(h.platform.frame_count() - before), expected);
}

TEST_F(Announcements, EnterOnTheTitleOrAClickOnPageOneGoesToTheLastPage)
{
    const struct {
        const char* keys;
        int pages;
    } cases[] = {
        {"enter\nenter\nenter\nwait 5\n", 3},                    // splash, title (Enter), the last page
        {"enter\nkey space\nclick 100 100\nenter\nwait 5\n", 4},  // a key only ends the title; a click on page 1 skips
        {"enter\nkey space\nenter\nenter\nwait 5\n", 4},          // Enter on page 1
        {"key a\nkey b\nkey c\nkey d\nkey e\nkey f\nkey g\nkey h\nkey i\nkey j\nwait 5\n", 10},  // other keys end pages
    };
    for (const auto& c : cases) {
        Harness hh;
        hh.prepare();
        int pages = 0;
        ASSERT_TRUE(hh.run(c.keys, [&] { pages = run_intro(hh.s); })) << c.keys;
        EXPECT_EQ(pages, c.pages) << c.keys;
    }
}

TEST(Introduction, ANewPlayerSeesItAfterTheTitleAndThenTheMap)
{
    Harness h;
    // through the title with the pointer on, each page ended by a key
    h.play("key 3\nkey a\nkey b\nkey c\nkey d\nkey e\nkey f\nkey g\nkey h\nkey i\nkey j\nwait 5\n");
    EXPECT_EQ(h.s.screenmode, kModeGame);
    EXPECT_EQ(h.ed.display_mouse, 1);
}

}  // namespace
}  // namespace vx::test
