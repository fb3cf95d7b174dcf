#pragma once
// Everything one run of the game program holds: the world, the display layer
// with its loaded files, and the state of the screens (the input wait's
// results and requests, the open menu, the option settings). The program's
// shell (ui/game_shell.h) adds the frontend that shows the rules' notices.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "world/world.h"
#include "gfx/gfx.h"
#include "gfx/scenes.h"
#include "music/music.h"

namespace vx {

struct HelpTable;

// One notice or message of the game as the log keeps it: the month and year it came, and its lines.
struct LoggedNotice {
    int16_t month = 0;
    int16_t year = 0;
    std::array<char, 96> text{};  // lines separated by "/", as the printers take them
};

// The last notices of the running game, oldest first; kept beside the world, never saved.
struct NoticeLog {
    static constexpr int kCapacity = 50;
    std::array<LoggedNotice, kCapacity> entries{};
    int count = 0;  // entries held, at most kCapacity
    int next = 0;   // where the next one goes (the oldest once the log is full)
    void clear() { count = next = 0; }
    void add(int16_t month, int16_t year, const char* text);
    // The i-th entry, 0 the newest.
    const LoggedNotice& newest(int i) const;
};

struct Shell {
    explicit Shell(Platform* platform);
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;
    virtual ~Shell();

    World w;
    std::unique_ptr<Gfx> gfx;
    Ed& ed;
    Assets& assets;
    std::unique_ptr<Music> music;  // the tunes and the sound card

    // ---- the program and the input wait ----
    int16_t exit_to_dos = 0;    // 1 once "Exit Game" was confirmed
    uint8_t restart_vx = 0;     // 1 once "Restart" was confirmed
    int16_t mouse_clicked = 0;  // the last wait ended with a mouse button
    int32_t timeout = 0;        // a wait begun with this above 0 ends by itself after that many frames
    int16_t animation = 0;      // scene animation to run during the wait, 0 none
    SceneState scene;           // the scenes' timer, pose and moving object, kept from one scene to the next
    // A text editor is open, where Space types a space: Escape then reaches it as a key of its own
    // instead of as Space.
    bool typing_text = false;

    // ---- help, the pause and the notice log (none of it is part of the game) ----
    const HelpTable* help = nullptr;  // the help of the screen in front (kit/help.h)
    const HelpTable* waiting_help = nullptr;  // the help of the screen that last waited for input
    bool in_help = false;             // the help page is up: F1 and "?" close it like any key
    bool paused = false;              // the clock is held on the map until the pause key again
    NoticeLog notices;

    // ---- the main screen ----
    int16_t screenmode = 0;     // ScreenMode: the map, or the menu that is open
    std::array<char, 40> comma{};

    // ---- the toolkit ----
    std::array<char, 17> number{};  // what the number printers format into
    uint8_t black_white = 0;        // 1: logos in black and white (newspaper-style pages)

    // ---- options ----
    int16_t music_on = 0;
    std::array<uint8_t, 4> disk_type{};  // the first bytes of "version.vlx"

    // The generator seed of the run; without one the time of day seeds it.
    std::optional<uint32_t> seed;

    // ---- saved games ----
    std::string save_dir;   // where the save slots and the autosave are; empty: the current directory
    std::string load_file;  // a saved game the first game starts from (the title is then skipped)
    // Called by the input wait right after a tick that closed a year, with the
    // world in January of the new year; empty: nothing happens.
    std::function<void(Shell&)> year_closed;
};

// The path of a saved game's file in the save directory.
std::string save_path(const Shell& s, const char* file_name);

}  // namespace vx
