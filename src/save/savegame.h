#pragma once
// Saving and loading a game in a file. The confirmation box and the message
// boxes are the screens' part; these do the disk work and say which message
// the screen shows.
#include <string>

#include "world/world.h"
#include "save/save_image.h"

namespace vx {

constexpr const char* kSaveFileNames[3] = {"GAMEA.VLX", "GAMEB.VLX", "GAMEC.VLX"};

constexpr const char* kMsgSaveSuccessful = "Save Successful";
constexpr const char* kMsgLoadSuccessful = "Load Successful";
constexpr const char* kMsgDiskFailed = "Disk Operation Failed";

// Which step went wrong. A screen may try again after a failed open (the game
// retries a save's open up to three times); after any other failure it gives up.
enum class DiskFault {
    none,
    open,     // the file (or the save's temporary file) could not be opened
    write,    // writing, flushing or putting the new file in place failed
    read,     // reading the file failed
    refused,  // the file is too short or holds values the game cannot use
};

struct DiskResult {
    DiskFault fault = DiskFault::none;
    const char* message = nullptr;  // the text the screen shows
    std::string reason;             // what went wrong, for tools; empty on success

    bool ok() const { return fault == DiskFault::none; }
};

// Writes the world's image to `file_name`. The image goes to a temporary file
// in the same directory that is renamed over the old file only once it is
// complete on disk, so a failed or interrupted save leaves the previous save
// whole, and a saved file always has exactly 55,043 bytes.
DiskResult savegame(const World& w, const std::string& file_name);

// Reads the first 55,043 bytes of `file_name` and loads them as
// load_save_image does: a missing, unreadable, short or unsound file changes
// nothing.
DiskResult loadgame(World& w, const std::string& file_name);

// The file half of savegame: puts an image on disk the same safe way.
DiskResult write_save_file(const SaveImage& image, const std::string& file_name);

}  // namespace vx
