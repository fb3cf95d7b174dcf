// --record: what the player did, written as a headless script, plays back the same game.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "platform/headless/headless_platform.h"
#include "platform/headless/script.h"
#include "platform/keys.h"
#include "platform/recording_platform.h"
#include "save/save_image.h"
#include "ui/game_shell.h"
#include "ui/program.h"

namespace vx::test {
namespace {

struct Played {
    Frame last;
    SaveImage image{};
    uint32_t rng = 0;
    uint64_t presents = 0;
    std::string recorded;
};

// The whole program with `script` as its input; with `record`, what it did is written down too.
Played play(const std::string& script, bool record)
{
    Played out;
    HeadlessPlatform platform;
    ScriptParse parsed = parse_script(script);
    EXPECT_TRUE(parsed.ok()) << parsed.error;
    platform.set_script(std::move(parsed.lines), ::testing::TempDir());
    std::FILE* file = record ? std::tmpfile() : nullptr;
    std::unique_ptr<RecordingPlatform> recorder;
    if (record) recorder = std::make_unique<RecordingPlatform>(platform, file, "# recorded\n");
    Platform& used = record ? static_cast<Platform&>(*recorder) : platform;
    {
        auto shell = make_shell(&used);
        shell->assets.search_dirs = {VELANTRIX_ASSETS};
        shell->seed = 11;
        shell->year_closed = nullptr;
        game_main(*shell);
        write_save_image(shell->w, out.image);
        out.rng = shell->w.rng.state;
    }
    out.last = platform.last_frame();
    out.presents = platform.presents();
    if (record) {
        EXPECT_TRUE(recorder->ok());
        recorder.reset();
        std::fflush(file);
        std::rewind(file);
        char buffer[4096];
        std::size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) out.recorded.append(buffer, n);
        std::fclose(file);
    }
    return out;
}

void expect_same_game(const Played& a, const Played& b)
{
    EXPECT_EQ(a.image, b.image) << "the saved game differs";
    EXPECT_EQ(a.rng, b.rng);
    EXPECT_EQ(a.last.pixels, b.last.pixels) << "the last frame differs";
    EXPECT_EQ(a.presents, b.presents) << "a different number of frames was shown";
}

TEST(Record, TheRecordedScriptPlaysTheSameGame)
{
    // The clock runs at Turbo (ticks without frames between), menus and dialogs open while it
    // runs, the pointer moves and clicks (on the menu bar and the airline logo).
    const std::string script =
        "key 3\nenter\nenter\nenter\nkey g\nkey t\nkey space\n"
        "wait 37\nkey r\nkey n\nkey n\nkey a\nkey y\nkey space\n"
        "move 120 80\nwait 5\nmove 121 81\nwait 3001\n"
        "click 20 10\nkey space\nwait 7\nclick 40 195\nwait 1\nkey 1\n"
        "key p\nkey l\nkey space\nwait 123\nkey f\nkey b\nkey space\nwait 999\n"
        "key r\nkey a\nkey m\nkey 1\nkey o\nkey 2\nkey n\nkey o\nkey o\nkey a\n"
        "key 1\nkey 5\nkey 0\nenter\nkey 9\nkey 0\nkey o\nkey space\nwait 4000\n";
    const Played original = play(script, true);
    ASSERT_NE(original.recorded.find("wait"), std::string::npos);
    ASSERT_NE(original.recorded.find("click 20 10"), std::string::npos);
    ASSERT_NE(original.recorded.find("quit"), std::string::npos);
    const Played replayed = play(original.recorded, false);
    expect_same_game(original, replayed);
    // Not a game that any script plays alike: without the waits it is another game.
    std::string no_waits;
    for (std::size_t pos = 0; pos < original.recorded.size();) {
        const std::size_t end = original.recorded.find('\n', pos);
        const std::string line = original.recorded.substr(pos, end - pos);
        if (line.rfind("wait", 0) != 0) no_waits += line + "\n";
        pos = end == std::string::npos ? original.recorded.size() : end + 1;
    }
    const Played other = play(no_waits, false);
    EXPECT_NE(original.image, other.image);
}

TEST(Record, KeysWithoutANameAreWrittenByTheirCodes)
{
    EXPECT_EQ(RecordingPlatform::key_line(key_for_char('a')), "key a");
    EXPECT_EQ(RecordingPlatform::key_line(key_for_char(' ')), "key space");
    EXPECT_EQ(RecordingPlatform::key_line(*named_key("enter")), "enter");
    EXPECT_EQ(RecordingPlatform::key_line(*named_key("pause")), "pause");
    EXPECT_EQ(RecordingPlatform::key_line(KeyPress{0x10, 0x19}), "press 16 25");
    // Every line written reads back as the same key.
    for (const KeyPress k : {key_for_char('?'), key_for_char('#'), *named_key("f1"), KeyPress{9, scan::tab},
                             KeyPress{0x10, 0x19}, *named_key("delete")}) {
        ScriptLine line;
        bool has = false;
        std::string error;
        ASSERT_TRUE(parse_script_line(RecordingPlatform::key_line(k), 1, line, has, error)) << error;
        ASSERT_TRUE(has);
        EXPECT_EQ(line.key.character, k.character);
        EXPECT_EQ(line.key.scancode, k.scancode);
    }
}

}  // namespace
}  // namespace vx::test
