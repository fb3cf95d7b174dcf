// Fuzzer bytes as the choices of a randomly played human airline (two months
// of a game beside the computer airlines): the script
// they make (see tools/playerscript) is played by the whole game on the
// headless platform twice, once with the rules' caches attached and once
// without, from empty save directories. Every saved game of the two plays and
// the last frame each showed must be the same byte for byte; the first
// difference stops the run.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "platform/headless/script.h"
#include "player_script.h"
#include "save/save_image.h"
#include "ui/autosave.h"
#include "ui/game_shell.h"
#include "ui/program.h"

namespace {

namespace fs = std::filesystem;

std::string make_dir(const char* pattern)
{
    std::string p = pattern;
    return ::mkdtemp(p.data()) ? p : std::string("/tmp");
}

// Every file of `dir`, by name; the directory is left empty.
std::map<std::string, std::vector<char>> take_files(const std::string& dir)
{
    std::map<std::string, std::vector<char>> files;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) {
        std::ifstream in(e.path(), std::ios::binary);
        files[e.path().filename().string()].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    return files;
}

// The files a play left, and the last frame it showed under the name "(the last frame)".
std::map<std::string, std::vector<char>> play(const std::string& script, const std::string& dir, bool caches)
{
    vx::ScriptParse parsed = vx::parse_script(script);
    if (!parsed.ok()) {
        std::fprintf(stderr, "the player script does not parse: %s\n", parsed.error.c_str());
        __builtin_trap();
    }
    vx::HeadlessPlatform platform;
    platform.set_script(std::move(parsed.lines), dir);
    auto shell = vx::make_shell(&platform);
    if (!caches) shell->w.cache = nullptr;  // the rules work from the records alone
    shell->assets.search_dirs = {VELANTRIX_FUZZ_ASSETS};
    shell->seed = 1;
    shell->save_dir = dir;
    shell->year_closed = vx::write_autosave;
    if (vx::game_main(*shell) != 0 || !platform.error().empty()) {
        std::fprintf(stderr, "the game did not end cleanly: %s\n", platform.error().c_str());
        __builtin_trap();
    }
    auto files = take_files(dir);
    const vx::Frame& last = platform.last_frame();
    std::vector<char>& frame = files["(the last frame)"];
    frame.assign(reinterpret_cast<const char*>(last.pixels.data()),
                 reinterpret_cast<const char*>(last.pixels.data()) + last.pixels.size());
    frame.insert(frame.end(), reinterpret_cast<const char*>(&last.palette),
                 reinterpret_cast<const char*>(&last.palette) + sizeof last.palette);
    return files;
}

// The input's bytes make the first choices; the choices after them are drawn
// from a seed made of the bytes, so that even a short input plays a few
// months of a game.
class FuzzChoices : public vx::ScriptChoices {
public:
    FuzzChoices(const uint8_t* data, std::size_t size) : bytes_(data, size), rest_(hash(data, size)) {}
    uint32_t below(uint32_t n) override { return bytes_.exhausted() ? rest_.below(n) : bytes_.below(n); }

private:
    static uint64_t hash(const uint8_t* data, std::size_t size)
    {
        uint64_t h = 1469598103934665603ull;  // FNV-1a
        for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 1099511628211ull;
        return h;
    }
    vx::ByteChoices bytes_;
    vx::SeededChoices rest_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static const std::string dir = make_dir("/tmp/vx-fuzz-players-XXXXXX");
    if (size > 600) return 0;
    FuzzChoices choices(data, size);
    vx::PlayerScriptOptions options;
    options.months = 2;
    options.max_wait_frames = 4000;
    // The screens are compared as the last frame each play showed: no PNG to write.
    options.shots = 0;
    options.final_shot = false;
    const std::string script = vx::player_script(choices, options);

    const auto cached = play(script, dir, true);
    const auto plain = play(script, dir, false);
    for (const auto& [name, bytes] : cached) {
        const auto other = plain.find(name);
        if (other == plain.end()) {
            std::fprintf(stderr, "%s was written with the caches only\n", name.c_str());
            __builtin_trap();
        }
        if (bytes == other->second) continue;
        std::size_t i = 0;
        while (i < bytes.size() && i < other->second.size() && bytes[i] == other->second[i]) ++i;
        const bool saved_game = name.size() > 4 && name.compare(name.size() - 4, 4, ".VLX") == 0;
        std::fprintf(stderr, "%s differs with and without the caches at byte %zu%s%s\nthe script:\n%s", name.c_str(),
                     i, saved_game ? ": " : "", saved_game ? vx::describe_image_offset(i).c_str() : "",
                     script.c_str());
        __builtin_trap();
    }
    if (plain.size() != cached.size()) {
        std::fprintf(stderr, "a file was written without the caches only\n");
        __builtin_trap();
    }
    return 0;
}
