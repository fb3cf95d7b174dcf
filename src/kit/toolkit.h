#pragma once
// The pieces every screen is built from: boxes of 16 x 16 tiles, full-width
// command bars, desk and paper backgrounds, text in three fonts, numbers,
// airline logos and the standard yes/no prompt. Everything draws into the
// logical page; nothing shows until the input wait's toggle. Positions are the
// centre of the first tile or glyph cell, as sprites are placed.
#include <cstdint>
#include <span>

namespace vx {

struct Shell;

// ---- boxes and backgrounds ----
// Tiles spr ... spr + 8 of the panel sheet: top row, `ysize` middle rows and a
// bottom row; middle tiles are added while x is below `xsize` (an x limit, not a count).
void draw_box(Shell& s, int16_t xpos, int16_t ypos, int16_t xsize, int16_t ysize, int16_t spr);
// A bar of 20 tiles: frame `color`, 18 of `color` + 1, `color` + 2. At (8, y, 34) it spans the screen.
void draw_longbox(Shell& s, int16_t xpos, int16_t ypos, int16_t color);
// The same bar with `width` middle tiles.
void draw_shortbox(Shell& s, int16_t xpos, int16_t ypos, int16_t width, int16_t color);
void draw_desk(Shell& s);
void draw_desk2(Shell& s);
void draw_computer_paper(Shell& s);
// The bands of the computer paper, laid under the printed rows: every second row of `rows` rows,
// `row_step` apart from the row whose text is centred on `first_row_y`, is shaded from its top to
// the next row's top, so that neighbouring rows stand apart.
constexpr int16_t kPaperBand = 12;
void draw_paper_bands(Shell& s, int16_t first_row_y, int16_t row_step, int rows);

// ---- text ----
// Font 0 is white, font 1 black. "/" starts a new line at text_x.
void text_printer(Shell& s, const char* text_a, int16_t text_x, int16_t text_y, int16_t font);
void text_printer16(Shell& s, const char* text_a, int16_t text_x, int16_t text_y, int16_t font);
// The large font: upper case only, each letter with its own width.
void text_printerl(Shell& s, const char* text_a, int16_t text_x, int16_t text_y);
// How far text_printerl advances over one line of `text`.
int16_t text_widthl(const char* text);
// One line of the large font centred on the screen with its ink at least kLargeLineMargin pixels
// from either edge: leading spaces are dropped, and the spaces between words narrowed (to no less
// than 4 pixels) as far as a long line needs. Returns the x of the first glyph's ink.
constexpr int kLargeLineMargin = 7;
int16_t text_printerl_centred(Shell& s, const char* text, int16_t text_y);

// ---- numbers, in decimal with a leading "-" and no separators ----
void num_printer(Shell& s, int16_t value, int16_t text_x, int16_t text_y);    // white
void num_printerl(Shell& s, int32_t value, int16_t text_x, int16_t text_y);   // white
void num_printer2(Shell& s, int16_t value, int16_t text_x, int16_t text_y);   // black
void num_printerl2(Shell& s, int32_t value, int16_t text_x, int16_t text_y);  // black

// ---- logos ----
// Airline `type` (1-4), 64 x 16 from the panel sheet; black and white while black_white is 1.
void prt_logo(Shell& s, int16_t type, int16_t xpos, int16_t ypos);
// The large 128 x 32 logo from the 32-row panel sheet.
void prt_logo32(Shell& s, int16_t type, int16_t xpos, int16_t ypos);

// ---- pictures and sprites ----
// A 32000-byte raw picture (planes 0-3) into the logical page.
void prt_raw_to_log(Shell& s, std::span<const uint8_t> ptr_data);
// Frame spr_var of the sheet at (spr_var_x, spr_var_y); the caller sets those first.
void prt_sprite1(Shell& s, std::span<const uint8_t> ptr_data);
void prt_sprite2(Shell& s, std::span<const uint8_t> ptr_data);
void prt_sprite8(Shell& s, std::span<const uint8_t> ptr_data);
void prt_sprite16(Shell& s, std::span<const uint8_t> ptr_data);
void prt_sprite22(Shell& s, std::span<const uint8_t> ptr_data);
void prt_sprite24(Shell& s, std::span<const uint8_t> ptr_data);
void prt_sprite32(Shell& s, std::span<const uint8_t> ptr_data);
// Sets the sprite request and draws a 16-row frame of the panel sheet.
void panel_sprite(Shell& s, int16_t frame, int16_t x, int16_t y);

// ---- input ----
// 1 when the pointer lies in the rectangle, edges included. Buttons are not looked at.
int mousehit(const Shell& s, int16_t mx, int16_t my, int16_t mxmax, int16_t mymax);

// The standard prompt over the current screen: a message box with `text`
// (whose third line is "   Yes or No...."), answered yes by "y" or a click
// on its "Yes"; anything else is no. `xsize` is 190 or 240.
bool yes_no(Shell& s, const char* text, int16_t xsize = 190);

// A message box over the current screen for at most `frames` frames or until a key or click.
void timed_message(Shell& s, const char* text, int32_t frames);
// The busy pointer at the mouse position, shown at once.
void show_think(Shell& s);

// The click area of the prompt's "Yes".
constexpr int16_t kYesX0 = 125, kYesY0 = 107, kYesX1 = 148, kYesY1 = 115;

// Tiles of the panel sheet named by the screens.
constexpr int16_t kMessageTiles = 1;
constexpr int16_t kMenuTiles = 10;
constexpr int16_t kShortBarTiles = 31;
constexpr int16_t kCommandBarTiles = 34;
constexpr int16_t kBusyPointerFrame = 87;

}  // namespace vx
