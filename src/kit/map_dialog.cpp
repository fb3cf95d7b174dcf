/*
 * Draws the pieces that dialogs place over the world map and turns a pointer position back into a
 * site. Drawing goes into the logical page in call order, so the plain map has to come before the
 * bar, cursor and legend. Once the input wait returns, its result tells whether a click ended it
 * and which site was meant.
 */
#include "kit/map_dialog.h"

#include <cstring>
#include <span>

#include "core/flight.h"
#include "gfx/ed.h"
#include "gfx/lines.h"
#include "kit/shell.h"
#include "kit/toolkit.h"

namespace vx {

namespace {

constexpr int16_t kMapCursorFrame = 37;
constexpr int16_t kCursorOffset = 5;
constexpr int kPointerTip = 8;  // the pointer's tip lies this far up and left of its centre

}  // namespace

void draw_plain_map(Shell& s)
{
    prt_raw_to_log(s, std::span<const uint8_t>(s.assets.grass_raw.data(), kRawPictureBytes));
}

void draw_command_bar(Shell& s, const char* labels, const char* hotkeys)
{
    draw_longbox(s, 8, 8, kCommandBarTiles);
    text_printer(s, labels, 5, 7, 0);
    text_printer(s, hotkeys, 5, 7, 1);
}

void draw_map_cursor(Shell& s, int16_t x, int16_t y)
{
    panel_sprite(s, kMapCursorFrame, static_cast<int16_t>(x + kCursorOffset), static_cast<int16_t>(y + kCursorOffset));
}

// The struct starts zeroed, so a site number out of range gives an empty name.
SiteName site_name(const World& w, int siteno)
{
    SiteName n{};
    if (siteno >= 0 && siteno < kSites) std::memcpy(n.text, w.site[siteno].name.data(), 14);
    n.text[14] = '\0';
    return n;
}

void draw_legend_backing(Shell& s, int16_t first_y, int16_t last_y)
{
    for (int y = first_y - kLegendBackingAbove; y <= last_y + kLegendBackingBelow; ++y)
        draw_line(*s.gfx, 0, static_cast<int16_t>(y), kLegendBackingRight, static_cast<int16_t>(y), kLegendBacking);
}

void draw_marker_legend(Shell& s, const char* text, int16_t text_y, const int16_t* frames, int count,
                        int16_t first_y)
{
    // The strip goes down first so that the markers lie on it. Four markers from y 100 end at 100
    // + 7 * 3 = 121, and the strip covers rows 97 to 124.
    draw_legend_backing(s, first_y, static_cast<int16_t>(first_y + 7 * (count - 1)));
    for (int i = 0; i < count; ++i) {
        s.ed.spr_var = frames[i];
        s.ed.spr_var_x = 6;
        s.ed.spr_var_y = static_cast<int16_t>(first_y + 7 * i);
        prt_sprite2(s, s.assets.dots_ega.bytes());
    }
    text_printer(s, text, 20, text_y, 1);
}

// nearf answers through w.near_, so the world cannot be const. Sites are not ranked by closeness:
// without last_wins, an early site accepted at tolerance 5 beats a later one accepted at 1.
int site_at_pointer(World& w, int mouse_x, int mouse_y, int tolerance, bool last_wins)
{
    const int x = mouse_x - kPointerTip;
    const int y = mouse_y - kPointerTip;
    int found = -1;
    for (int i = 0; i < kSites; ++i) {
        bool hit = false;
        for (int t = 1; t <= tolerance && !hit; ++t) {
            nearf(w, w.site[i].xpos, w.site[i].ypos, x, y, t);
            hit = w.near_ == 1;
        }
        if (!hit) continue;
        found = i;
        if (!last_wins) break;
    }
    return found;
}

// toggle_getkey sets ed.click for a key press too, so mouse_clicked is what tells the two apart.
bool clicked(const Shell& s) { return s.ed.mouse_on == 1 && s.mouse_clicked == 1; }

}  // namespace vx
