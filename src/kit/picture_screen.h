#pragma once
// What the full-screen dialogs share: the decoded picture as their background,
// the fade from black into the picture's palette, and the click test on a
// caption of a command line.
#include <cstddef>
#include <cstdint>
#include <span>

#include "gfx/assets.h"
#include "gfx/ed.h"
#include "kit/shell.h"
#include "kit/toolkit.h"

namespace vx {

// The picture decoded into grass_raw, as the background of the logical page.
inline void draw_grass_picture(Shell& s)
{
    prt_raw_to_log(s, std::span<const uint8_t>(s.assets.grass_raw.data(), kRawPictureBytes));
}

// A new picture screen: `draw` fills the logical page, which is shown while the
// palette fades in from black; then it is drawn again on the other page, so that
// the input wait that follows shows the same screen.
template <typename Draw>
void fade_in_screen(Shell& s, void (*palette_setter)(Ed&), Draw draw)
{
    draw();
    toggle(s.ed);
    palette_setter(s.ed);
    draw();
}

// Whether the last click fell on characters `first` ... `first` + `count` - 1 of a
// line printed in the small font from (text_x, text_y): cells of 6 pixels whose
// glyphs start 8 pixels left of the cell's centre, 8 rows high.
inline bool caption_clicked(const Shell& s, int16_t text_x, int16_t text_y, int first, int count)
{
    if (s.ed.mouse_on != 1 || s.mouse_clicked != 1) return false;
    const int x0 = text_x - 8 + 6 * first;
    const int x1 = text_x - 8 + 6 * (first + count) - 1;
    return mousehit(s, static_cast<int16_t>(x0), static_cast<int16_t>(text_y - 5), static_cast<int16_t>(x1),
                    static_cast<int16_t>(text_y + 4)) == 1;
}

// The last wait ended with a click of the mouse.
inline bool clicked(const Shell& s) { return s.ed.mouse_on == 1 && s.mouse_clicked == 1; }

// One caption of a command line: its first character, its length and the key it stands for.
struct Caption {
    int first;
    int count;
    char key;
};

// The key the last wait gave: the key pressed, or for a click the key of the caption
// clicked, and "o" (leave) for a click anywhere else.
template <std::size_t N>
char caption_key(const Shell& s, int16_t text_x, int16_t text_y, const Caption (&captions)[N])
{
    if (!clicked(s)) return static_cast<char>(s.ed.last_key);
    for (const Caption& c : captions)
        if (caption_clicked(s, text_x, text_y, c.first, c.count)) return c.key;
    return 'o';
}

}  // namespace vx
