#include "screens/save_load.h"

#include "gfx/ed.h"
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

// The question with the file name under it; true for "y" or a click on "Yes".
bool confirm(Shell& s, const char* question, const char* file_name)
{
    copy_phy_to_log(s.ed);
    // One row taller than a question box, so that the file name stands clear below "Yes or No....".
    draw_box(s, 90, 80, 240, 2, kMessageTiles);
    text_printer(s, question, 110, 90, 0);
    text_printer(s, file_name, 110, 118, 0);
    toggle_getkey(s, 0);
    if (s.ed.mouse_on == 1 && s.mouse_clicked == 1 && mousehit(s, kYesX0, kYesY0, kYesX1, kYesY1)) return true;
    return s.ed.last_key == 'y';
}

// A cleared screen with the failure, until a key or click.
void disk_failed(Shell& s)
{
    cls(s.ed);
    text_printer(s, kMsgDiskFailed, 100, 96, 0);
    toggle_getkey(s, 0);
}

bool valid_slot(int slot) { return slot >= 0 && slot < 3; }

}  // namespace

void save_game_dialog(Shell& s, int slot)
{
    if (!valid_slot(slot)) return;
    const char* file_name = kSaveFileNames[slot];
    if (!confirm(s, kAskSave, file_name)) return;
    for (int attempt = 1; attempt <= kOpenAttempts; ++attempt) {
        const DiskResult result = savegame(s.w, save_path(s, file_name));
        if (result.ok()) {
            timed_message(s, kMsgSaveSuccessful, kSuccessFrames);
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
    if (!confirm(s, kAskLoad, file_name)) return;
    const DiskResult result = loadgame(s.w, save_path(s, file_name));
    if (!result.ok()) {
        disk_failed(s);
        return;
    }
    timed_message(s, kMsgLoadSuccessful, kSuccessFrames);
}

}  // namespace vx
