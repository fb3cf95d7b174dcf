/*
 * Routes each screen's colour change through one helper, which records the wanted palette in the
 * display layer and then starts the fade. The setters differ only in the table they pass.
 */
#include "gfx/palettes.h"

namespace vx {

namespace {

void fade_to(Ed& ed, const Palette& target)
{
    // The request keeps a pointer, not a copy, so the target must outlive this call; the palette
    // constants do. It must be set before the fade, which takes no palette argument.
    ed.palette_src = &target;
    fade(ed);
}

}  // namespace

void set_black_palette(Ed& ed) { fade_to(ed, black_palette); }
void set_game_palette(Ed& ed) { fade_to(ed, game_palette); }
void set_runway_palette(Ed& ed) { fade_to(ed, runway_palette); }
void set_paper_palette(Ed& ed) { fade_to(ed, paper_palette); }
void set_bank_palette(Ed& ed) { fade_to(ed, bank_palette); }
void set_cargooff_palette(Ed& ed) { fade_to(ed, cargooff_palette); }
void set_oilwell_palette(Ed& ed) { fade_to(ed, oilwell_palette); }
void set_hangar_palette(Ed& ed) { fade_to(ed, hangar_palette); }
void set_passwait_palette(Ed& ed) { fade_to(ed, passwait_palette); }
void set_jungle_palette(Ed& ed) { fade_to(ed, jungle_palette); }
void set_plane_palette(Ed& ed) { fade_to(ed, plane_palette); }
void set_intro_palette(Ed& ed) { fade_to(ed, intro_palette); }
void set_splash_palette(Ed& ed) { fade_to(ed, splash_palette); }
void set_repair_palette(Ed& ed) { fade_to(ed, repair_palette); }
void set_comfort_palette(Ed& ed) { fade_to(ed, comfort_palette); }
void set_skyline_palette(Ed& ed) { fade_to(ed, skyline_palette); }
void set_wages_palette(Ed& ed) { fade_to(ed, wages_palette); }
void set_advert_palette(Ed& ed) { fade_to(ed, ad_palette); }

}  // namespace vx
