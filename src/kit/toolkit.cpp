/*
 * Draws boxes, backgrounds, text, numbers and logos by placing one sprite after another, and runs
 * the small prompts built from them. Tiles and glyphs go through sprite_at, which fills the shared
 * request fields of Ed and then calls a sprite routine of the right size. The text printers differ
 * just in the Printer they hand to print_with, and the number printers format into a shared buffer
 * first. The prompts copy the shown screen into the logical page, draw over it, and leave
 * toggle_getkey to show the result and wait.
 */
#include "kit/toolkit.h"

#include <algorithm>
#include <cstdio>

#include "gfx/ed.h"
#include "gfx/lines.h"
#include "gfx/large_font.h"
#include "kit/help.h"
#include "kit/input_wait.h"
#include "kit/shell.h"

namespace vx {

namespace {

using SpriteOp = void (*)(Ed&);

// All request fields must be set before `op` runs, since it is given nothing but Ed. The sheet is
// kept as a span, so its bytes are not copied.
void sprite_at(Shell& s, std::span<const uint8_t> sheet, SpriteOp op, int16_t frame, int x, int y)
{
    s.ed.spr_var = frame;
    s.ed.spr_var_x = static_cast<int16_t>(x);
    s.ed.spr_var_y = static_cast<int16_t>(y);
    s.ed.spr_var_sheet = sheet;
    op(s.ed);
}

void panel32_sprite(Shell& s, int16_t frame, int x, int y)
{
    sprite_at(s, s.assets.panel32_ega.bytes(), prt_32sprite, frame, x, y);
}

// One row of a box: the left piece, middle pieces while x is below the limit, the right piece.
void box_row(Shell& s, int16_t xpos, int y, int16_t xsize, int16_t left)
{
    int x = xpos;
    panel_sprite(s, left, static_cast<int16_t>(x), static_cast<int16_t>(y));
    // The test comes before the step, so the last middle piece can lie up to 15 pixels beyond the
    // limit. From xpos 90 with xsize 230 the nine middles stand at 106, 122 ... 234 and the right
    // piece at 250.
    while (x < xsize) {
        x += 16;
        panel_sprite(s, static_cast<int16_t>(left + 1), static_cast<int16_t>(x), static_cast<int16_t>(y));
    }
    x += 16;
    panel_sprite(s, static_cast<int16_t>(left + 2), static_cast<int16_t>(x), static_cast<int16_t>(y));
}

// How one of the three printers lays out its glyphs.
struct Printer {
    std::span<const uint8_t> sheet;
    SpriteOp op;
    int last_char;  // the highest character the font holds
    int space;      // advance of a space
    int line_step;  // what "/" moves down
    // print_with asks this just for codes 33 to last_char; a space has its own field.
    int (*advance)(int c);
};

int advance6(int) { return 6; }
int advance9(int) { return 9; }

void print_with(Shell& s, const Printer& p, const char* text, int16_t text_x, int16_t text_y)
{
    if (text == nullptr) return;
    int x = text_x;
    int y = text_y;
    for (const char* c = text; *c != '\0'; ++c) {
        int ch = static_cast<unsigned char>(*c);
        if (ch == '/') {
            y += p.line_step;
            x = text_x;
            // The character after the "/" is printed as it is, so "//" shows a slash.
            ++c;
            if (*c == '\0') return;  // a string ending in "/" has nothing more to print
            ch = static_cast<unsigned char>(*c);
        }
        if (ch == ' ' || ch < 32 || ch > p.last_char) {
            // Characters the font does not hold take the room of a space.
            x += p.space;
            continue;
        }
        // Frame 0 of a font sheet stands for code 32, so "A" (65) is frame 33. The test above
        // keeps the frame from going negative or past the last glyph.
        sprite_at(s, p.sheet, p.op, static_cast<int16_t>(ch - 32), x, y);
        x += p.advance(ch);
    }
}

// The text lives in the shell's one number buffer, so the pointer is good until the next number is
// formatted. The longest value, -2147483648, takes 11 characters and a terminator, which fits the
// 17 bytes.
const char* format_number(Shell& s, int32_t value)
{
    std::snprintf(s.number.data(), s.number.size(), "%d", static_cast<int>(value));
    return s.number.data();
}

}  // namespace

void panel_sprite(Shell& s, int16_t frame, int16_t x, int16_t y)
{
    sprite_at(s, s.assets.vlxpanel_ega.bytes(), prt_16sprite, frame, x, y);
}

// ---------------------------------------------------------------- boxes and backgrounds

void draw_box(Shell& s, int16_t xpos, int16_t ypos, int16_t xsize, int16_t ysize, int16_t spr)
{
    // The nine tiles are used in threes: top, middle, bottom. With ypos 72 and ysize 2 the rows
    // lie at 72, 88, 104 and 120; with ysize 0 the top and bottom rows remain.
    int y = ypos;
    box_row(s, xpos, y, xsize, spr);
    for (int row = 0; row < ysize; ++row) {
        y += 16;
        box_row(s, xpos, y, xsize, static_cast<int16_t>(spr + 3));
    }
    y += 16;
    box_row(s, xpos, y, xsize, static_cast<int16_t>(spr + 6));
}

void draw_shortbox(Shell& s, int16_t xpos, int16_t ypos, int16_t width, int16_t color)
{
    int x = xpos;
    panel_sprite(s, color, static_cast<int16_t>(x), ypos);
    for (int i = 0; i < width; ++i) {
        x += 16;
        panel_sprite(s, static_cast<int16_t>(color + 1), static_cast<int16_t>(x), ypos);
    }
    x += 16;
    panel_sprite(s, static_cast<int16_t>(color + 2), static_cast<int16_t>(x), ypos);
}

// From xpos 8 the 20 tile centres run from 8 to 312, a width of 320 pixels.
void draw_longbox(Shell& s, int16_t xpos, int16_t ypos, int16_t color) { draw_shortbox(s, xpos, ypos, 18, color); }

// Tile centres start at 0, so the border tiles are half cut off and a 21st column at 320 is needed
// to reach the right side.
void draw_desk(Shell& s)
{
    for (int y = 0; y <= 160; y += 32) {
        for (int x = 0; x <= 304; x += 16) panel32_sprite(s, 1, x, y);
        panel32_sprite(s, 2, 320, y);
    }
    for (int x = 0; x <= 304; x += 16) panel32_sprite(s, 3, x, 192);
    panel32_sprite(s, 4, 320, 192);
}

void draw_desk2(Shell& s)
{
    // One band of 21 tiles from four neighbouring frames, the second repeated 18 times. The top
    // band takes frames 5 to 8, the six below it 9 to 12.
    auto row = [&](int y, int16_t left) {
        panel32_sprite(s, left, 8, y);
        for (int i = 0; i < 18; ++i) panel32_sprite(s, static_cast<int16_t>(left + 1), 24 + 16 * i, y);
        panel32_sprite(s, static_cast<int16_t>(left + 2), 312, y);
        panel32_sprite(s, static_cast<int16_t>(left + 3), 328, y);
    };
    row(16, 5);
    for (int y = 48; y <= 208; y += 32) row(y, 9);
}

void draw_computer_paper(Shell& s)
{
    // The perforated margin on the left; on the right the paper runs to the screen's edge, where
    // the last column of a report ends.
    for (int y = 0; y <= 192; y += 32) {
        panel32_sprite(s, 80, 4, y);
        for (int i = 0; i < 20; ++i) panel32_sprite(s, 81, 20 + 16 * i, y);
        // Lies 2 pixels right of the last middle tile at 324 and overlaps it, so it has to come
        // after the middles.
        panel32_sprite(s, 80, 326, y);
    }
}

void draw_paper_bands(Shell& s, int16_t first_row_y, int16_t row_step, int rows)
{
    constexpr int16_t kPaperLeft = 12, kPaperRight = 317;
    // Starting at 1 leaves the first row plain. With first_row_y 30, row_step 8 and rows 5, the
    // bands cover y 34 to 41 and 50 to 57.
    for (int r = 1; r < rows; r += 2) {
        const int top = first_row_y - 4 + row_step * r;
        for (int y = std::max(top, 0); y < top + row_step && y < kScreenHeight; ++y)
            draw_line(*s.gfx, kPaperLeft, static_cast<int16_t>(y), kPaperRight, static_cast<int16_t>(y), kPaperBand);
    }
}

// ---------------------------------------------------------------- text and numbers

void text_printer(Shell& s, const char* text_a, int16_t text_x, int16_t text_y, int16_t font)
{
    const auto& sheet = font == 0 ? s.assets.fontw8_ega : s.assets.fontb8_ega;
    // Callers rely on the line step of 7: obtain_quantity prints its value at kLabelsY + 7 to
    // stand level with the second label.
    print_with(s, Printer{sheet.bytes(), prt_8sprite, 122, 6, 7, advance6}, text_a, text_x, text_y);
}

void text_printer16(Shell& s, const char* text_a, int16_t text_x, int16_t text_y, int16_t font)
{
    const auto& sheet = font == 0 ? s.assets.fontw12_ega : s.assets.fontb12_ega;
    print_with(s, Printer{sheet.bytes(), prt_16sprite, 122, 9, 15, advance9}, text_a, text_x, text_y);
}

void text_printerl(Shell& s, const char* text_a, int16_t text_x, int16_t text_y)
{
    print_with(s, Printer{s.assets.font22_ega.bytes(), prt_22sprite, kLargeFontLast, kLargeFontSpace, 23,
                          large_font_advance},
               text_a, text_x, text_y);
}

int16_t text_printerl_centred(Shell& s, const char* text, int16_t text_y)
{
    if (text == nullptr) return 0;
    while (*text == ' ') ++text;
    // First pass: glyphs and spaces are summed apart, so that the spaces alone can be narrowed.
    int glyphs = 0, spaces = 0;
    for (const char* c = text; *c != '\0' && *c != '/'; ++c) {
        const int ch = static_cast<unsigned char>(*c);
        if (ch == ' ') ++spaces;
        else glyphs += ch > kLargeFontLast || ch < ' ' ? kLargeFontSpace : large_font_advance(ch);
    }
    // The last glyph's advance holds one blank column after its ink.
    const int room = kScreenWidth - 2 * kLargeLineMargin + 1;
    // With room 307, glyphs 290 and 3 spaces, a wider space shrinks to 5 (290 + 15 = 305). If even
    // 4 is too wide, the line starts at the left margin and runs past the right one.
    int space = kLargeFontSpace;
    while (space > 4 && glyphs + spaces * space > room) --space;
    const int width = glyphs + spaces * space;
    // The + 1 discounts the blank last column. On a 320-pixel screen a width of 101 is 100 columns
    // of ink, which start at 110 and leave 110 on either side.
    const int ink_x = std::max(kLargeLineMargin, (kScreenWidth - width + 1) / 2);
    auto advance = [](int c) { return c > kLargeFontLast ? kLargeFontSpace : large_font_advance(c); };
    // The printer's x is the middle of the first glyph's cell, whose ink starts 7 pixels left of it.
    int x = ink_x + 7;
    for (const char* c = text; *c != '\0' && *c != '/'; ++c) {
        const int ch = static_cast<unsigned char>(*c);
        if (ch == ' ') {
            x += space;
            continue;
        }
        // Printed glyph by glyph, because text_printerl would advance by the full kLargeFontSpace
        // and not by the narrowed space.
        const char one[2] = {*c, '\0'};
        text_printerl(s, one, static_cast<int16_t>(x), text_y);
        x += advance(ch);
    }
    return static_cast<int16_t>(ink_x);
}

// Counts leading spaces and takes spaces at full width, so the result can exceed what
// text_printerl_centred uses for the same line. `text` must not be null.
int16_t text_widthl(const char* text)
{
    int width = 0;
    for (const char* c = text; *c != '\0' && *c != '/'; ++c) {
        const int ch = static_cast<unsigned char>(*c);
        width += ch <= ' ' || ch > kLargeFontLast ? kLargeFontSpace : large_font_advance(ch);
    }
    return static_cast<int16_t>(width);
}

void num_printer(Shell& s, int16_t value, int16_t text_x, int16_t text_y)
{
    text_printer(s, format_number(s, value), text_x, text_y, 0);
}

void num_printerl(Shell& s, int32_t value, int16_t text_x, int16_t text_y)
{
    text_printer(s, format_number(s, value), text_x, text_y, 0);
}

void num_printer2(Shell& s, int16_t value, int16_t text_x, int16_t text_y)
{
    text_printer(s, format_number(s, value), text_x, text_y, 1);
}

void num_printerl2(Shell& s, int32_t value, int16_t text_x, int16_t text_y)
{
    text_printer(s, format_number(s, value), text_x, text_y, 1);
}

// ---------------------------------------------------------------- logos, pictures, sprites

void prt_logo(Shell& s, int16_t type, int16_t xpos, int16_t ypos)
{
    if (type < 1 || type > 4) return;  // no such airline: no logo
    // Four frames per airline: type 3 gives 79 to 82, or 46 to 49 in black and white. Without the
    // check above, type 5 would start at 87, the busy pointer.
    const int first = (s.black_white == 1 ? 38 : 71) + 4 * (type - 1);
    for (int i = 0; i < 4; ++i)
        panel_sprite(s, static_cast<int16_t>(first + i), static_cast<int16_t>(xpos + 16 * i), ypos);
}

void prt_logo32(Shell& s, int16_t type, int16_t xpos, int16_t ypos)
{
    if (type < 1 || type > 4) return;
    // Eight frames per airline: type 2 gives 53 to 60, or 21 to 28 in black and white.
    const int first = (s.black_white == 1 ? 13 : 45) + 8 * (type - 1);
    for (int i = 0; i < 8; ++i) panel32_sprite(s, static_cast<int16_t>(first + i), xpos + 16 * i, ypos);
}

void prt_raw_to_log(Shell& s, std::span<const uint8_t> ptr_data)
{
    s.ed.data_src = ptr_data;
    printscreen(s.ed);
}

// Any text or tile drawn in between changes the frame and position, so set them directly before
// the call. The same holds for the other sizes below.
void prt_sprite1(Shell& s, std::span<const uint8_t> ptr_data)
{
    s.ed.spr_var_sheet = ptr_data;
    prt_1sprite(s.ed);
}
void prt_sprite2(Shell& s, std::span<const uint8_t> ptr_data)
{
    s.ed.spr_var_sheet = ptr_data;
    prt_2sprite(s.ed);
}
void prt_sprite8(Shell& s, std::span<const uint8_t> ptr_data)
{
    s.ed.spr_var_sheet = ptr_data;
    prt_8sprite(s.ed);
}
void prt_sprite16(Shell& s, std::span<const uint8_t> ptr_data)
{
    s.ed.spr_var_sheet = ptr_data;
    prt_16sprite(s.ed);
}
void prt_sprite22(Shell& s, std::span<const uint8_t> ptr_data)
{
    s.ed.spr_var_sheet = ptr_data;
    prt_22sprite(s.ed);
}
void prt_sprite24(Shell& s, std::span<const uint8_t> ptr_data)
{
    s.ed.spr_var_sheet = ptr_data;
    prt_24sprite(s.ed);
}
void prt_sprite32(Shell& s, std::span<const uint8_t> ptr_data)
{
    s.ed.spr_var_sheet = ptr_data;
    prt_32sprite(s.ed);
}

// ---------------------------------------------------------------- input

int mousehit(const Shell& s, int16_t mx, int16_t my, int16_t mxmax, int16_t mymax)
{
    const Ed& ed = s.ed;
    return mx <= ed.mouse_x && ed.mouse_x <= mxmax && my <= ed.mouse_y && ed.mouse_y <= mymax ? 1 : 0;
}

namespace {

constexpr HelpLine kYesNoLines[] = {
    {"y", "Yes", "y"},
    {"click Yes", "Yes"},
    {"any key", "No (a click elsewhere too)", kAnyOtherKey},
};
constexpr HelpTable kYesNoHelp{"A question", kYesNoLines};
constexpr HelpLine kMessageLines[] = {{"any key", "Closes it; it also closes by itself", kAnyOtherKey}};
constexpr HelpTable kMessageHelp{"A message", kMessageLines};

}  // namespace

bool yes_no(Shell& s, const char* text, int16_t xsize)
{
    HelpScope help(s, kYesNoHelp);
    // This replaces anything drawn in the logical page but not yet shown.
    copy_phy_to_log(s.ed);
    // Box and text keep fixed coordinates because the click area of "Yes" is fixed too; xsize
    // moves just the right side.
    draw_box(s, 90, 80, xsize, 1, kMessageTiles);
    text_printer(s, text, 110, 90, 0);
    toggle_getkey(s, 0);
    // The click flag is needed as well as the position, since the pointer may rest on "Yes" while
    // a key is pressed.
    if (s.ed.mouse_on == 1 && s.mouse_clicked == 1 && mousehit(s, kYesX0, kYesY0, kYesX1, kYesY1)) return true;
    return s.ed.last_key == 'y';
}

// ---------------------------------------------------------------- small messages

void timed_message(Shell& s, const char* text, int32_t frames)
{
    HelpScope help(s, kMessageHelp);
    copy_phy_to_log(s.ed);
    draw_box(s, 90, 80, 190, 1, kMessageTiles);
    text_printer(s, text, 110, 90, 0);
    // Set right before the wait, so that the limit applies to this one.
    s.timeout = frames;
    toggle_getkey(s, 0);
}

void show_think(Shell& s)
{
    // With no pointer in use or on display there is nothing to change, and both pages are left
    // alone.
    if (s.ed.mouse_on != 1 || s.ed.display_mouse != 1) return;
    copy_phy_to_log(s.ed);
    panel_sprite(s, kBusyPointerFrame, s.ed.mouse_x, s.ed.mouse_y);
    // Shown without a wait, so the caller goes straight on with its work.
    toggle(s.ed);
}

}  // namespace vx
