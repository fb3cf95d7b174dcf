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

// The screen that a missing or unreadable file brings up, printed in the small white font.
inline constexpr const char* kFileNotFoundText = "File Not Found - Press ENTER to continue";
constexpr int kFileNotFoundX = 60;
constexpr int kFileNotFoundY = 90;

// A resident sprite sheet: a fixed buffer, the bytes the file filled, and the frame height its users draw it with.
template <std::size_t Capacity>
struct SheetBuffer {
    explicit SheetBuffer(int height) : frame_height(height) {}
    std::array<uint8_t, Capacity> data{};
    std::size_t size = 0;  // bytes loaded
    int frame_height;
    // The whole buffer, as the sprite request and the pointer take it. A view taken before the file is
    // loaded sees its bytes once it is; frames the file did not fill hold whatever the buffer held.
    std::span<const uint8_t> bytes() const { return data; }
    // Only the bytes the file filled.
    std::span<const uint8_t> loaded() const { return {data.data(), size}; }
    int frames() const { return static_cast<int>(size / (10u * static_cast<unsigned>(frame_height))); }
};

struct Assets {
    // ---- resident sheets (loaded at start by load_resident_sheets) ----
    SheetBuffer<7280> fontw8_ega{8};     // "fontw8s.ega": small font, white, characters 32-122
    SheetBuffer<7280> fontb8_ega{8};     // "fontb8s.ega": small font, black
    SheetBuffer<12980> font22_ega{22};   // "font22.ega": large font, characters 32-90
    SheetBuffer<14560> fontw12_ega{16};  // "fontw12.ega": medium font, white
    SheetBuffer<14560> fontb12_ega{16};  // "fontb12.ega": medium font, black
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
    // Prints kFileNotFoundText at (kFileNotFoundX, kFileNotFoundY) on the logical page and waits for a
    // key or click with the simulation stopped. Filled by the user interface; when empty, loadfile only
    // waits for a key or click.
    std::function<void(Gfx&, const std::string& file_name)> file_not_found;
};

// The default search path: the current directory, the executable's directory, the data directory.
std::vector<std::string> default_search_dirs();

// The path under which `file_name` is found in the search path; empty when it is nowhere.
std::string find_asset(const Assets& assets, std::string_view file_name);

// Reads up to dest.size() bytes of the file into `dest`; a shorter file fills the start. A file that
// cannot be opened or read brings up the "File Not Found" screen (both pages black, game palette, the
// message, a wait, fade to black) and is tried again, three times in all; then `dest` keeps what it
// held and the program goes on. Returns the number of bytes read (0 after three failures).
std::size_t loadfile(Gfx& g, std::string_view file_name, std::span<uint8_t> dest);

// Loads a sheet file into a resident buffer; its size becomes the bytes read (unchanged after a failure).
template <std::size_t N>
void load_sheet(Gfx& g, SheetBuffer<N>& sheet, std::string_view file_name)
{
    std::size_t n = loadfile(g, file_name, sheet.data);
    if (n > 0) sheet.size = n;
}

// The ten resident files, in the start-up order: "fontw8s.ega", "fontb8s.ega", "usapane2.ega",
// "landusa.ega", "dots.ega", "line.ega", "font22.ega", "fontw12.ega", "fontb12.ega", "panel32.ega".
void load_resident_sheets(Gfx& g);

// Loads a scene's sprite sheet into grass_raw from byte 0 (over the picture); returns its size.
std::size_t load_grass_sheet(Gfx& g, std::string_view file_name);
// The sheet last loaded into grass_raw (only the bytes its file filled).
std::span<const uint8_t> grass_sheet(const Assets& a);

// Decodes squ_data[squ_start, kSquEnd) into grass_raw[0, 32000). Packets: b 0-127 copies the next b
// bytes, b 128-255 repeats the next byte b - 127 times; decoding stops once 32000 bytes are out. Input
// that ends early leaves the rest of the picture colour 0.
void unsquash(Assets& a);

// Reads a ".squ" file so that it ends at kSquEnd (squ_start = kSquEnd - its size) and decodes it.
// A file that could not be read gives a black picture.
void load_squ(Gfx& g, std::string_view file_name);

// The picture loaders (shown with the palette in brackets).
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
// Called by the game clock; the high-resolution map it once loaded does not exist, so it does nothing.
void load_himap(Gfx& g);

}  // namespace vx
