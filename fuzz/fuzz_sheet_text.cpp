// Any bytes as one of the game's resident sheet files, loaded from disk as the
// game loads it, then drawn by the printers of the toolkit (small, medium and
// large font, numbers), the boxes and the logos at positions from the input:
// nothing is read or written outside the sheets and the pages.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "gfx/assets.h"
#include "gfx/ed.h"
#include "kit/toolkit.h"
#include "ui/game_shell.h"

namespace {

using namespace vx;

const char* const kSheetNames[] = {"fontw8s.ega", "fontb8s.ega", "font22.ega",  "fontw12.ega", "fontb12.ega",
                                   "usapane2.ega", "panel32.ega", "landusa.ega", "dots.ega",   "line.ega"};

int16_t take16(const uint8_t*& data, std::size_t& size)
{
    uint16_t v = 0;
    if (size >= 2) {
        v = static_cast<uint16_t>(data[0] | data[1] << 8);
        data += 2;
        size -= 2;
    }
    return static_cast<int16_t>(v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static std::string dir = [] {
        char pattern[] = "/tmp/vx-fuzz-sheet-XXXXXX";
        return std::string(::mkdtemp(pattern) ? pattern : "/tmp");
    }();
    // Every sheet as the build made it; the input replaces one of them.
    static std::unique_ptr<GameShell> shell = [] {
        auto s = make_shell(nullptr);
        s->assets.search_dirs = {VELANTRIX_FUZZ_ASSETS};
        init_screen(s->ed);
        load_resident_sheets(*s->gfx);
        s->assets.search_dirs = {dir};
        // A short sheet is damaged: its prompt has no one to answer it here, and the loader then
        // takes the bytes as they are, which is what is drawn.
        s->assets.file_not_found = [](Gfx&, const std::string&) {};
        return s;
    }();
    Shell& s = *shell;
    if (size < 12) return 0;
    const std::size_t which = data[0] % (sizeof kSheetNames / sizeof kSheetNames[0]);
    ++data;
    --size;
    const int16_t x = take16(data, size), y = take16(data, size);
    const int16_t box_w = take16(data, size), box_h = take16(data, size);
    const int16_t number = take16(data, size);
    // Then the text (up to a NUL), then the sheet file.
    std::string text;
    while (size > 0 && *data != 0 && text.size() < 80) {
        text.push_back(static_cast<char>(*data));
        ++data;
        --size;
    }
    if (size > 0) {
        ++data;
        --size;
    }
    const std::string path = dir + "/" + kSheetNames[which];
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    Assets& a = s.assets;
    Gfx& g = *s.gfx;
    switch (which) {
    case 0: load_sheet(g, a.fontw8_ega, kSheetNames[which]); break;
    case 1: load_sheet(g, a.fontb8_ega, kSheetNames[which]); break;
    case 2: load_sheet(g, a.font22_ega, kSheetNames[which]); break;
    case 3: load_sheet(g, a.fontw12_ega, kSheetNames[which]); break;
    case 4: load_sheet(g, a.fontb12_ega, kSheetNames[which]); break;
    case 5: load_sheet(g, a.vlxpanel_ega, kSheetNames[which]); break;
    case 6: load_sheet(g, a.panel32_ega, kSheetNames[which]); break;
    case 7: load_sheet(g, a.landmark_ega, kSheetNames[which]); break;
    case 8: load_sheet(g, a.dots_ega, kSheetNames[which]); break;
    default: load_sheet(g, a.line_ega, kSheetNames[which]); break;
    }

    text_printer(s, text.c_str(), x, y, 0);
    text_printer(s, text.c_str(), x, y, 1);
    text_printer16(s, text.c_str(), x, y, 0);
    text_printer16(s, text.c_str(), x, y, 1);
    text_printerl(s, text.c_str(), x, y);
    num_printer(s, number, x, y);
    num_printerl2(s, static_cast<int32_t>(number) * 1000, x, y);
    // Boxes a little larger than the screen at most: beyond that only the time grows.
    draw_box(s, x, y, static_cast<int16_t>(box_w % 48), static_cast<int16_t>(box_h % 32),
             static_cast<int16_t>(number & 0x3F));
    prt_logo(s, static_cast<int16_t>(number % 8), x, y);
    prt_logo32(s, static_cast<int16_t>(number % 8), x, y);
    panel_sprite(s, number, x, y);
    return 0;
}
