/*
 * Finds the game's files, reads them into fixed buffers and unpacks the compressed pictures. Each
 * read goes through loadfile, which asks find_asset for a path and shows the failure screen after
 * an attempt that fails. Sheets are used as read, while a picture goes through load_squ into
 * squ_data and from there through unsquash into grass_raw. Scene sheets land in grass_raw as well,
 * so the order of loading decides what that buffer holds.
 */
#include "gfx/assets.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <system_error>

#include "gfx/gfx.h"
#include "gfx/palettes.h"

#ifndef VELANTRIX_DATA_DIR
#define VELANTRIX_DATA_DIR "/usr/local/share/velantrix"
#endif

namespace vx {

namespace {

// Without a message printer from the user interface: wait for any key or click on the blank screen.
void wait_for_key_or_click(Ed& ed)
{
    if (!ed.platform) return;
    for (;;) {
        read_keyb(ed);
        read_mouse(ed);
        if (ed.last_key != 0 || ed.last_keycode != 0 || ed.click != 0) break;
        vsync(ed);
    }
    remove_click(ed);
}

// Both pages black, the game's colours, the message and a wait, then back to black.
void show_file_not_found(Gfx& g, std::string_view file_name)
{
    Ed& ed = g.ed;
    cls(ed);
    toggle(ed);
    cls(ed);
    set_game_palette(ed);
    // Calling an empty std::function would throw, so the plain wait takes its place.
    if (g.assets.file_not_found)
        g.assets.file_not_found(g, std::string(file_name));
    else
        wait_for_key_or_click(ed);
    set_black_palette(ed);
}

}  // namespace

std::vector<std::string> default_search_dirs()
{
    std::vector<std::string> dirs{"."};
    std::error_code ec;
    // The error_code overload reports a failure without throwing: where this link cannot be read,
    // the executable's directory is left out and the other two remain.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) dirs.push_back(exe.parent_path().string());
    dirs.emplace_back(VELANTRIX_DATA_DIR);
    return dirs;
}

std::string find_asset(const Assets& assets, std::string_view file_name)
{
    for (const std::string& dir : assets.search_dirs) {
        std::string path = dir.empty() ? std::string(file_name) : dir + "/" + std::string(file_name);
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

// The search is repeated on each attempt, so a file put in place while the message is up is found.
// A return of 0 can also mean an empty file, which brings up no message.
std::size_t loadfile(Gfx& g, std::string_view file_name, std::span<uint8_t> dest)
{
    for (int attempt = 1; attempt <= 3; ++attempt) {
        const std::string path = find_asset(g.assets, file_name);
        std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
        if (file) {
            std::size_t n = std::fread(dest.data(), 1, dest.size(), file);
            bool failed = std::ferror(file) != 0;
            std::fclose(file);
            if (!failed) return n;
        }
        show_file_not_found(g, file_name);
    }
    return 0;
}

void load_resident_sheets(Gfx& g)
{
    Assets& a = g.assets;
    load_sheet(g, a.fontw8_ega, "fontw8s.ega");
    load_sheet(g, a.fontb8_ega, "fontb8s.ega");
    load_sheet(g, a.vlxpanel_ega, "usapane2.ega");
    load_sheet(g, a.landmark_ega, "landusa.ega");
    load_sheet(g, a.dots_ega, "dots.ega");
    load_sheet(g, a.line_ega, "line.ega");
    load_sheet(g, a.font22_ega, "font22.ega");
    load_sheet(g, a.fontw12_ega, "fontw12.ega");
    load_sheet(g, a.fontb12_ega, "fontb12.ega");
    load_sheet(g, a.panel32_ega, "panel32.ega");
}

std::size_t load_grass_sheet(Gfx& g, std::string_view file_name)
{
    std::size_t n = loadfile(g, file_name, g.assets.grass_raw);
    if (n > 0) g.assets.grass_sheet_size = n;
    return n;
}

// A view into the shared buffer, not a copy: the next picture or scene sheet loaded changes the
// bytes under it.
std::span<const uint8_t> grass_sheet(const Assets& a)
{
    return {a.grass_raw.data(), std::min(a.grass_sheet_size, a.grass_raw.size())};
}

// The bytes 3, 10, 20, 30, 130, 7 decode to 10, 20, 30, 7, 7, 7, since 130 - 127 is 3. Each round
// takes at least one input byte, so the loop ends even when packets of length 0 add no output.
void unsquash(Assets& a)
{
    constexpr std::size_t picture = static_cast<std::size_t>(kRawPictureBytes);
    const std::size_t end = kSquEnd;
    std::size_t in = std::min<std::size_t>(a.squ_start, end);
    std::size_t out = 0;
    while (out < picture && in < end) {
        const uint8_t b = a.squ_data[in++];
        if (b <= 127) {
            // Two limits apply: n stays within the input that is left, and kept within the room
            // left in the picture.
            const std::size_t n = std::min<std::size_t>(b, end - in);
            const std::size_t kept = std::min(n, picture - out);
            std::memcpy(a.grass_raw.data() + out, a.squ_data.data() + in, kept);
            in += n;
            out += kept;
        } else {
            // A repeat packet cut off before its value byte ends the decoding.
            if (in >= end) break;
            const uint8_t value = a.squ_data[in++];
            const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(b) - 127u, picture - out);
            std::memset(a.grass_raw.data() + out, value, kept);
            out += kept;
        }
    }
    // A stream that ends early leaves the rest of the picture black.
    std::fill(a.grass_raw.begin() + static_cast<std::ptrdiff_t>(out), a.grass_raw.begin() + static_cast<std::ptrdiff_t>(picture), 0);
}

void load_squ(Gfx& g, std::string_view file_name)
{
    Assets& a = g.assets;
    const std::size_t n = loadfile(g, file_name, a.squ_data);
    // The file is read to the start of its buffer, then moved so that it ends at kSquEnd.
    std::memmove(a.squ_data.data() + (kSquEnd - n), a.squ_data.data(), n);
    // loadfile reads at most kSquEnd bytes, so the difference cannot go below 0; a file of 20,000
    // bytes starts at 15,950. After a failed read the start equals kSquEnd, so unsquash finds no
    // input and clears the picture.
    a.squ_start = static_cast<uint16_t>(kSquEnd - n);
    unsquash(a);
}

// None of these loaders picks a palette, but a failed attempt in loadfile leaves the black one
// set.
void load_worldmap(Gfx& g) { load_squ(g, "worldma2.squ"); }
void load_repair(Gfx& g) { load_squ(g, "repair.squ"); }
void load_skyline(Gfx& g) { load_squ(g, "skyline.squ"); }
void load_wages(Gfx& g) { load_squ(g, "wages.squ"); }
void load_advert(Gfx& g) { load_squ(g, "advert.squ"); }
void load_board(Gfx& g) { load_squ(g, "board.squ"); }
void load_passwait(Gfx& g) { load_squ(g, "passwait.squ"); }
void load_jungle(Gfx& g) { load_squ(g, "jungle.squ"); }
void load_hangar(Gfx& g) { load_squ(g, "hangar.squ"); }
void load_runway(Gfx& g) { load_squ(g, "runway.squ"); }
void load_blankpaper(Gfx& g) { load_squ(g, "blankpap.squ"); }
void load_bank(Gfx& g) { load_squ(g, "bank.squ"); }
void load_graph(Gfx& g) { load_squ(g, "graph.squ"); }
void load_cargooff(Gfx& g) { load_squ(g, "cargoff2.squ"); }
void load_oilwell(Gfx& g) { load_squ(g, "oilwell.squ"); }
void load_refit(Gfx& g) { load_squ(g, "refit.squ"); }
void load_plane(Gfx& g, int num)
{
    static constexpr const char* kPlanePictures[] = {
        "dc3.squ",     "dc4.squ",     "dc6&7.squ",    "viscount.squ", "707.squ",  "electra.squ", "dc8.squ",
        "720.squ",     "727.squ",     "trident.squ",  "ba1el.squ",    "dc9.squ",  "hercules.squ", "737.squ",
        "747.squ",     "dc10.squ",    "tristar.squ",  "concorde.squ", "md80.squ", "767.squ",     "757.squ",
        "ba146.squ"};
    constexpr int kLast = static_cast<int>(std::size(kPlanePictures)) - 1;
    // The table runs from 0 to 21, so -1 and 22 both fall back to entry 0.
    load_squ(g, kPlanePictures[num >= 1 && num <= kLast ? num : 0]);
}
void load_himap(Gfx&) {}

}  // namespace vx
