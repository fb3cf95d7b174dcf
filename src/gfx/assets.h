#pragma once
// The files the game reads: headerless sprite sheets (".ega", loaded as they lie in memory) and
// run-length compressed full-screen pictures (".squ"), the loader with its "File Not Found" screen
// and its three attempts, the shared picture buffer, and the picture loaders.
//
// Files are searched for in `search_dirs` in order (by default: the current directory, the
// directory of the executable, the installed data directory). Each file's size comes from the file
// system, and every byte read is treated as untrusted: a damaged or hostile file gives a damaged
// picture, never a read or write outside the buffers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/ed.h"

namespace vx {

struct Gfx;

constexpr std::size_t kGrassRawBytes = 36000;  // the shared picture buffer
constexpr std::size_t kSquEnd = 35950;         // a compressed picture is placed to end here

// The screen that a missing or unreadable file brings up, printed in the small white font,
// with the name of the file on the line below (in the built-in font when the small font
// itself is what is missing).
inline constexpr const char* kFileNotFoundText = "File Not Found - Press ENTER to continue";
constexpr int kFileNotFoundX = 60;
constexpr int kFileNotFoundY = 90;
constexpr int kFileNotFoundNameY = 100;
inline constexpr const char* kFileDamaged = " is damaged";

// Why the bytes a loader read from a file cannot serve it (a picture that decodes to less than a
// screen, a sheet without all its frames, a tune that is no MIDI file); empty when they can.
using FileCheck = std::function<std::string(std::span<const uint8_t> bytes)>;

// The problem of a ".squ" picture that decodes to less than a full screen.
std::string picture_problem(std::span<const uint8_t> squ);
// The problem of a sheet holding fewer than `frames` frames of `rows` rows; `unit` names its
// frames in the message ("frames", "glyphs").
std::string sheet_problem(std::span<const uint8_t> bytes, int frames, int rows, const char* unit = "frames");
// The problem of a file shorter than `bytes`.
std::string size_problem(std::span<const uint8_t> bytes, std::size_t needed);

// A resident sprite sheet: a fixed buffer, the bytes the file filled, and the frame height its users draw it with.
// Its file must fill the buffer: the buffer holds exactly the frames (or glyphs) its users draw.
template <std::size_t Capacity>
struct SheetBuffer {
    explicit SheetBuffer(int height, const char* frame_unit = "frames") : frame_height(height), unit(frame_unit) {}
    std::array<uint8_t, Capacity> data{};
    std::size_t size = 0;  // bytes loaded
    int frame_height;
    const char* unit;      // what its frames are, for the message about a short file
    // The whole buffer, as the sprite request and the pointer take it. A view taken before the file is
    // loaded sees its bytes once it is; frames the file did not fill hold whatever the buffer held.
    std::span<const uint8_t> bytes() const { return data; }
    // Only the bytes the file filled.
    std::span<const uint8_t> loaded() const { return {data.data(), size}; }
    int frames() const { return static_cast<int>(size / (10u * static_cast<unsigned>(frame_height))); }
};

struct Assets {
    // ---- resident sheets (loaded at start by load_resident_sheets) ----
    SheetBuffer<7280> fontw8_ega{8, "glyphs"};     // "fontw8s.ega": small font, white, characters 32-122
    SheetBuffer<7280> fontb8_ega{8, "glyphs"};     // "fontb8s.ega": small font, black
    SheetBuffer<12980> font22_ega{22, "glyphs"};   // "font22.ega": large font, characters 32-90
    SheetBuffer<14560> fontw12_ega{16, "glyphs"};  // "fontw12.ega": medium font, white
    SheetBuffer<14560> fontb12_ega{16, "glyphs"};  // "fontb12.ega": medium font, black
    SheetBuffer<14080> vlxpanel_ega{16}; // "usapane2.ega": frame 0 the pointer; box pieces, logos, icons
    SheetBuffer<26880> panel32_ega{32};  // "panel32.ega": desk and paper pieces, large logos, seats
    SheetBuffer<6400> landmark_ega{16};  // "landusa.ega": map symbols (the comfort screen swaps in "comfort.ega", 32 rows)
    SheetBuffer<120> dots_ega{2};        // "dots.ega": site markers
    SheetBuffer<140> line_ega{1};        // "line.ega": the dots of route lines

    // ---- the shared picture buffer ----
    // A decoded picture (32000 bytes: planes 0-3) at its start; later a scene's sprite sheet from byte 0.
    std::array<uint8_t, kGrassRawBytes> grass_raw{};
    std::size_t grass_sheet_size = 0;  // bytes of the sheet last loaded by load_grass_sheet
    // The compressed picture, kept apart from the output: its bytes lie at squ_data[squ_start, kSquEnd).
    std::array<uint8_t, kSquEnd> squ_data{};
    uint16_t squ_start = kSquEnd;

    // ---- files ----
    std::vector<std::string> search_dirs{"."};
    int missing_files = 0;  // loads that found their file missing or unreadable (each counted once)
    int damaged_files = 0;  // loads that found their file there but unfit for its loader (each counted once)
    // Prints kFileNotFoundText at (kFileNotFoundX, kFileNotFoundY) and the file's name under it on the
    // logical page and waits for a key or click with the simulation stopped. Filled by the user interface; when empty, loadfile only
    // waits for a key or click. For a file that is there but damaged the name is followed by kFileDamaged.
    std::function<void(Gfx&, const std::string& file_name)> file_not_found;
};

// The default search path: the current directory, the executable's directory, the data directory
// of the installation the executable belongs to, and the configured data directory.
std::vector<std::string> default_search_dirs();

// The path under which `file_name` is found in the search path; empty when it is nowhere.
std::string find_asset(const Assets& assets, std::string_view file_name);

// What standard error says of a file that could not be read: its name and every
// place searched when it is nowhere (`path` empty), or its path and the system's
// reason (`error`, an errno value) when it could not be read.
std::string missing_file_report(const Assets& assets, std::string_view file_name, const std::string& path, int error);

// What became of one reading of a file.
struct FileRead {
    enum class Outcome { read, missing, unreadable, damaged };
    Outcome outcome = Outcome::missing;
    std::size_t bytes = 0;  // bytes read into the buffer (also when damaged)
    std::string report;     // for standard error: the file, and what is wrong with it
};

// Reads up to dest.size() bytes of `file_name`, found in the search path, into `dest` (a shorter
// file fills the start) and checks them with `check`. No message, no wait: the loader and the check
// of every file (--check-assets) both read through this.
FileRead read_asset(const Assets& assets, std::string_view file_name, std::span<uint8_t> dest,
                    const FileCheck& check = {});

// Reads up to dest.size() bytes of the file into `dest`; a shorter file fills the start. A file that
// cannot be opened or read, or whose bytes fail `check`, brings up the "File Not Found" screen (both
// pages black, game palette, the message, a wait, fade to black) and is tried again, three times in
// all; each such file is named once on standard error with the reason and counted (missing_files,
// damaged_files). After three failures the program goes on: `dest` keeps what it held when the file
// could not be read, and holds the damaged bytes when it could. Returns the number of bytes read
// (0 after three failures to read).
std::size_t loadfile(Gfx& g, std::string_view file_name, std::span<uint8_t> dest, const FileCheck& check = {});

// The check of a file loaded into a resident sheet: it fills the buffer with frames of `rows` rows
// (the sheet's own frame height when 0).
template <std::size_t N>
FileCheck sheet_check(const SheetBuffer<N>& sheet, int rows = 0)
{
    const int h = rows > 0 ? rows : sheet.frame_height;
    const int frames = static_cast<int>(N / (10u * static_cast<unsigned>(h)));
    const char* unit = sheet.unit;
    return [frames, h, unit](std::span<const uint8_t> bytes) { return sheet_problem(bytes, frames, h, unit); };
}

// Loads a sheet file into a resident buffer; its size becomes the bytes read (unchanged after a failure).
// `rows`: the frame height the file is drawn with, when it is not the buffer's own.
template <std::size_t N>
void load_sheet(Gfx& g, SheetBuffer<N>& sheet, std::string_view file_name, int rows = 0)
{
    std::size_t n = loadfile(g, file_name, sheet.data, sheet_check(sheet, rows));
    if (n > 0) sheet.size = n;
}

// The ten resident files, in the start-up order: "fontw8s.ega", "fontb8s.ega", "usapane2.ega",
// "landusa.ega", "dots.ega", "line.ega", "font22.ega", "fontw12.ega", "fontb12.ega", "panel32.ega".
// `f(sheet, file_name)` is called for each.
template <typename F>
void for_each_resident_sheet(Assets& a, F&& f)
{
    f(a.fontw8_ega, "fontw8s.ega");
    f(a.fontb8_ega, "fontb8s.ega");
    f(a.vlxpanel_ega, "usapane2.ega");
    f(a.landmark_ega, "landusa.ega");
    f(a.dots_ega, "dots.ega");
    f(a.line_ega, "line.ega");
    f(a.font22_ega, "font22.ega");
    f(a.fontw12_ega, "fontw12.ega");
    f(a.fontb12_ega, "fontb12.ega");
    f(a.panel32_ega, "panel32.ega");
}
void load_resident_sheets(Gfx& g);

// The check of a scene's sheet: it holds every frame scene `animation` draws (scenes.h).
FileCheck scene_sheet_check(int16_t animation);
// Loads the sheet of scene `animation` into grass_raw from byte 0 (over the picture); returns its size.
std::size_t load_grass_sheet(Gfx& g, std::string_view file_name, int16_t animation);
// The sheet last loaded into grass_raw (only the bytes its file filled).
std::span<const uint8_t> grass_sheet(const Assets& a);

// Decodes squ_data[squ_start, kSquEnd) into grass_raw[0, 32000). Packets: b 0-127 copies the next b
// bytes, b 128-255 repeats the next byte b - 127 times; decoding stops once 32000 bytes are out. Input
// that ends early leaves the rest of the picture colour 0.
void unsquash(Assets& a);
// The bytes of the picture that `squ` decodes to by the same rules (at most 32000).
std::size_t squ_decoded_size(std::span<const uint8_t> squ);

// Reads a ".squ" file so that it ends at kSquEnd (squ_start = kSquEnd - its size) and decodes it.
// A file that could not be read gives a black picture.
void load_squ(Gfx& g, std::string_view file_name);

// The picture loaders (shown with the palette in brackets). Each reads its file with load_squ;
// picture_files() lists their files, so that every one can be checked.
void load_worldmap(Gfx& g);    // "worldma2.squ" (game)
void load_repair(Gfx& g);      // "repair.squ" (repair)
void load_skyline(Gfx& g);     // "skyline.squ" (skyline)
void load_wages(Gfx& g);       // "wages.squ" (wages)
void load_advert(Gfx& g);      // "advert.squ" (ad)
void load_board(Gfx& g);       // "board.squ" (ad)
void load_passwait(Gfx& g);    // "passwait.squ" (passwait)
void load_jungle(Gfx& g);      // "jungle.squ" (jungle)
void load_hangar(Gfx& g);      // "hangar.squ" (hangar)
void load_runway(Gfx& g);      // "runway.squ" (runway)
void load_blankpaper(Gfx& g);  // "blankpap.squ" (paper)
void load_bank(Gfx& g);        // "bank.squ" (bank)
void load_graph(Gfx& g);       // "graph.squ" (game, already on)
void load_cargooff(Gfx& g);    // "cargoff2.squ" (cargooff)
void load_oilwell(Gfx& g);     // "oilwell.squ" (oilwell)
void load_refit(Gfx& g);       // "refit.squ" (game)
// The picture of aircraft type `num` (plane palette); a number outside 1-21 loads "dc3.squ".
void load_plane(Gfx& g, int num);

// One file the game reads and how its loader reads it: the most it reads and what it needs of the
// bytes. Each part of the game that reads files lists its own, from the tables its loaders use, so
// that the check of every file (--check-assets) reads each as the game would.
struct AssetUse {
    std::string file;
    std::size_t buffer = 0;
    FileCheck check;
};
// The files of the loaders above: the resident sheets, the pictures and the aircraft pictures.
void add_gfx_files(std::vector<AssetUse>& uses);
// Called by the game clock; the high-resolution map it once loaded does not exist, so it does nothing.
void load_himap(Gfx& g);

}  // namespace vx
