#include "screens/save_load.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

#include "core/new_game.h"
#include "gfx/ed.h"
#include "kit/help.h"
#include "kit/main_view.h"
#include "world/tables.h"
#include "save/savegame.h"
#include "kit/input_wait.h"
#include "kit/shell.h"
#include "kit/toolkit.h"

namespace vx {

namespace {

constexpr const char* kAskSave = "Do you wish to SAVE a game?/ /   Yes or No....";
constexpr const char* kAskLoad = "Do you wish to LOAD a game?/ /   Yes or No....";
constexpr int kOpenAttempts = 3;
constexpr int32_t kSuccessFrames = 120;
// "Save Successful" stays until a key or click, or about five seconds.
constexpr int32_t kSaveSuccessFrames = 350;

// What a slot holds, in a box under the question.
constexpr int16_t kSlotBoxY = 136, kSlotTextX = 98, kSlotTitleY = 142, kSlotRowY = 152, kSlotRowStep = 7;
constexpr const char* kCompanyNames[kAirlines] = {"Velantrix", "Trans-Global", "International", "Great Times"};
constexpr const char* kPlayerTypeNames[3] = {"Off", "Human", "Comp."};

constexpr HelpLine kQuestionHelpLines[] = {
    {"y", "Yes: goes ahead", "y"},
    {"click Yes", "The same"},
    {"any key", "No: leaves the slot as it is", kAnyOtherKey},
};
constexpr HelpTable kSaveHelp{"Save a game", kQuestionHelpLines};
constexpr HelpTable kLoadHelp{"Load a game", kQuestionHelpLines};
constexpr HelpLine kDiskFailedLines[] = {{"any key", "Closes it (a click too)", kAnyOtherKey}};
constexpr HelpTable kDiskFailedHelp{"Disk operation failed", kDiskFailedLines};

const char* player_type_name(int16_t type) { return type >= 0 && type < 3 ? kPlayerTypeNames[type] : "?"; }

// The slot's file read into a world of its own (the running game is not touched): its date and, for
// each airline, its name, who plays it and its bank; "empty" when there is no file, "unreadable" when
// the file cannot be loaded.
void draw_slot_contents(Shell& s, const char* file_name)
{
    const std::string path = save_path(s, file_name);
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    const auto copy = std::make_unique<World>();
    init_world(*copy);
    const bool readable = exists && loadgame(*copy, path).ok();
    draw_box(s, 90, kSlotBoxY, 240, readable ? 2 : 0, kMessageTiles);
    if (!exists) {
        const std::string line = std::string(file_name) + ": empty";
        text_printer(s, line.c_str(), kSlotTextX, kSlotTitleY, 0);
        return;
    }
    if (!readable) {
        const std::string line = std::string(file_name) + ": cannot be read";
        text_printer(s, line.c_str(), kSlotTextX, kSlotTitleY, 0);
        return;
    }
    const std::string title = std::string(file_name) + " holds:";
    text_printer(s, title.c_str(), kSlotTextX, kSlotTitleY, 0);
    prt_month(s, copy->month, 212, kSlotTitleY);
    num_printer(s, copy->year, 232, kSlotTitleY);
    for (int a = 0; a < kAirlines; ++a) {
        const int16_t y = static_cast<int16_t>(kSlotRowY + kSlotRowStep * a);
        char bank[24];
        format_comma(copy->bank[static_cast<std::size_t>(a)], bank, sizeof bank);
        char line[80];
        std::snprintf(line, sizeof line, "%-13s %-5s $%s", kCompanyNames[a],
                      player_type_name(copy->player_type[static_cast<std::size_t>(a)]), bank);
        text_printer(s, line, kSlotTextX, y, 0);
    }
}

// The question with the file name under it; true for "y" or a click on "Yes".
bool confirm(Shell& s, const char* question, const char* file_name)
{
    copy_phy_to_log(s.ed);
    // One row taller than a question box, so that the file name stands clear below "Yes or No....".
    draw_box(s, 90, 80, 240, 2, kMessageTiles);
    text_printer(s, question, 110, 90, 0);
    text_printer(s, file_name, 110, 118, 0);
    draw_slot_contents(s, file_name);
    toggle_getkey(s, 0);
    if (s.ed.mouse_on == 1 && s.mouse_clicked == 1 && mousehit(s, kYesX0, kYesY0, kYesX1, kYesY1)) return true;
    return s.ed.last_key == 'y';
}

// A cleared screen with the failure, until a key or click.
void disk_failed(Shell& s)
{
    HelpScope help(s, kDiskFailedHelp);
    cls(s.ed);
    text_printer(s, kMsgDiskFailed, 100, 96, 0);
    toggle_getkey(s, 0);
}

// Both dialogs test this before they index kSaveFileNames, so a slot outside 0 to 2 ends them with
// nothing drawn.
bool valid_slot(int slot) { return slot >= 0 && slot < 3; }

}  // namespace

void save_game_dialog(Shell& s, int slot)
{
    if (!valid_slot(slot)) return;
    const char* file_name = kSaveFileNames[slot];
    HelpScope help(s, kSaveHelp);
    if (!confirm(s, kAskSave, file_name)) return;
    for (int attempt = 1; attempt <= kOpenAttempts; ++attempt) {
        const DiskResult result = savegame(s.w, save_path(s, file_name));
        if (result.ok()) {
            timed_message(s, kMsgSaveSuccessful, kSaveSuccessFrames);
            return;
        }
        disk_failed(s);
        if (result.fault != DiskFault::open) return;
    }
}

void load_game_dialog(Shell& s, int slot)
{
    if (!valid_slot(slot)) return;
    const char* file_name = kSaveFileNames[slot];
    HelpScope help(s, kLoadHelp);
    if (!confirm(s, kAskLoad, file_name)) return;
    const DiskResult result = loadgame(s.w, save_path(s, file_name));
    if (!result.ok()) {
        disk_failed(s);
        return;
    }
    s.notices.clear();  // the log is of the game now running
    s.paused = false;
    timed_message(s, kMsgLoadSuccessful, kSuccessFrames);
}

}  // namespace vx
