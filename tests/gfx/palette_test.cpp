// Setting and fading the 16 colours, and the built-in palettes.
#include "gfx/palettes.h"
#include "gfx_fixture.h"

namespace vx::test {
namespace {

using PaletteTest = GfxTest;

TEST_F(PaletteTest, SetVgaPaletteChangesAllColoursAtOnce)
{
    ed.palette_src = &game_palette;
    const uint64_t frames = platform.frame_count();
    set_vga_palette(ed);
    EXPECT_EQ(ed.dac, game_palette);
    // No frame passes during the call, yet the last frame shown already carries the new levels, so
    // the setter presents the picture itself.
    EXPECT_EQ(platform.frame_count(), frames);
    EXPECT_EQ(platform.last_frame().palette, game_palette);
}

TEST_F(PaletteTest, FadeToTheShownPaletteEndsAfterOnePassWithoutAPause)
{
    ed.palette_src = &bank_palette;
    set_vga_palette(ed);
    const uint64_t frames = platform.frame_count();
    const uint64_t presents = platform.presents();
    // ed.dac already equals the palette that palette_src names, so the fade finds no level to
    // move, and such a pass must neither present nor wait.
    fade(ed);
    EXPECT_EQ(platform.frame_count(), frames);
    EXPECT_EQ(platform.presents(), presents);
    EXPECT_EQ(ed.dac, bank_palette);
}

TEST_F(PaletteTest, FadeMovesEachLevelOneStepAFrameAndShowsEveryStep)
{
    // From black, the farthest level of the game palette is 56: 56 steps, each shown and followed by one frame.
    platform.set_history_limit(100);
    ed.palette_src = &black_palette;
    set_vga_palette(ed);
    // Setting black shows a frame of its own; with the history cleared, entry 0 is the first step
    // of the fade.
    platform.clear_history();
    const uint64_t frames = platform.frame_count();
    ed.palette_src = &game_palette;
    fade(ed);
    EXPECT_EQ(ed.dac, game_palette);
    EXPECT_EQ(platform.frame_count(), frames + 56);
    ASSERT_EQ(platform.history().size(), 56u);
    for (std::size_t step = 1; step <= 56; ++step) {
        const Palette& shown = platform.history()[step - 1].palette;
        // Sixteen colours of three levels make 48. A level with target 40 shows 10 at step 10,
        // reaches 40 at step 40 and holds it to step 56.
        for (std::size_t i = 0; i < 48; ++i)
            ASSERT_EQ(shown[i], std::min<int>(static_cast<int>(step), game_palette[i])) << "step " << step << " level " << i;
    }
}

// Each level moves by one a frame towards its own target, up or down, and stops there. Level 0
// goes 10, 11, 12 and then holds for 61 frames, so the fade lasts as long as the largest distance,
// 63, and not the sum, 65.
TEST_F(PaletteTest, FadeDownAndUpMeetInTheMiddle)
{
    Palette from{}, to{};
    from.fill(63);
    to.fill(0);
    from[0] = 10;
    to[0] = 12;  // rises by 2 while the others fall by 63
    ed.palette_src = &from;
    set_vga_palette(ed);
    const uint64_t frames = platform.frame_count();
    ed.palette_src = &to;
    fade(ed);
    EXPECT_EQ(ed.dac, to);
    EXPECT_EQ(platform.frame_count(), frames + 63);
}

TEST_F(PaletteTest, BuiltInPaletteSamples)
{
    // Colour 1 of the game palette is 0/40/56; colour 4 of the bank palette 0/0/24; colour 15 light grey.
    EXPECT_EQ(game_palette[3], 0);
    // Three consecutive levels make a colour, so colour c starts at index 3 x c: colour 1 fills 3
    // to 5, colour 4 fills 12 to 14.
    EXPECT_EQ(game_palette[4], 40);
    EXPECT_EQ(game_palette[5], 56);
    EXPECT_EQ(bank_palette[12], 0);
    EXPECT_EQ(bank_palette[13], 0);
    EXPECT_EQ(bank_palette[14], 24);
    EXPECT_EQ(plane_palette[4 * 3 + 2], 63);  // plane colour 4 is 0/24/63
    for (uint8_t v : black_palette) EXPECT_EQ(v, 0);
    // Black and light grey as colours 14 and 15 in the picture palettes (not in the title and introduction ones).
    const Palette* shared[] = {&game_palette,    &runway_palette,  &paper_palette,   &bank_palette,
                               &cargooff_palette, &oilwell_palette, &hangar_palette,  &passwait_palette,
                               &jungle_palette,  &plane_palette,   &repair_palette,  &comfort_palette,
                               &skyline_palette, &wages_palette,   &ad_palette};
    for (const Palette* p : shared) {
        EXPECT_EQ((*p)[14 * 3], 0);
        EXPECT_EQ((*p)[15 * 3], 56);
        EXPECT_EQ((*p)[15 * 3 + 2], 56);
    }
    EXPECT_EQ(game_palette[12 * 3], 32);
    EXPECT_EQ(game_palette[12 * 3 + 1], 40);
    EXPECT_EQ(bank_palette[12 * 3 + 1], 48);  // the bank's first panel tone is a plain grey
}

TEST_F(PaletteTest, EachSetterFadesToItsPalette)
{
    struct Setter {
        void (*set)(Ed&);
        const Palette* palette;
    };
    const Setter setters[] = {
        {set_game_palette, &game_palette},         {set_runway_palette, &runway_palette},
        {set_paper_palette, &paper_palette},       {set_bank_palette, &bank_palette},
        {set_cargooff_palette, &cargooff_palette}, {set_oilwell_palette, &oilwell_palette},
        {set_hangar_palette, &hangar_palette},     {set_passwait_palette, &passwait_palette},
        {set_jungle_palette, &jungle_palette},     {set_plane_palette, &plane_palette},
        {set_intro_palette, &intro_palette},       {set_splash_palette, &splash_palette},
        {set_repair_palette, &repair_palette},     {set_comfort_palette, &comfort_palette},
        {set_skyline_palette, &skyline_palette},   {set_wages_palette, &wages_palette},
        {set_advert_palette, &ad_palette},         {set_black_palette, &black_palette},
    };
    for (const Setter& s : setters) {
        // The setters run in turn on one Ed, so each fade after the first starts from the levels
        // the previous setter left.
        s.set(ed);
        // This compares addresses: the setter must point at the built-in palette itself, and an
        // equal copy would fail. The levels checked next show that the fade is over when the
        // setter returns.
        EXPECT_EQ(ed.palette_src, s.palette);
        EXPECT_EQ(ed.dac, *s.palette);
    }
}

}  // namespace
}  // namespace vx::test
