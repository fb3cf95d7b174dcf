#pragma once
// `ed`, the screen, sprite and input layer: the only code that touches the display, the palette,
// the mouse and the keyboard. Its operations take no arguments besides the state: callers set the
// request variables (sprite frame and position, palette, picture) and call the operation, and
// read the input variables afterwards.
//
// The display memory is modelled as the 16-colour adapter's: four bit planes of 64 KiB, the two
// display pages at offsets 0 and 8000 of every plane, page 3 at 0x6000 and the pointer's saved
// block at 0xE000. A pixel's colour is the sum of its plane bits (plane 0 gives 1 ... plane 3 gives
// 8); a plane row is 40 bytes, the leftmost pixel in bit 7. Drawing goes to the logical page; the
// display shows the physical page, converted to colour indices only when a frame is presented.
//
// A sprite sheet is a headerless run of frames 16 pixels wide and H rows high (H 1, 2, 8, 16, 22, 24
// or 32), each stored as a mask plane (bit 1 transparent) and colour planes 0-3, 2 bytes a row: 10 x H
// bytes a frame. Bytes past the end of a sheet read as transparent.
//
// Ed is large (about 320 KB): allocate it on the heap.
#include <array>
#include <cstdint>
#include <span>

#include "platform/platform.h"

namespace vx {

constexpr int kPlaneBytes = 8000;       // one bit plane of one page, 40 x 200
constexpr int kRawPictureBytes = 32000;  // a full-screen picture: planes 0, 1, 2, 3
constexpr uint16_t kPage3Offset = 0x6000;
constexpr uint16_t kPointerSaveOffset = 0xE000;

// A sprite descriptor. `Image` is the whole sheet the frame is taken from.
struct SPR_struc {
    int16_t Frame = 0;
    int16_t Xpos = 0;
    int16_t Ypos = 0;
    int16_t Wdth = 16;
    int16_t Hght = 0;
    int16_t ByteWdth = 0;
    int16_t Planesize = 0;  // 2 x H
    int16_t Framesize = 0;  // 10 x H
    std::span<const uint8_t> Image;
};

struct Ed {
    Platform* platform = nullptr;  // null: nothing is shown, no input arrives, waits return at once

    // ---- screen geometry (set by init_screen) ----
    int16_t SCREEN_WIDTH = 320;   // right limit for clipping and the mouse
    int16_t SCREEN_HEIGHT = 200;  // bottom limit for clipping and the mouse
    int16_t SCREEN_WIDTHB = 40;
    int16_t VDU_Pagesize = 8000;

    // ---- display memory and pages ----
    std::array<std::array<uint8_t, 65536>, 4> vram{};
    uint16_t phy_scr = 8000;
    uint16_t log_scr = 0;
    uint16_t CurrentPage = 0;
    uint16_t CurrentPageOffset = 0;      // logical page: where drawing goes
    uint16_t PhysicalPageOffset = 8000;  // physical page: where the pointer is drawn
    uint16_t display_start = 0;          // the page the display actually scans out

    // ---- sprite request ----
    int16_t spr_var = 0;    // frame number
    int16_t spr_var_x = 0;  // centre of the frame on the screen
    int16_t spr_var_y = 0;
    std::span<const uint8_t> spr_var_sheet;  // the sheet
    SPR_struc SPR;
    SPR_struc ChrSprite;  // staged by prt_1sprite ... prt_32sprite
    SPR_struc Sprite;     // read by prt_sprite

    // ---- palette ----
    const Palette* palette_src = nullptr;  // what set_vga_palette and fade apply
    Palette dac{};                         // the colours on the display now

    // ---- full-screen picture source for printscreen: planes 0-3 of 8000 bytes ----
    std::span<const uint8_t> data_src;

    // ---- input ----
    int16_t mouse_x = 0;  // pointer in screen pixels; clamped by read_mouse
    int16_t mouse_y = 0;
    uint16_t true_mclick = 0;  // buttons as last reported by the driver: bit 0 left, bit 1 right
    uint16_t click = 0;        // buttons as sampled by read_mouse
    uint16_t mouse_on = 0;     // 1 when a mouse is used
    uint16_t display_mouse = 0;  // 1 when the pointer is drawn
    std::span<const uint8_t> mouse_sheet;  // the pointer is frame 0, 16 rows
    int16_t toggle_mouse_x = 0;  // where the pointer is drawn and its background saved
    int16_t toggle_mouse_y = 0;
    uint16_t ReplaceAddr = 0;    // where the saved block's top-left byte lies on the page
    uint8_t last_key = 0;        // character of the last key read, 0 when none
    uint8_t last_keycode = 0;    // scan code of the last key read, 0 when none
    uint16_t num_lock_on = 0;

    // ---- configuration ----
    uint16_t mouse_type = 0;  // 0: use a mouse if one answers; 1: no mouse
    uint16_t sound_type = 0;  // 0: none; 1: FM music

    // ---- bookkeeping of this implementation ----
    bool mouse_handler = false;       // init_mouse found a mouse and listens to it
    uint32_t mouse_events_seen = 0;   // driver events already copied into mouse_x, mouse_y, true_mclick
    bool block_saved = false;         // a block is saved and not yet put back: replaceblock has something to do
    bool display_dirty = false;       // the shown page changed since it was last presented
    Frame frame;                      // conversion buffer for presenting
};

// ---- screen and pages ----
void init_screen(Ed& ed);      // geometry; logical page 0, physical recorded as 8000
void init_screentext(Ed& ed);  // leaves the graphics mode (nothing to do on a window)
void cls(Ed& ed);              // logical page to colour 0
void toggle(Ed& ed);           // retrace, show the logical page, retrace, swap the page roles
void vsync(Ed& ed);            // waits for the next display frame
void copy_phy_to_log(Ed& ed);
void copy_log_to_page3(Ed& ed);
void copy_page3_to_log(Ed& ed);
void printscreen(Ed& ed);      // data_src (32000 bytes, planes 0-3) into the logical page

// ---- sprites: frame spr_var of spr_var_sheet centred at (spr_var_x, spr_var_y), on the logical page ----
void prt_1sprite(Ed& ed);
void prt_2sprite(Ed& ed);
void prt_8sprite(Ed& ed);
void prt_16sprite(Ed& ed);
void prt_22sprite(Ed& ed);
void prt_24sprite(Ed& ed);
void prt_32sprite(Ed& ed);
// Draws the frame described by ed.Sprite at the page offset `page` (clipped to the screen).
void prt_sprite(Ed& ed, uint16_t page);

// ---- the pointer, kept on the physical page over a saved 32 x 32 block ----
void prt_mouse(Ed& ed);        // frame 0 of mouse_sheet at the toggle position, if mouse_on and display_mouse
void grabmouseblock(Ed& ed);   // saves the physical page's block around the toggle position, records ReplaceAddr
void replaceblock(Ed& ed);     // puts the saved block back on the physical page, once
// While the pointer is up, puts it into the logical page before that page is shown: the block
// is saved from there, so that once the page is toggled in, pointer and block are the shown page's.
void pointer_to_log(Ed& ed);

// ---- palette ----
void set_vga_palette(Ed& ed);  // palette_src at once
void fade(Ed& ed);             // towards palette_src one level a step, one display frame a step

// ---- mouse and keyboard ----
void init_mouse(Ed& ed);
void read_mouse(Ed& ed);       // copies driver events, samples click, clamps the position
void remove_click(Ed& ed);     // waits until the left button is let go
void read_keyb(Ed& ed);        // one key off the queue into last_key / last_keycode, Num Lock state
void turn_caps_off(Ed& ed);
// read_keyb and read_mouse raise QuitRequest once the window has been closed.

// ---- helpers of the display layer itself ----
// Presents the shown page with the current colours now.
void show_display(Ed& ed);
// Colour index of the pixel (x, y) of the page at `page` (0, 8000, kPage3Offset ...).
uint8_t get_pixel(const Ed& ed, uint16_t page, int x, int y);
void put_pixel(Ed& ed, uint16_t page, int x, int y, uint8_t colour);
// The page at `page` as colour indices, row by row.
void page_to_indices(const Ed& ed, uint16_t page, std::span<uint8_t, kScreenPixels> out);

}  // namespace vx
