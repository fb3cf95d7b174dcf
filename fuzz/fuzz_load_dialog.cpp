// The game's own load from the game menu: a file as GAMEA.VLX in the save
// directory, the question answered "y", the checks, and what the game draws
// and plays after it (the main screen with its information bar, a few ticks).
// A load either takes the file or leaves the running game exactly as it was.
// An input whose first byte is even is the file itself; an odd one is a list
// of edits over a sound saved game (2-byte offset, length byte, bytes), so
// that most tries get past the size check with a few values damaged.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <vector>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "core/clock.h"
#include "core/new_game.h"
#include "world/rules_cache.h"
#include "gfx/assets.h"
#include "gfx/ed.h"
#include "kit/input_wait.h"
#include "kit/main_view.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/script.h"
#include "save/save_image.h"
#include "screens/save_load.h"
#include "ui/game_shell.h"

namespace {

using namespace vx;

struct Game {
    HeadlessPlatform platform;
    std::unique_ptr<GameShell> shell = make_shell(&platform);
    std::unique_ptr<World> fresh = std::make_unique<World>();
    std::unique_ptr<SaveImage> fresh_image = std::make_unique<SaveImage>();
    std::unique_ptr<SaveImage> after = std::make_unique<SaveImage>();
    std::string dir;
    std::vector<ScriptLine> answer;

    Game()
    {
        char pattern[] = "/tmp/vx-fuzz-load-XXXXXX";
        dir = ::mkdtemp(pattern) ? pattern : "/tmp";
        Shell& s = *shell;
        s.assets.search_dirs = {VELANTRIX_FUZZ_ASSETS};
        s.save_dir = dir;
        s.ed.mouse_on = 1;
        s.ed.display_mouse = 1;
        init_screen(s.ed);
        init_mouse_from_c(s);
        load_resident_sheets(*s.gfx);
        load_worldmap(*s.gfx);
        s.w.rng.seed(11);
        setup_game(s.w);
        *fresh = s.w;
        write_save_image(*fresh, *fresh_image);
        answer = parse_script("key y\nwait 2\nkey space\nwait 2\nkey space\n").lines;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static Game* g = new Game;
    Shell& s = *g->shell;
    std::vector<uint8_t> file(data, data + size);
    if (size > 0 && (data[0] & 1) != 0) {
        file.assign(g->fresh_image->begin(), g->fresh_image->end());
        std::size_t pos = 1;
        while (pos + 3 <= size) {
            const std::size_t offset = (data[pos] | (data[pos + 1] << 8)) % file.size();
            std::size_t n = data[pos + 2];
            pos += 3;
            n = std::min({n, size - pos, file.size() - offset});
            std::memcpy(file.data() + offset, data + pos, n);
            pos += n;
        }
    }
    const std::string path = g->dir + "/GAMEA.VLX";
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        if (!file.empty()) std::fwrite(file.data(), 1, file.size(), f);
        std::fclose(f);
    }
    s.w = *g->fresh;
    note_records_replaced(s.w);  // the shell's cache now describes other records
    g->platform.set_script(g->answer, g->dir);
    bool loaded = false;
    try {
        load_game_dialog(s, 0);
        write_save_image(s.w, *g->after);
        loaded = std::memcmp(g->after->data(), g->fresh_image->data(), kSaveImageSize) != 0;
        // What follows a load in the game: the main screen redrawn from the loaded records, then play.
        draw_mainscreen(s);
        draw_info(s);
        for (int tick = 0; tick < 4; ++tick) run_game(s.w);
    } catch (const QuitRequest&) {
    }
    // A file shorter than a saved game can never have been taken.
    if (loaded && file.size() < kSaveImageSize) __builtin_trap();
    return 0;
}
