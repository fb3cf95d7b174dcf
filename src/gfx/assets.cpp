/*
 * Finds data files in a list of directories, reads them into the buffers of Assets, checks them
 * and decodes the run-length coded pictures. loadfile is the common way in: it repeats read_asset,
 * which looks up, reads and checks a file once, and shows the player a message after each failure.
 * Pictures go on through load_squ, which puts the packed bytes at the end of squ_data, and
 * unsquash, which expands them into grass_raw. Scene sheets are read straight into that same
 * buffer, so loading a picture overwrites the sheet and the other way round.
 */
#include "gfx/assets.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <system_error>

#include "gfx/gfx.h"
#include "gfx/palettes.h"
#include "gfx/scenes.h"

#ifndef VELANTRIX_DATA_DIR
#define VELANTRIX_DATA_DIR "/usr/local/share/velantrix"
#endif
#ifndef VELANTRIX_DATA_FROM_BIN
#define VELANTRIX_DATA_FROM_BIN "../share/velantrix"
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
    if (g.assets.file_not_found)
        g.assets.file_not_found(g, std::string(file_name));
    else
        wait_for_key_or_click(ed);
    set_black_palette(ed);
}

}  // namespace

// The order is the priority, because find_asset takes the first hit: the current directory, the
// program's own, the data directory relative to it, then the built-in path. If the link cannot be
// read, only the first and last remain.
std::vector<std::string> default_search_dirs()
{
    std::vector<std::string> dirs{"."};
    std::error_code ec;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && exe.has_parent_path()) {
        dirs.push_back(exe.parent_path().string());
        // The data directory of an installation, wherever its prefix was put.
        std::filesystem::path data = (exe.parent_path() / VELANTRIX_DATA_FROM_BIN).lexically_normal();
        // A program in /usr/local/bin leads to /usr/local/share/velantrix, which is the default
        // built-in path; it is then not listed twice.
        if (data != VELANTRIX_DATA_DIR) dirs.push_back(data.string());
    }
    dirs.emplace_back(VELANTRIX_DATA_DIR);
    return dirs;
}

std::string find_asset(const Assets& assets, std::string_view file_name)
{
    for (const std::string& dir : assets.search_dirs) {
        std::string path = dir.empty() ? std::string(file_name) : dir + "/" + std::string(file_name);
        std::error_code ec;
        // The error code overload does not throw on an unreadable directory, so the search goes on
        // to the next one.
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return {};
}

std::string missing_file_report(const Assets& assets, std::string_view file_name, const std::string& path, int error)
{
    std::string report;
    if (path.empty()) {
        report = "cannot find \"" + std::string(file_name) + "\"; looked in:";
        for (std::size_t i = 0; i < assets.search_dirs.size(); ++i)
            report += (i == 0 ? " " : ", ") + (assets.search_dirs[i].empty() ? std::string(".") : assets.search_dirs[i]);
    } else {
        report = "cannot read \"" + path + "\": " + std::strerror(error);
    }
    return report;
}

std::string picture_problem(std::span<const uint8_t> squ)
{
    if (squ.empty()) return "the picture is empty";
    const std::size_t out = squ_decoded_size(squ);
    // The decoded size stops counting at a full screen, so surplus data at the end of a file is no
    // problem; an empty result means the picture is usable.
    if (out >= static_cast<std::size_t>(kRawPictureBytes)) return {};
    return "the picture decodes to " + std::to_string(out) + " of the " + std::to_string(kRawPictureBytes) +
           " bytes of a screen";
}

std::string sheet_problem(std::span<const uint8_t> bytes, int frames, int rows, const char* unit)
{
    // A row of a frame takes 10 bytes. Five frames of 32 rows need 5 * 320 = 1600 bytes, so a file
    // of 1000 is reported as holding 3 of its 5. At least one row is assumed, which keeps the
    // division below from dividing by zero.
    const std::size_t frame = 10u * static_cast<std::size_t>(std::max(rows, 1));
    const std::size_t needed = frame * static_cast<std::size_t>(std::max(frames, 0));
    if (bytes.size() >= needed) return {};
    return "the sheet holds " + std::to_string(bytes.size() / frame) + " of its " + std::to_string(frames) + " " +
           unit + " of " + std::to_string(rows) + " rows (" + std::to_string(bytes.size()) + " of " +
           std::to_string(needed) + " bytes)";
}

std::string size_problem(std::span<const uint8_t> bytes, std::size_t needed)
{
    if (bytes.size() >= needed) return {};
    return "the file holds " + std::to_string(bytes.size()) + " of its " + std::to_string(needed) + " bytes";
}

FileRead read_asset(const Assets& assets, std::string_view file_name, std::span<uint8_t> dest, const FileCheck& check)
{
    FileRead r;
    const std::string path = find_asset(assets, file_name);
    // errno is cleared first and copied right after each step, because fclose may change it before
    // the report is written.
    errno = 0;
    std::FILE* file = path.empty() ? nullptr : std::fopen(path.c_str(), "rb");
    int error = errno;
    if (file) {
        r.bytes = std::fread(dest.data(), 1, dest.size(), file);
        const bool failed = std::ferror(file) != 0;
        error = errno;
        std::fclose(file);
        if (!failed) {
            // The check sees only the bytes read, and a file longer than dest is cut at its end
            // without an error. A damaged file keeps its byte count, which loadfile returns after
            // the last attempt.
            const std::string problem = check ? check(dest.first(r.bytes)) : std::string();
            if (problem.empty()) {
                r.outcome = FileRead::Outcome::read;
                return r;
            }
            r.outcome = FileRead::Outcome::damaged;
            r.report = "cannot use \"" + path + "\": " + problem;
            return r;
        }
        r.bytes = 0;
    }
    r.outcome = path.empty() ? FileRead::Outcome::missing : FileRead::Outcome::unreadable;
    r.report = missing_file_report(assets, file_name, path, error);
    return r;
}

// Tries three times, with the message and its wait after each failure, so a file put in place
// meanwhile is picked up. Returns 0 when the file stays missing or unreadable; the caller must
// then not count on the contents of dest.
std::size_t loadfile(Gfx& g, std::string_view file_name, std::span<uint8_t> dest, const FileCheck& check)
{
    bool told_missing = false;
    bool told_damaged = false;
    for (int attempt = 1; attempt <= 3; ++attempt) {
        const FileRead r = read_asset(g.assets, file_name, dest, check);
        if (r.outcome == FileRead::Outcome::read) return r.bytes;
        const bool damaged = r.outcome == FileRead::Outcome::damaged;
        // Said once per file on standard error, where a player starting the game from a terminal sees it.
        bool& told = damaged ? told_damaged : told_missing;
        if (!told) {
            told = true;
            ++(damaged ? g.assets.damaged_files : g.assets.missing_files);
            std::fprintf(stderr, "velantrix: %s\n", r.report.c_str());
        }
        show_file_not_found(g, damaged ? std::string(file_name) + kFileDamaged : std::string(file_name));
        // A damaged file that stays damaged is used as it is: a damaged picture, a silent tune.
        if (damaged && attempt == 3) return r.bytes;
    }
    return 0;
}

void load_resident_sheets(Gfx& g)
{
    for_each_resident_sheet(g.assets, [&g](auto& sheet, const char* file_name) { load_sheet(g, sheet, file_name); });
}

FileCheck scene_sheet_check(int16_t animation)
{
    const int frames = scene_frames(animation);
    // The frame count is captured by value because the check is called after this function has
    // returned.
    return [frames](std::span<const uint8_t> bytes) { return sheet_problem(bytes, frames, 32); };
}

std::size_t load_grass_sheet(Gfx& g, std::string_view file_name, int16_t animation)
{
    std::size_t n = loadfile(g, file_name, g.assets.grass_raw, scene_sheet_check(animation));
    // A failed load keeps the former size, so grass_sheet does not become empty.
    if (n > 0) g.assets.grass_sheet_size = n;
    return n;
}

std::span<const uint8_t> grass_sheet(const Assets& a)
{
    return {a.grass_raw.data(), std::min(a.grass_sheet_size, a.grass_raw.size())};
}

// Walks the stream as unsquash does but writes nothing, so the two must agree on the format. A
// control byte up to 127 is followed by that many plain bytes; a higher one repeats the next byte
// b - 127 times. The bytes 3, A, B, C, 130, D thus decode to 3 + 3 = 6 bytes.
std::size_t squ_decoded_size(std::span<const uint8_t> squ)
{
    constexpr std::size_t picture = static_cast<std::size_t>(kRawPictureBytes);
    std::size_t in = 0;
    std::size_t out = 0;
    while (out < picture && in < squ.size()) {
        const uint8_t b = squ[in++];
        if (b <= 127) {
            const std::size_t n = std::min<std::size_t>(b, squ.size() - in);
            in += n;
            out += n;
        } else {
            if (in >= squ.size()) break;
            ++in;
            out += static_cast<std::size_t>(b) - 127u;
        }
    }
    return std::min(out, picture);
}

void unsquash(Assets& a)
{
    constexpr std::size_t picture = static_cast<std::size_t>(kRawPictureBytes);
    const std::size_t end = kSquEnd;
    std::size_t in = std::min<std::size_t>(a.squ_start, end);
    std::size_t out = 0;
    while (out < picture && in < end) {
        const uint8_t b = a.squ_data[in++];
        if (b <= 127) {
            const std::size_t n = std::min<std::size_t>(b, end - in);
            // Input and output are limited separately: n stays within the packed data, and kept
            // stays within the picture even when the last group is longer than the space left.
            const std::size_t kept = std::min(n, picture - out);
            std::memcpy(a.grass_raw.data() + out, a.squ_data.data() + in, kept);
            in += n;
            out += kept;
        } else {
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
    // When nothing could be loaded n is 0, the stream starts at its own end and unsquash produces
    // a black picture. The move below needs memmove, since source and target can overlap.
    const std::size_t n = loadfile(g, file_name, a.squ_data, picture_problem);
    // The file is read to the start of its buffer, then moved so that it ends at kSquEnd.
    std::memmove(a.squ_data.data() + (kSquEnd - n), a.squ_data.data(), n);
    a.squ_start = static_cast<uint16_t>(kSquEnd - n);
    unsquash(a);
}

// Each picture loader and its file, the one list both the loaders and picture_files come from.
#define VX_PICTURES(X)                                                                                 \
    X(worldmap, "worldma2.squ") X(repair, "repair.squ") X(skyline, "skyline.squ") X(wages, "wages.squ") \
    X(advert, "advert.squ") X(board, "board.squ") X(passwait, "passwait.squ") X(jungle, "jungle.squ")   \
    X(hangar, "hangar.squ") X(runway, "runway.squ") X(blankpaper, "blankpap.squ") X(bank, "bank.squ")   \
    X(graph, "graph.squ") X(cargooff, "cargoff2.squ") X(oilwell, "oilwell.squ") X(refit, "refit.squ")
#define VX_PICTURE_LOADER(name, file) \
    void load_##name(Gfx& g) { load_squ(g, file); }
// Defines load_worldmap to load_refit, one function for each entry of the list.
VX_PICTURES(VX_PICTURE_LOADER)
#undef VX_PICTURE_LOADER

namespace {

#define VX_PICTURE_FILE(name, file) file,
constexpr const char* kPictureFiles[] = {VX_PICTURES(VX_PICTURE_FILE)};
#undef VX_PICTURE_FILE
#undef VX_PICTURES

// The position is the number load_plane takes, so the order must stay: 4 gives 707.squ. Entry 0
// also serves for numbers outside the table.
constexpr const char* kPlanePictures[] = {
    "dc3.squ",     "dc4.squ",     "dc6&7.squ",    "viscount.squ", "707.squ",  "electra.squ", "dc8.squ",
    "720.squ",     "727.squ",     "trident.squ",  "ba1el.squ",    "dc9.squ",  "hercules.squ", "737.squ",
    "747.squ",     "dc10.squ",    "tristar.squ",  "concorde.squ", "md80.squ", "767.squ",     "757.squ",
    "ba146.squ"};

}  // namespace

void load_plane(Gfx& g, int num)
{
    constexpr int kLast = static_cast<int>(std::size(kPlanePictures)) - 1;
    load_squ(g, kPlanePictures[num >= 1 && num <= kLast ? num : 0]);
}

// Appends each file's name, buffer size and the check that suits its kind. A new picture in
// VX_PICTURES or kPlanePictures is included without a change here.
void add_gfx_files(std::vector<AssetUse>& uses)
{
    auto scratch = std::make_unique<Assets>();  // only for the sheets' sizes
    for_each_resident_sheet(*scratch, [&uses](auto& sheet, const char* file_name) {
        uses.push_back({file_name, sheet.data.size(), sheet_check(sheet)});
    });
    for (const char* file : kPictureFiles) uses.push_back({file, kSquEnd, picture_problem});
    for (const char* file : kPlanePictures) uses.push_back({file, kSquEnd, picture_problem});
}

void load_himap(Gfx&) {}

}  // namespace vx
