// The mouse pointer over the notices and the map: it stays in view while a
// scene plays, and its saved background never comes back into a later screen.
#include <gtest/gtest.h>

#include "screens/newspapers.h"
#include "ui/harness.h"

namespace vx::test {
namespace {

// Whether every opaque pixel of the pointer (frame 0 of the panel sheet, 16 rows)
// centred at (x, y) shows in `f` in its colour.
bool pointer_shown(const Shell& s, const Frame& f, int x, int y)
{
    const std::span<const uint8_t> sheet = s.assets.vlxpanel_ega.bytes();
    int opaque = 0;
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < 16; ++col) {
            const std::optional<uint8_t> c = sheet_pixel(sheet, 16, 0, col, row);
            if (!c) continue;
            ++opaque;
            if (f.pixels[static_cast<size_t>((y - 8 + row) * 320 + x - 8 + col)] != *c) return false;
        }
    return opaque > 0;
}

TEST(Pointer, StaysInViewWhileTheFuelPriceSceneRuns)
{
    Harness h;
    h.prepare();
    h.platform.set_history_limit(100000);
    h.platform.set_mouse(60, 60, 0);  // over the picture, above the box
    h.w.fuel_price = 34;
    frontend_of(h.w).show_fuel_price(h.w, 33);
    // Every step of the scene is a new page; each must carry the pointer. Only the
    // frames before the wait drew it (the fade in) and the wait's last lack it.
    int with = 0, without = 0;
    for (const Frame& f : h.platform.history()) {
        if (f.palette != oilwell_palette) continue;
        if (pointer_shown(h.s, f, 60, 60)) ++with;
        else ++without;
    }
    EXPECT_GE(with, 160);  // one page a step
    EXPECT_LE(without, 4);
    // the wait took the pointer off the page when it ended
    Frame page;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) page.pixels[static_cast<size_t>(y * 320 + x)] = get_pixel(h.ed, h.ed.PhysicalPageOffset, x, y);
    EXPECT_FALSE(pointer_shown(h.s, page, 60, 60));
}

TEST(Pointer, ThePapersCornerDoesNotComeBackBehindTheNextMessage)
{
    // The year end: the paper waits with the pointer on it, the pages are cleared (after
    // the paper, and again after the awards), then a bank message is drawn over the screen.
    Harness h;
    h.prepare();
    h.platform.set_mouse(60, 150, 0);  // on the paper, away from the message's box
    h.w.year = 1950;
    h.platform.set_history_limit(100000);
    bool on_paper = false;
    ASSERT_TRUE(h.run("wait 1000\nwait 1000\n", [&] {
        frontend_of(h.w).show_newspaper(h.w);
        for (const Frame& f : h.platform.history()) on_paper = on_paper || pointer_shown(h.s, f, 60, 150);
        frontend_of(h.w).restore_main_screen(h.w);
        frontend_of(h.w).restore_main_screen(h.w);
        frontend_of(h.w).show_message_bank(h.w, "THE BANK", nullptr, 1);
    }));
    ASSERT_TRUE(on_paper);
    // around the pointer the message stands on a blank screen
    const Frame& f = h.platform.last_frame();
    EXPECT_EQ(f.palette, game_palette);
    int drawn = 0;
    for (int y = 134; y < 166; ++y)
        for (int x = 48; x < 80; ++x) drawn += f.pixels[static_cast<size_t>(y * 320 + x)] != 0;
    EXPECT_EQ(drawn, 0);
}

TEST(Pointer, LeavesNoTraceOnTheMapWhenThePanelIsRefreshed)
{
    // The map's information panel is refreshed by copying the shown page, pointer and
    // all; the pointer moved afterwards must leave the map as it would be without it.
    const std::string go = "key 3\n" + kPastIntro + "key space\n";
    Harness moved;
    moved.play(go + "move 100 100\nwait 900\nmove 200 60\nwait 5\n");
    Harness still;
    still.play(go + "move 200 60\nwait 900\nwait 5\n");
    int differ = 0;
    for (int y = 84; y < 116; ++y)
        for (int x = 88; x < 120; ++x) differ += moved.shown(x, y) != still.shown(x, y);
    EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace vx::test
