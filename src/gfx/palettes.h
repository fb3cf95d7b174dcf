/*
 * Holds the colour tables as compile-time constants and declares one setter for each. A table is
 * 48 numbers, four colours to a source line, so colour n starts at number 3n: colour 12 starts at
 * number 36, the first of the fourth line. The tables are inline, so every source file that
 * includes them shares one object, and a setter can hand on its address. Pictures refer to colours
 * by number, so moving an entry recolours whatever is drawn with that number.
 */
#pragma once
// The game's 18 built-in palettes (16 colours of red, green and blue levels 0-63, colour 0 first) and
// their setters, each of which points the palette request at its palette and fades to it.
// Colours 12-15 are the same in nearly every palette (two slate-grey panel tones, black and light
// grey), so boxes and text look alike on every picture.
#include "gfx/ed.h"
#include "platform/platform.h"

namespace vx {

// The empty braces zero all 48 levels. Fading to it hides the screen, so a picture can be changed
// before its own palette is set.
inline constexpr Palette black_palette{};  // all black
// Colours 0 and 14 are both black here, but they are separate numbers: changing one leaves the
// other as it is.
inline constexpr Palette game_palette{
     0,  0,  0,   0, 40, 56,   0, 48, 56,   0, 56, 56,
    56,  0,  0,  56, 48,  0,  16, 24, 24,  48, 32,  0,
    48, 40,  0,  40, 48,  0,  16, 48,  0,   0, 40,  0,
    32, 40, 40,  24, 32, 32,   0,  0,  0,  56, 56, 56,
};
inline constexpr Palette runway_palette{
     0,  0,  0,   8,  8,  8,  16, 32, 48,   8, 16, 16,
    24, 24,  0,  48, 48, 48,  16, 24, 24,  40, 56, 56,
    16, 16,  0,  24, 16,  0,  32, 24,  0,  16, 48, 56,
    32, 40, 40,  24, 32, 32,   0,  0,  0,  56, 56, 56,
};
inline constexpr Palette paper_palette{
     0,  0,  0,  48, 48, 56,   0,  0, 16,  16, 16, 24,
    24, 24, 32,  32, 32, 40,  16, 24, 24,  40,  0,  0,
    40, 40, 48,   0, 16,  8,   0,  0,  0,   0,  8, 40,
    32, 40, 40,  24, 32, 32,   0,  0,  0,  56, 56, 56,
};
// Colour 12 is a neutral grey (48, 48, 48) here instead of the usual slate (32, 40, 40), so panels
// that use it look lighter on this picture.
inline constexpr Palette bank_palette{
     0,  0,  0,  56, 24,  0,   0,  8,  0,   0,  0, 16,
     0,  0, 24,   0,  0, 32,  24,  8,  0,  48, 24, 16,
    40, 16,  0,  32, 16,  0,  56, 32, 24,  16,  0,  0,
    48, 48, 48,  24, 32, 32,   0,  0,  0,  56, 56, 56,
};
// Both panel tones are 8 levels bluer than usual: colour 12 is (32, 40, 48) and colour 13 is (24,
// 32, 40).
inline constexpr Palette cargooff_palette{
     0,  0,  0,   8, 16, 24,  40, 24,  8,  56, 56,  0,
    48, 48, 48,  24, 16,  0,  16, 24, 32,  56, 32, 32,
    56, 16,  0,  48,  0,  0,  40,  0,  0,  48, 32,  8,
    32, 40, 48,  24, 32, 40,   0,  0,  0,  56, 56, 56,
};
inline constexpr Palette oilwell_palette{
     0,  0,  0,  32, 48, 40,  24, 56, 56,  56, 56,  0,
    16,  0,  0,  24,  8,  0,  16, 24, 24,  32, 16,  0,
    40, 16,  0,  40, 24,  0,  48, 32,  8,   0, 56, 56,
    32, 40, 40,  24, 32, 32,   0,  0,  0,  56, 56, 56,
};
inline constexpr Palette hangar_palette{
     0,  0,  0,   8,  8,  8,   0, 56, 56,   8, 16, 16,
    48, 40, 16,  40, 48, 48,  16, 24, 24,  48, 56, 56,
    40, 24,  8,  32, 16,  8,  56, 48, 24,  48, 32,  8,
    32, 40, 40,  24, 32, 32,   0,  0,  0,  56, 56, 56,
};
inline constexpr Palette passwait_palette{
     0,  0,  0,  32, 32,  8,  16, 48, 56,  48, 48, 56,
    40, 40, 48,  24, 16,  0,  16, 24, 24,  56, 32, 32,
    48, 24,  0,  48,  0,  0,  32,  0,  0,  24, 24,  8,
    32, 40, 40,  24, 32, 32,   0,  0,  0,  56, 56, 56,
};
// Colours 8 to 11 form a green ramp in steps of 8, from (0, 8, 0) to (0, 32, 0).
inline constexpr Palette jungle_palette{
     0,  0,  0,  56, 40, 16,  32, 16,  0,  48, 32,  8,
    16,  0,  0,  24, 16,  0,   8, 24, 32,  40, 24,  0,
     0,  8,  0,   0, 16,  0,   0, 24,  0,   0, 32,  0,
    32, 40, 40,  24, 32, 32,   0,  0,  0,  56, 56, 56,
};
// Colours 2, 7 and 8 hold the same blue, so dots drawn in them can't be told apart. Colour 4 has
// the only level above 56 in these tables.
inline constexpr Palette plane_palette{
     0,  0,  0,  56, 56, 56,   0, 40, 56,  56,  0,  0,
     0, 24, 63,   0, 16, 40,  16, 24, 24,   0, 40, 56,
     0, 40, 56,   0, 32, 56,   0, 24,  0,   8, 40,  0,
    32, 40, 40,  24, 32, 32,   0,  0,  0,  56, 56, 56,
};
// The shared panel colours don't hold here: colour 12 is as light as colour 15, and colour 14 is
// pale yellow instead of black. Anything that counts on black from colour 14 comes out light under
// this palette.
inline constexpr Palette intro_palette{
     0,  0,  0,   0,  0, 32,  56, 56, 16,  56,  0,  0,
    56, 24, 24,  56, 32, 32,  56, 48, 48,  56, 56, 48,
    56, 40, 40,   0, 48, 56,   0,  0,  0,  40, 56, 56,
    56, 56, 56,  32, 56, 56,  56, 56, 40,  56, 56, 56,
};
// Equal to the intro palette from colour 4 on; only colours 0 to 3 differ. Colour 0 is dark blue,
// so an empty background isn't black.
inline constexpr Palette splash_palette{
     0,  0, 24,  40, 40, 40,  56, 56, 56,  24, 24, 24,
    56, 24, 24,  56, 32, 32,  56, 48, 48,  56, 56, 48,
    56, 40, 40,   0, 48, 56,   0,  0,  0,  40, 56, 56,
    56, 56, 56,  32, 56, 56,  56, 56, 40,  56, 56, 56,
};
inline constexpr Palette repair_palette{
     0,  0,  0,   8, 16, 24,  32, 32, 32,  40, 24,  8,
    48, 48, 48,  24, 16,  0,  16, 24, 24,  56, 32, 32,
    56, 40,  0,  56, 32,  0,  56, 24,  0,  48, 32,  8,
    32, 40, 40,  24, 32, 32,   0,  0,  0,  56, 56, 56,
};
inline constexpr Palette comfort_palette{
     0,  0,  0,  56, 40, 16,  56, 32,  0,  48, 24,  8,
    56,  0,  0,  24, 32,  8,  16, 24, 24,   0, 24, 56,
    40, 16,  0,  56, 32, 32,  16, 16, 16,   0,  0, 40,
    32, 40, 40,  24, 32, 32,   0,  0,  0,  56, 56, 56,
};
// The warm colours run from dark red to yellow in the order 3, 7, 5, 8, 9, 10, 11, 4, 2, not in
// the order of their numbers.
inline constexpr Palette skyline_palette{
     0,  0,  0,   8,  8,  8,  56, 48,  0,  16,  0,  0,
    56, 40,  0,  40,  0,  0,  16, 24, 24,  32,  0,  0,
    48,  8,  0,  56, 16,  0,  56, 24,  0,  56, 32,  0,
    32, 40, 40,  24, 32, 32,   0,  0,  0,  56, 56, 56,
};
// Colours 4, 5, 7, 8, 9 and 11 match the bank palette number for number, while the bank's colours
// 10 and 6 stand here as 2 and 10.
inline constexpr Palette wages_palette{
     0,  0,  0,  48, 32,  0,  56, 32, 24,  56, 40,  0,
     0,  0, 24,   0,  0, 32,  16, 24, 24,  48, 24, 16,
    40, 16,  0,  32, 16,  0,  24,  8,  0,  16,  0,  0,
    32, 40, 40,  24, 32, 32,   0,  0,  0,  56, 56, 56,
};
inline constexpr Palette ad_palette{
     0,  0,  0,  16, 16, 16,  40,  0,  0,  56, 48,  0,
    48, 48, 48,  56, 32, 16,  16, 24, 24,  32,  0,  0,
    48,  8,  0,  40, 48, 56,  16, 32, 40,  24, 40, 48,
    32, 40, 40,  24, 32, 32,   0,  0,  0,  56, 56, 56,
};

void set_black_palette(Ed& ed);
void set_game_palette(Ed& ed);
void set_runway_palette(Ed& ed);
void set_paper_palette(Ed& ed);
void set_bank_palette(Ed& ed);
void set_cargooff_palette(Ed& ed);
void set_oilwell_palette(Ed& ed);
void set_hangar_palette(Ed& ed);
void set_passwait_palette(Ed& ed);
void set_jungle_palette(Ed& ed);
void set_plane_palette(Ed& ed);
void set_intro_palette(Ed& ed);
void set_splash_palette(Ed& ed);
void set_repair_palette(Ed& ed);
void set_comfort_palette(Ed& ed);
void set_skyline_palette(Ed& ed);
void set_wages_palette(Ed& ed);
void set_advert_palette(Ed& ed);

}  // namespace vx
