// The page's import button: a .VLX file the player picked is checked exactly as the game's load
// checks a saved game, in a scratch world; the page puts only a sound file into the slot. The
// running game is never touched.
#include <emscripten.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/new_game.h"
#include "save/savegame.h"

namespace {

std::string g_answer;

// Where the page leaves the picked file.
constexpr const char* kImportFile = "/tmp/import.vlx";

}  // namespace

// Empty when the file the page left in /tmp/import.vlx is a saved game the game can load;
// otherwise the game's failure message and why. The page calls it while the game waits for a
// frame, so it must not wait itself: it only reads (writing the slot, which syncs the browser's
// storage and so waits, is the page's part).
extern "C" EMSCRIPTEN_KEEPALIVE const char* vx_check_import()
{
    g_answer.clear();
    std::ifstream in(kImportFile, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.eof() && in.fail()) {
        g_answer = std::string(vx::kMsgDiskFailed) + ": the file cannot be read";
        return g_answer.c_str();
    }
    // A saved game is exactly one image; the game's own files are never longer or shorter.
    if (bytes.size() != vx::kSaveImageSize) {
        g_answer = std::string(vx::kMsgDiskFailed) + ": the file holds " + std::to_string(bytes.size()) +
                   " bytes, a saved game " + std::to_string(vx::kSaveImageSize);
        return g_answer.c_str();
    }
    auto scratch = std::make_unique<vx::World>();
    vx::init_world(*scratch);
    const vx::DiskResult loaded = vx::loadgame(*scratch, kImportFile);
    if (!loaded.ok())
        g_answer = std::string(loaded.message ? loaded.message : vx::kMsgDiskFailed) + ": " + loaded.reason;
    return g_answer.c_str();
}
