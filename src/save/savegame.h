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
    open,     // the file (or the save's temporary file) could not be opened, or is no regular file
    write,    // writing, flushing or putting the new file in place failed
    read,     // reading the file failed
    refused,  // a load: the file is too short or holds values the game cannot use;
              // a save: the path is no regular file, is read-only, or a link loop
};

struct DiskResult {
    DiskFault fault = DiskFault::none;
    const char* message = nullptr;  // the text the screen shows
    std::string reason;             // what went wrong, for tools; empty on success

    bool ok() const { return fault == DiskFault::none; }
};

// Writes the world's image to `file_name`. The image goes to a temporary file
// of its own in the same directory (created exclusively, so two saves at the
// same moment never share one), is synced, and is renamed over the old file
// only once it is complete on disk; then the directory is synced. A failed or
// interrupted save leaves the previous save whole, and a saved file always has
// exactly 55,043 bytes. A symbolic link is followed and the file it names is
// replaced; a path that is no regular file, or a read-only file, is refused and
// left alone; a replaced file keeps its permissions.
DiskResult savegame(const World& w, const std::string& file_name);

// Reads the first 55,043 bytes of `file_name` and loads them as
// load_save_image does: a missing, unreadable, short or unsound file changes
// nothing. Only a regular file is read, and the open never waits (a pipe at
// the path is refused at once).
DiskResult loadgame(World& w, const std::string& file_name);

// Whether a save to `file_name` can be made: ok, or the failure a save would
// meet before writing anything (a refused path, a directory that does not exist).
DiskResult check_save_path(const std::string& file_name);

// The file half of savegame: puts an image on disk the same safe way.
DiskResult write_save_file(const SaveImage& image, const std::string& file_name);

}  // namespace vx
