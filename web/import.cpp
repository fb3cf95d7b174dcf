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
#include "ui/autosave.h"

namespace {

std::string g_answer;

// Where the page leaves the picked file, and the saves directory the page mounts.
constexpr const char* kImportFile = "/tmp/import.vlx";
constexpr const char* kSaveDir = "/saves/";

}  // namespace

// Puts the file the page left in /tmp/import.vlx into slot `slot` (0-2: GAMEA.VLX to GAMEC.VLX,
// 3: AUTOSAVE.VLX). Returns an empty text when it did, otherwise the game's failure message and why.
// (The page calls it while the game waits for a frame, so it takes no strings from the page.)
extern "C" EMSCRIPTEN_KEEPALIVE const char* vx_import_save(int slot)
{
    const char* source = kImportFile;
    if (slot < 0 || slot > 3) {
        g_answer = std::string(vx::kMsgDiskFailed) + ": no such slot";
        return g_answer.c_str();
    }
    const std::string slot_file = std::string(kSaveDir) + (slot < 3 ? vx::kSaveFileNames[slot] : vx::kAutosaveName);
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
