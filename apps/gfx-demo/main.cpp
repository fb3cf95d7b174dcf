// Opens the game window and shows a test picture made of every kind of drawing the display layer
// does: a compressed full-screen picture decoded into the shared buffer, masked sprites clipped at
// all four edges, lines of every dot colour, the pointer over its saved block, a fade, and a sprite
// moving over a backdrop kept in page 3. Escape or closing the window ends it.
//
//   velantrix-gfx-demo [--frames N] [--aspect] [--scale K]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gfx/gfx.h"
#include "gfx/lines.h"
#include "gfx/palettes.h"
#include "platform/keys.h"
#include "platform/sdl/sdl_platform.h"

namespace {

using namespace vx;

// Frame pixels: colour or -1 for transparent.
template <typename F>
void add_frame(std::vector<uint8_t>& sheet, int h, F pixel)
{
    std::vector<uint8_t> planes(static_cast<std::size_t>(10 * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 16; ++x) {
            const int c = pixel(x, y);
            const std::size_t byte = static_cast<std::size_t>(y * 2 + x / 8);
            const uint8_t bit = static_cast<uint8_t>(0x80 >> (x % 8));
            if (c < 0) {
                planes[byte] |= bit;
                continue;
            }
            for (int p = 0; p < 4; ++p)
                if ((c >> p) & 1) planes[static_cast<std::size_t>((p + 1) * 2 * h) + byte] |= bit;
        }
    sheet.insert(sheet.end(), planes.begin(), planes.end());
}

// Run-length packets as the picture files hold them: runs of 3 or more, literals of up to 127.
std::vector<uint8_t> squash(const std::vector<uint8_t>& raw)
{
    std::vector<uint8_t> out;
    std::size_t i = 0;
    while (i < raw.size()) {
        std::size_t run = 1;
        while (i + run < raw.size() && run < 128 && raw[i + run] == raw[i]) ++run;
        if (run >= 3) {
            out.push_back(static_cast<uint8_t>(127 + run));
            out.push_back(raw[i]);
            i += run;
            continue;
        }
        std::size_t start = i, n = 0;
        while (i < raw.size() && n < 127) {
            std::size_t r = 1;
            while (i + r < raw.size() && r < 3 && raw[i + r] == raw[i]) ++r;
            if (r >= 3) break;
            ++i;
            ++n;
        }
        out.push_back(static_cast<uint8_t>(n));
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(start), raw.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return out;
}

// The backdrop: a sky gradient dithered between blues, a ground strip, and sixteen colour bars.
std::vector<uint8_t> test_picture()
{
    std::vector<uint8_t> raw(kRawPictureBytes, 0);
    auto put = [&](int x, int y, int c) {
        for (int p = 0; p < 4; ++p)
            if ((c >> p) & 1)
                raw[static_cast<std::size_t>(p * kPlaneBytes + y * 40 + x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
    };
    const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            int c;
            if (y >= 170) {
                c = x / 20;  // colour bars 0-15
            } else if (y >= 140) {
                c = ((x / 4 + y / 4) % 2) ? 11 : 10;  // green ground
            } else {
                // Sky: 1 at the top dithering into 3 at the horizon.
                c = (y * 16 / 140) > bayer[y % 4][x % 4] ? 3 : 1;
            }
            put(x, y, c);
        }
    return raw;
}

}  // namespace

int main(int argc, char** argv)
{
    SdlOptions options;
    options.title = "Velantrix display test";
    long max_frames = 0;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--frames") && i + 1 < argc)
            max_frames = std::strtol(argv[++i], nullptr, 10);
        else if (!std::strcmp(argv[i], "--aspect"))
            options.aspect_4_3 = true;
        else if (!std::strcmp(argv[i], "--scale") && i + 1 < argc)
            options.scale = static_cast<int>(std::strtol(argv[++i], nullptr, 10));
        else {
            std::fprintf(stderr, "usage: %s [--frames N] [--aspect] [--scale K]\n", argv[0]);
            return 2;
        }
    }
    std::string error;
    std::unique_ptr<SdlPlatform> platform = SdlPlatform::create(options, error);
    if (!platform) {
        std::fprintf(stderr, "cannot open a window: %s\n", error.c_str());
        return 1;
    }
    std::unique_ptr<Gfx> g = make_gfx(platform.get());
    Ed& ed = g->ed;

    // Sheets: a pointer arrow, a 16 x 16 aircraft, a 32-row tower, and the 14 line dots.
    std::vector<uint8_t> pointer, plane16, tower32;
    add_frame(pointer, 16, [](int x, int y) {
        if (x > y || y > 12 || x > 9) return -1;
        return (x == 0 || x == y || y == 12) ? 0 : 15;
    });
    add_frame(plane16, 16, [](int x, int y) {
        const bool body = y >= 7 && y <= 8 && x >= 1 && x <= 14;
        const bool wing = x >= 6 && x <= 8 && y >= 2 && y <= 13;
        const bool tail = x <= 2 && y >= 4 && y <= 8;
        if (body || wing || tail) return (x + y) % 5 == 0 ? 4 : 15;
        return -1;
    });
    add_frame(tower32, 32, [](int x, int y) {
        if (y < 6) return (x >= 3 && x <= 12) ? 5 : -1;
        if (x >= 6 && x <= 9) return y % 4 == 0 ? 0 : 12;
        return -1;
    });
    std::vector<uint8_t> line;
    for (int k = 0; k < 14; ++k) add_frame(line, 1, [k](int x, int) { return x == 8 ? k + 1 : -1; });
    std::copy(line.begin(), line.end(), g->assets.line_ega.data.begin());
    g->assets.line_ega.size = line.size();

    try {
        ed.mouse_on = 1;
        ed.display_mouse = 1;
        init_screen(ed);
        ed.mouse_sheet = pointer;
        init_mouse(ed);
        ed.palette_src = &black_palette;
        set_vga_palette(ed);
        cls(ed);
        toggle(ed);
        cls(ed);

        // The picture goes through the same path as a picture file: packets, decoding, printscreen.
        const std::vector<uint8_t> packed = squash(test_picture());
        Assets& a = g->assets;
        a.squ_start = static_cast<uint16_t>(kSquEnd - packed.size());
        std::copy(packed.begin(), packed.end(), a.squ_data.begin() + a.squ_start);
        unsquash(a);
        ed.data_src = std::span<const uint8_t>(a.grass_raw.data(), kRawPictureBytes);
        printscreen(ed);

        auto sprite16 = [&](int x, int y) {
            ed.spr_var = 0;
            ed.spr_var_x = static_cast<int16_t>(x);
            ed.spr_var_y = static_cast<int16_t>(y);
            ed.spr_var_sheet = plane16;
            prt_16sprite(ed);
        };
        // Aircraft clipped at each edge and a row across the sky.
        sprite16(0, 0);
        sprite16(327, 100);
        sprite16(-7, 60);
        sprite16(160, 199);
        for (int i = 0; i < 8; ++i) sprite16(40 + i * 33, 30 + (i % 2) * 6);
        for (int i = 0; i < 5; ++i) {
            ed.spr_var = 0;
            ed.spr_var_x = static_cast<int16_t>(30 + i * 60);
            ed.spr_var_y = 124;
            ed.spr_var_sheet = tower32;
            prt_32sprite(ed);
        }
        // A fan of lines in every dot colour, one running off the right edge.
        for (int c = 1; c <= 14; ++c)
            draw_line(*g, 160, 150, static_cast<int16_t>(20 + c * 20), 60, static_cast<int16_t>(c));
        draw_line(*g, 250, 160, 400, 140, 14);

        copy_log_to_page3(ed);
        toggle(ed);
        set_game_palette(ed);

        // The idle loop of an input wait: pointer refreshed when the mouse moves, an aircraft
        // crossing the backdrop restored from page 3 each step.
        long frames = 0;
        int plane_x = -8;
        ed.toggle_mouse_x = ed.mouse_x;
        ed.toggle_mouse_y = ed.mouse_y;
        grabmouseblock(ed);
        prt_mouse(ed);
        for (;;) {
            read_keyb(ed);
            if (ed.last_keycode == scan::escape) break;
            read_mouse(ed);
            if (ed.mouse_x != ed.toggle_mouse_x || ed.mouse_y != ed.toggle_mouse_y) {
                replaceblock(ed);
                ed.toggle_mouse_x = ed.mouse_x;
                ed.toggle_mouse_y = ed.mouse_y;
                grabmouseblock(ed);
                prt_mouse(ed);
            }
            if (frames % 4 == 0) {
                copy_page3_to_log(ed);
                plane_x = plane_x > 330 ? -8 : plane_x + 2;
                sprite16(plane_x, 90);
                replaceblock(ed);
                toggle(ed);
                grabmouseblock(ed);
                prt_mouse(ed);
            } else {
                vsync(ed);
            }
            ++frames;
            if (max_frames > 0 && frames >= max_frames) break;
        }
    } catch (const QuitRequest&) {
    }
    return 0;
}
