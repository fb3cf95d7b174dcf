// The page's import button: a .VLX file the player picked is checked exactly as the game's load
// checks a saved game, in a scratch world, and only a sound file is put into the slot, by the same
// write-then-rename as a save. The running game is never touched.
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

}  // namespace

// Empty when `source` was put into `slot_file`; otherwise the game's failure message and why.
extern "C" EMSCRIPTEN_KEEPALIVE const char* vx_import_save(const char* source, const char* slot_file)
{
    g_answer.clear();
    std::ifstream in(source, std::ios::binary);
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
    const vx::DiskResult loaded = vx::loadgame(*scratch, source);
    if (!loaded.ok()) {
        g_answer = std::string(loaded.message ? loaded.message : vx::kMsgDiskFailed) + ": " + loaded.reason;
        return g_answer.c_str();
    }
    vx::SaveImage image{};
    std::copy(bytes.begin(), bytes.end(), image.begin());
    const vx::DiskResult written = vx::write_save_file(image, slot_file);
    if (!written.ok())
        g_answer = std::string(written.message ? written.message : vx::kMsgDiskFailed) + ": " + written.reason;
    return g_answer.c_str();
}
