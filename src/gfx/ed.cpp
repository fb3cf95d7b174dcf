#include "gfx/ed.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace vx {

namespace {

constexpr int kRowBytes = 40;
constexpr int kBlockRows = 32;
constexpr int kBlockBytes = 4;  // 32 pixels

uint8_t& vram_at(Ed& ed, int plane, uint32_t offset)
{
    return ed.vram[static_cast<std::size_t>(plane)][offset & 0xFFFFu];
}

uint8_t vram_at(const Ed& ed, int plane, uint32_t offset)
{
    return ed.vram[static_cast<std::size_t>(plane)][offset & 0xFFFFu];
}

// The clipping limits, never beyond the page itself (the input wait widens SCREEN_WIDTH by 4 around
// its mouse read; drawing must still stay inside the 320 x 200 page).
int clip_width(const Ed& ed) { return std::clamp<int>(ed.SCREEN_WIDTH, 0, kScreenWidth); }
int clip_height(const Ed& ed) { return std::clamp<int>(ed.SCREEN_HEIGHT, 0, kScreenHeight); }

// Whether a write at plane offset `offset` lands on the page being displayed.
bool on_display(const Ed& ed, uint32_t offset)
{
    // Unsigned wrap lets one comparison test both ends: with display_start 8000, offset 7999 gives
    // 65535 and fails, while 8000 to 15999 give 0 to 7999 and pass.
    uint32_t rel = (offset - ed.display_start) & 0xFFFFu;
    return rel < static_cast<uint32_t>(kPlaneBytes);
}

void copy_page(Ed& ed, uint16_t from, uint16_t to)
{
    for (int p = 0; p < 4; ++p)
        for (uint32_t i = 0; i < static_cast<uint32_t>(kPlaneBytes); ++i) vram_at(ed, p, to + i) = vram_at(ed, p, from + i);
    // Testing the first byte is enough, because the pages at 0, 8000 and 0x6000 do not overlap.
    if (on_display(ed, to)) ed.display_dirty = true;
}

// Builds the descriptor from the request variables and draws it through Sprite. At 16 rows a plane
// takes 32 bytes and a frame 160.
void stage_sprite(Ed& ed, int height)
{
    SPR_struc& s = ed.ChrSprite;
    s.Frame = ed.spr_var;
    s.Xpos = ed.spr_var_x;
    s.Ypos = ed.spr_var_y;
    s.Wdth = 16;
    s.Hght = static_cast<int16_t>(height);
    s.Planesize = static_cast<int16_t>(2 * height);
    s.Framesize = static_cast<int16_t>(10 * height);
    s.Image = ed.spr_var_sheet;
    ed.SPR = s;
    ed.Sprite = s;
    prt_sprite(ed, ed.CurrentPageOffset);
}

}  // namespace

// ---------------------------------------------------------------- screen and pages

void init_screen(Ed& ed)
{
    ed.SCREEN_WIDTH = 320;
    ed.SCREEN_HEIGHT = 200;
    ed.SCREEN_WIDTHB = 40;
    ed.VDU_Pagesize = 8000;
    for (auto& plane : ed.vram) plane.fill(0);  // the mode switch clears display memory
    ed.CurrentPage = 0;
    ed.log_scr = 0;
    ed.CurrentPageOffset = 0;
    ed.phy_scr = 8000;  // recorded, not yet true: the first toggle makes it so
    ed.PhysicalPageOffset = 8000;
    ed.display_start = 0;
    ed.display_dirty = true;
}

void init_screentext(Ed&) {}

void cls(Ed& ed)
{
    for (int p = 0; p < 4; ++p)
        for (uint32_t i = 0; i < static_cast<uint32_t>(kPlaneBytes); ++i) vram_at(ed, p, ed.CurrentPageOffset + i) = 0;
    if (on_display(ed, ed.CurrentPageOffset)) ed.display_dirty = true;
}

// display_start moves before the swap, while CurrentPageOffset still names the finished page;
// afterwards PhysicalPageOffset equals display_start and drawing goes to the hidden page. From the
// initial state, page 0 is shown and drawing moves to 8000.
void toggle(Ed& ed)
{
    vsync(ed);
    ed.display_start = ed.CurrentPageOffset;
    show_display(ed);
    vsync(ed);
    ed.CurrentPage ^= 1;
    std::swap(ed.phy_scr, ed.log_scr);
    ed.CurrentPageOffset = ed.log_scr;
    ed.PhysicalPageOffset = ed.phy_scr;
}

void vsync(Ed& ed)
{
    if (ed.display_dirty) show_display(ed);
    if (ed.platform) ed.platform->wait_frame();
}

void copy_phy_to_log(Ed& ed) { copy_page(ed, ed.PhysicalPageOffset, ed.CurrentPageOffset); }
void copy_log_to_page3(Ed& ed) { copy_page(ed, ed.CurrentPageOffset, kPage3Offset); }
void copy_page3_to_log(Ed& ed) { copy_page(ed, kPage3Offset, ed.CurrentPageOffset); }

void printscreen(Ed& ed)
{
    const std::span<const uint8_t> src = ed.data_src;
    for (int p = 0; p < 4; ++p)
        for (std::size_t i = 0; i < static_cast<std::size_t>(kPlaneBytes); ++i) {
            // The planes follow one another in the source: byte 5 of plane 2 is at 16005. A short
            // or empty source leaves the rest of the page at colour 0.
            std::size_t at = static_cast<std::size_t>(p) * kPlaneBytes + i;
            vram_at(ed, p, ed.CurrentPageOffset + static_cast<uint32_t>(i)) = at < src.size() ? src[at] : 0;
        }
    if (on_display(ed, ed.CurrentPageOffset)) ed.display_dirty = true;
}

// ---------------------------------------------------------------- sprites

void prt_1sprite(Ed& ed) { stage_sprite(ed, 1); }
void prt_2sprite(Ed& ed) { stage_sprite(ed, 2); }
void prt_8sprite(Ed& ed) { stage_sprite(ed, 8); }
void prt_16sprite(Ed& ed) { stage_sprite(ed, 16); }
void prt_22sprite(Ed& ed) { stage_sprite(ed, 22); }
void prt_24sprite(Ed& ed) { stage_sprite(ed, 24); }
void prt_32sprite(Ed& ed) { stage_sprite(ed, 32); }

void prt_sprite(Ed& ed, uint16_t page)
{
    const SPR_struc& s = ed.Sprite;
    const int height = s.Hght;
    if (height <= 0 || height > 32 || s.Frame < 0) return;
    const std::span<const uint8_t> sheet = s.Image;
    // Frame 3 of a 16-row sheet starts at 3 x 160 = 480 with its mask; the colour planes follow at
    // steps of 32 bytes.
    const std::size_t source = static_cast<std::size_t>(s.Frame) * 10u * static_cast<std::size_t>(height);
    const std::size_t plane_size = 2u * static_cast<std::size_t>(height);
    // Bytes past the end of the sheet are transparent: mask 1, colour 0.
    auto sheet_byte = [&](std::size_t offset, uint8_t outside) {
        return offset < sheet.size() ? sheet[offset] : outside;
    };

    // Vertical clipping: rows above the top are dropped from the frame's start, rows below the bottom
    // from its end.
    int top = s.Ypos - height / 2;
    const int left = s.Xpos - 8;
    int first_row = 0;
    int rows = height;
    const int width = clip_width(ed);
    const int bottom = clip_height(ed);
    if (top < 0) {
        first_row = -top;
        rows -= first_row;
        if (rows <= 0) return;
        top = 0;
    }
    if (top + rows > bottom) {
        rows = bottom - top;
        if (rows <= 0) return;
    }
    // At left -15 the frame's last pixel column still falls on x = 0; at -16 nothing would.
    if (left < -15 || left >= width) return;

    // The 16 frame pixels shifted right by (left mod 8) span three screen bytes from byte column
    // left / 8 (rounded down); bytes off the screen are skipped, and a screen byte that is only
    // partly inside the clip width keeps its outside pixels.
    const int shift = left & 7;
    // The shift rounds down where a division would round towards zero: left -3 gives column -1 and
    // shift 5, so pixel 0 sits at -8 + 5.
    const int byte_col = left >> 3;
    std::array<uint8_t, 3> inside{};
    for (int k = 0; k < 3; ++k) {
        int col = byte_col + k;
        int first_px = col * 8;
        if (col < 0 || first_px >= width) continue;
        int px_in = std::min(8, width - first_px);
        // Pixels are kept from the left: px_in 8 gives 0xFF, px_in 3 gives 0xE0.
        inside[static_cast<std::size_t>(k)] = static_cast<uint8_t>(0xFF00u >> px_in);
    }

    bool touched_display = false;
    for (int r = 0; r < rows; ++r) {
        const std::size_t row = static_cast<std::size_t>(first_row + r);
        auto plane_row = [&](int plane, uint8_t outside) {
            std::size_t at = source + static_cast<std::size_t>(plane) * plane_size + row * 2u;
            return static_cast<uint32_t>(sheet_byte(at, outside) << 8 | sheet_byte(at + 1, outside));
        };
        // The row becomes a 24-bit field with the leftmost pixel uppermost. At shift 3, pixel 0
        // moves from bit 15 to bit 20, the fourth pixel of the first byte. The inverted mask is
        // cut to 16 bits before shifting, or the bits left of the frame would count as opaque.
        const uint32_t opaque = (~plane_row(0, 0xFF) & 0xFFFFu) << (8 - shift);
        std::array<uint32_t, 4> colour{};
        for (int p = 0; p < 4; ++p) colour[static_cast<std::size_t>(p)] = plane_row(p + 1, 0) << (8 - shift);

        const uint32_t line = page + static_cast<uint32_t>((top + r) * kRowBytes);
        for (int k = 0; k < 3; ++k) {
            const uint8_t keep_out = inside[static_cast<std::size_t>(k)];
            if (keep_out == 0) continue;
            const int bit = 16 - 8 * k;
            // Only opaque pixels are cleared, but the colour bits are ORed in whatever the mask
            // says. A sheet therefore has to carry colour 0 under its transparent pixels for the
            // background to come through unchanged.
            const uint8_t clear = static_cast<uint8_t>((opaque >> bit) & keep_out);
            const uint32_t at = line + static_cast<uint32_t>(byte_col + k);
            // Mask pass, then the four colour passes.
            for (int p = 0; p < 4; ++p) vram_at(ed, p, at) &= static_cast<uint8_t>(~clear);
            for (int p = 0; p < 4; ++p)
                vram_at(ed, p, at) |= static_cast<uint8_t>((colour[static_cast<std::size_t>(p)] >> bit) & keep_out);
            if (on_display(ed, at)) touched_display = true;
        }
    }
    if (touched_display) ed.display_dirty = true;
}

// ---------------------------------------------------------------- the pointer

namespace {

// Saves the block around the toggle position from the page at `page`.
void save_block(Ed& ed, uint16_t page)
{
    const int width = clip_width(ed);
    const int height = clip_height(ed);
    // The block is pushed back inside the page at the edges. Rounding left down to a byte boundary
    // lets whole bytes be copied: at x 100 it goes from 92 to 88, and columns 88 to 119 still
    // cover the image at 92 to 107.
    int left = std::min(std::max(ed.toggle_mouse_x - 8, 0), width - kBlockRows);
    left = std::max(left, 0) & ~7;
    int top = std::min(std::max(ed.toggle_mouse_y - 16, 0), height - kBlockRows);
    top = std::max(top, 0);
    // Counted from the start of the page, so a block saved from the logical page can be put back
    // after toggle has made that page the physical one. A pointer at (100, 100) gives 84 x 40 + 11
    // = 3371.
    ed.ReplaceAddr = static_cast<uint16_t>(top * kRowBytes + left / 8);
    for (int p = 0; p < 4; ++p)
        for (int r = 0; r < kBlockRows; ++r)
            for (int b = 0; b < kBlockBytes; ++b)
                vram_at(ed, p, kPointerSaveOffset + static_cast<uint32_t>(r * kBlockBytes + b)) =
                    vram_at(ed, p, page + ed.ReplaceAddr + static_cast<uint32_t>(r * kRowBytes + b));
    ed.block_saved = true;
}

// Frame 0 of the pointer sheet at the toggle position on the page at `page`.
void draw_pointer(Ed& ed, uint16_t page)
{
    if (ed.mouse_on == 0 || ed.display_mouse == 0) return;
    SPR_struc s;
    s.Frame = 0;
    s.Xpos = ed.toggle_mouse_x;
    s.Ypos = ed.toggle_mouse_y;
    s.Hght = 16;
    s.Planesize = 32;
    s.Framesize = 160;
    s.Image = ed.mouse_sheet;
    ed.Sprite = s;
    prt_sprite(ed, page);
}

}  // namespace

// Call grabmouseblock first with the same toggle position; saving afterwards would take the
// pointer into the block, and replaceblock would leave it on the screen.
void prt_mouse(Ed& ed) { draw_pointer(ed, ed.PhysicalPageOffset); }

void grabmouseblock(Ed& ed) { save_block(ed, ed.PhysicalPageOffset); }

// A saved block stands for a pointer being up. The physical page's block is overwritten here, so
// toggle has to come before the next replaceblock, which would otherwise write this page's
// background onto the other one.
void pointer_to_log(Ed& ed)
{
    if (!ed.block_saved) return;
    save_block(ed, ed.CurrentPageOffset);
    draw_pointer(ed, ed.CurrentPageOffset);
}

void replaceblock(Ed& ed)
{
    // The block is what lies under the pointer. Once it is back, the pointer is gone and
    // the block is spent: putting it back again, after the screen has been redrawn, would
    // paste a stale piece of an earlier screen into the new one.
    if (!ed.block_saved) return;
    const uint32_t at = ed.PhysicalPageOffset + ed.ReplaceAddr;
    for (int p = 0; p < 4; ++p)
        for (int r = 0; r < kBlockRows; ++r)
            for (int b = 0; b < kBlockBytes; ++b)
                vram_at(ed, p, at + static_cast<uint32_t>(r * kRowBytes + b)) =
                    vram_at(ed, p, kPointerSaveOffset + static_cast<uint32_t>(r * kBlockBytes + b));
    ed.block_saved = false;
    // One byte decides for the whole block, which never leaves its page: the lowest, rightmost one
    // starts at 6756 and ends at 6756 + 31 x 40 + 3 = 7999.
    if (on_display(ed, at)) ed.display_dirty = true;
}

// ---------------------------------------------------------------- palette

void set_vga_palette(Ed& ed)
{
    if (!ed.palette_src) return;
    // Levels have six bits, 0 to 63; higher bits are dropped.
    for (std::size_t i = ed.dac.size(); i-- > 0;) ed.dac[i] = (*ed.palette_src)[i] & 0x3F;
    show_display(ed);
}

void fade(Ed& ed)
{
    if (!ed.palette_src) return;
    Palette target = *ed.palette_src;
    for (uint8_t& level : target) level &= 0x3F;
    // Two six-bit levels differ by at most 63, so the loop reaches every target. A level going
    // from 10 to 13 is done after three steps while others move on.
    for (int step = 0; step < 64; ++step) {
        bool changed = false;
        for (std::size_t i = 0; i < ed.dac.size(); ++i) {
            if (ed.dac[i] == target[i]) continue;
            ed.dac[i] = ed.dac[i] < target[i] ? ed.dac[i] + 1 : ed.dac[i] - 1;
            changed = true;
        }
        if (!changed) return;
        show_display(ed);
        vsync(ed);  // the pause between steps: one display frame, so every step is seen
    }
}

// ---------------------------------------------------------------- mouse and keyboard

void init_mouse(Ed& ed)
{
    if (ed.mouse_type == 1) return;
    ed.mouse_on = 0;
    ed.mouse_handler = false;
    if (!ed.platform || !ed.platform->mouse_present()) return;
    ed.mouse_on = 1;
    ed.mouse_handler = true;
    MouseState m = ed.platform->poll_mouse();
    ed.mouse_x = static_cast<int16_t>(m.x);
    ed.mouse_y = static_cast<int16_t>(m.y);
    ed.true_mclick = m.buttons;
    // Marks the events so far as seen, so the first read_mouse takes over only newer ones.
    ed.mouse_events_seen = m.events;
}

void read_mouse(Ed& ed)
{
    if (ed.display_dirty) show_display(ed);
    if (ed.platform && ed.mouse_handler) {
        // What the driver's event handler would have stored since the last look.
        MouseState m = ed.platform->poll_mouse();
        // Without a new event the stored values stay, so a position set by the caller holds until
        // the mouse reports again.
        if (m.events != ed.mouse_events_seen) {
            ed.mouse_x = static_cast<int16_t>(m.x);
            ed.mouse_y = static_cast<int16_t>(m.y);
            ed.true_mclick = m.buttons;
            ed.mouse_events_seen = m.events;
        }
    }
    // Comes before the mouse_on test, so a closed window is noticed without a mouse too.
    if (ed.platform) throw_if_quit(*ed.platform);
    if (ed.mouse_on != 1) return;
    ed.click = ed.true_mclick;
    // The limits are inclusive, so y can reach 200. The inner max keeps the upper bound from
    // falling below 0, since std::clamp requires ordered bounds.
    ed.mouse_y = std::clamp<int16_t>(ed.mouse_y, 0, std::max<int16_t>(ed.SCREEN_HEIGHT, 0));
    ed.mouse_x = std::clamp<int16_t>(ed.mouse_x, 0, std::max<int16_t>(ed.SCREEN_WIDTH, 0));
}

void remove_click(Ed& ed)
{
    if (ed.mouse_on == 0) {
        ed.click = 0;
        return;
    }
    read_mouse(ed);
    // Each turn waits for a frame instead of spinning, and closing the window leaves the loop
    // through the exception from read_mouse.
    while (ed.click == 1) {
        vsync(ed);
        read_mouse(ed);
    }
}

void read_keyb(Ed& ed)
{
    if (ed.display_dirty) show_display(ed);
    ed.num_lock_on = ed.platform && ed.platform->num_lock() ? 1 : 0;
    ed.last_key = 0;
    ed.last_keycode = 0;
    if (!ed.platform) return;
    KeyPress key;
    bool got = ed.platform->poll_key(key);
    throw_if_quit(*ed.platform);
    if (!got) return;
    ed.last_keycode = key.scancode;
    ed.last_key = key.character;
}

void turn_caps_off(Ed& ed)
{
    if (ed.platform) ed.platform->turn_caps_off();
}

// ---------------------------------------------------------------- helpers

void show_display(Ed& ed)
{
    ed.display_dirty = false;
    if (!ed.platform) return;
    page_to_indices(ed, ed.display_start, ed.frame.pixels);
    ed.frame.palette = ed.dac;
    ed.platform->present(ed.frame);
}

uint8_t get_pixel(const Ed& ed, uint16_t page, int x, int y)
{
    if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return 0;
    // Pixel (10, 2) lies in byte 2 x 40 + 1 = 81, at bit 5.
    const uint32_t at = page + static_cast<uint32_t>(y * kRowBytes + x / 8);
    const int bit = 7 - (x & 7);
    uint8_t colour = 0;
    for (int p = 0; p < 4; ++p) colour |= static_cast<uint8_t>(((vram_at(ed, p, at) >> bit) & 1) << p);
    return colour;
}

void put_pixel(Ed& ed, uint16_t page, int x, int y, uint8_t colour)
{
    if (x < 0 || x >= kScreenWidth || y < 0 || y >= kScreenHeight) return;
    const uint32_t at = page + static_cast<uint32_t>(y * kRowBytes + x / 8);
    const uint8_t bit = static_cast<uint8_t>(0x80u >> (x & 7));
    // Planes whose colour bit is 0 are cleared, so the old colour is replaced and not mixed;
    // colour bits above the fourth are ignored.
    for (int p = 0; p < 4; ++p) {
        uint8_t& b = vram_at(ed, p, at);
        b = (colour >> p) & 1 ? static_cast<uint8_t>(b | bit) : static_cast<uint8_t>(b & ~bit);
    }
    if (on_display(ed, at)) ed.display_dirty = true;
}

namespace {

// The eight pixels of one plane byte, the leftmost first, each 0 or 1 in a byte of its own
// (read as a little-endian word).
constexpr std::array<uint64_t, 256> kSpreadBits = [] {
    std::array<uint64_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        for (int bit = 0; bit < 8; ++bit)
            if ((b >> (7 - bit)) & 1) t[static_cast<std::size_t>(b)] |= uint64_t{1} << (8 * bit);
    return t;
}();

}  // namespace

void page_to_indices(const Ed& ed, uint16_t page, std::span<uint8_t, kScreenPixels> out)
{
    if constexpr (std::endian::native == std::endian::little) {
        // A page that does not wrap round the end of the planes is read straight.
        if (static_cast<uint32_t>(page) + static_cast<uint32_t>(kPlaneBytes) <= 65536u) {
            const uint8_t* p0 = &ed.vram[0][page];
            const uint8_t* p1 = &ed.vram[1][page];
            const uint8_t* p2 = &ed.vram[2][page];
            const uint8_t* p3 = &ed.vram[3][page];
            for (uint32_t i = 0; i < static_cast<uint32_t>(kPlaneBytes); ++i) {
                const uint64_t eight =
                    kSpreadBits[p0[i]] | kSpreadBits[p1[i]] << 1 | kSpreadBits[p2[i]] << 2 | kSpreadBits[p3[i]] << 3;
                std::memcpy(&out[i * 8], &eight, sizeof eight);
            }
            return;
        }
    }
    for (uint32_t i = 0; i < static_cast<uint32_t>(kPlaneBytes); ++i) {
        const uint32_t at = page + i;
        const uint8_t b0 = vram_at(ed, 0, at), b1 = vram_at(ed, 1, at), b2 = vram_at(ed, 2, at), b3 = vram_at(ed, 3, at);
        if constexpr (std::endian::native == std::endian::little) {
            // All eight pixels of the byte at once: each plane adds its bit of every pixel.
            const uint64_t eight = kSpreadBits[b0] | kSpreadBits[b1] << 1 | kSpreadBits[b2] << 2 | kSpreadBits[b3] << 3;
            std::memcpy(&out[i * 8], &eight, sizeof eight);
        } else {
            for (int bit = 0; bit < 8; ++bit) {
                const int s = 7 - bit;
                out[i * 8 + static_cast<uint32_t>(bit)] = static_cast<uint8_t>(
                    ((b0 >> s) & 1) | (((b1 >> s) & 1) << 1) | (((b2 >> s) & 1) << 2) | (((b3 >> s) & 1) << 3));
            }
        }
    }
}

}  // namespace vx
