// Any text as the input script of the headless game: the whole program (title,
// menus, dialogs, the clock) plays it on the headless platform and ends
// cleanly, whatever keys, clicks and waits it holds. Scripts that would only
// take long (more than a few thousand frames of waiting) are skipped.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/headless/headless_platform.h"
#include "platform/headless/script.h"
#include "ui/game_shell.h"
#include "ui/program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    static std::string dir = [] {
        char pattern[] = "/tmp/vx-fuzz-run-XXXXXX";
        return std::string(::mkdtemp(pattern) ? pattern : "/tmp");
    }();
    vx::ScriptParse parsed = vx::parse_script(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok() || parsed.lines.size() > 300) return 0;
    int64_t frames = 0;
    int shots = 0;
    for (const vx::ScriptLine& l : parsed.lines) {
        frames += l.frames;
        shots += l.op == vx::ScriptLine::Op::shot;
    }
    if (frames > 4000 || shots > 3) return 0;

    vx::HeadlessPlatform platform;
    platform.set_script(std::move(parsed.lines), dir);
    auto shell = vx::make_shell(&platform);
    shell->assets.search_dirs = {VELANTRIX_FUZZ_ASSETS};
    shell->seed = 1;
    shell->save_dir = dir;
    if (vx::game_main(*shell) != 0) __builtin_trap();
    if (!platform.error().empty() && platform.error().rfind("line ", 0) != 0) __builtin_trap();
    return 0;
}
