#pragma once
// Runs the game's screens on the headless platform: the whole program from a
// script, or one screen called directly with the display prepared as at start.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <unistd.h>

#include "gfx/assets.h"
#include "gfx/ed.h"
#include "gfx/palettes.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/script.h"
#include "kit/input_wait.h"
#include "ui/program.h"
#include "ui/game_shell.h"

namespace vx::test {

// What takes a started game through the introduction to the map: the first key
// ends the splash, Enter on the title picture goes to the last page, the third
// key ends that page.
inline const std::string kPastIntro = "enter\nenter\nenter\n";

struct Harness {
    HeadlessPlatform platform;
    std::unique_ptr<Shell> shell;
    Shell& s;
    World& w;
    Ed& ed;
    std::optional<Frame> before_end;

    Harness() : shell(make_shell(&platform)), s(*shell), w(shell->w), ed(shell->ed)
    {
        s.assets.search_dirs = {VELANTRIX_ASSETS};
        s.seed = 7;
    }

    void script(std::string_view text)
    {
        ScriptParse parsed = parse_script(text);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        platform.set_script(std::move(parsed.lines), std::filesystem::temp_directory_path().string());
    }

    // The whole program, title first, with this input. Afterwards shown() is the screen
    // as it was when the program ended, before its closing blank screen.
    int play(std::string_view text)
    {
        script(text);
        platform.set_history_limit(2);
        const int status = game_main(s);
        const auto& frames = platform.history();
        if (frames.size() == 2) before_end = frames.front();
        return status;
    }

    // The display and the resident files as the program start leaves them, and the map decoded.
    void prepare()
    {
        ed.mouse_on = 1;
        ed.display_mouse = 1;
        init_screen(ed);
        init_mouse_from_c(s);
        ed.palette_src = &game_palette;
        set_vga_palette(ed);
        load_resident_sheets(*s.gfx);
        load_worldmap(*s.gfx);
    }

    // Calls `f` with input from `text`; false when the window closed (the script ran out) first.
    template <typename F>
    bool run(std::string_view text, F f)
    {
        script(text);
        try {
            f();
            return true;
        } catch (const QuitRequest&) {
            return false;
        }
    }

    uint8_t shown(int x, int y) const
    {
        const Frame& f = before_end ? *before_end : platform.last_frame();
        return f.pixels[static_cast<size_t>(y * 320 + x)];
    }
    uint8_t logical(int x, int y) const { return get_pixel(ed, ed.CurrentPageOffset, x, y); }
};

// Pixel (col, row) of frame `frame` of a sheet of `height`-row frames: its colour, or nullopt where it is transparent.
inline std::optional<uint8_t> sheet_pixel(std::span<const uint8_t> sheet, int height, int frame, int col, int row)
{
    const size_t base = static_cast<size_t>(frame) * 10u * static_cast<size_t>(height);
    const size_t plane = 2u * static_cast<size_t>(height);
    const size_t byte = base + static_cast<size_t>(row) * 2u + static_cast<size_t>(col / 8);
    const int bit = 7 - col % 8;
    if (byte + 4 * plane >= sheet.size()) return std::nullopt;
    if ((sheet[byte] >> bit) & 1) return std::nullopt;
    uint8_t c = 0;
    for (int p = 0; p < 4; ++p) c |= static_cast<uint8_t>(((sheet[byte + plane * (p + 1)] >> bit) & 1) << p);
    return c;
}

// A sheet in which every frame is opaque: `opaque(frame, col, row)` says where, `colour(frame)` in what colour.
template <size_t N, typename Where, typename Colour>
void synthetic_sheet(SheetBuffer<N>& sheet, Where opaque, Colour colour)
{
    const int h = sheet.frame_height;
    const int frames = static_cast<int>(N / (10u * static_cast<unsigned>(h)));
    sheet.data.fill(0);
    for (int f = 0; f < frames; ++f) {
        const size_t base = static_cast<size_t>(f) * 10u * static_cast<size_t>(h);
        const size_t plane = 2u * static_cast<size_t>(h);
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < 16; ++col) {
                const size_t byte = base + static_cast<size_t>(row) * 2u + static_cast<size_t>(col / 8);
                const uint8_t bit = static_cast<uint8_t>(0x80 >> (col % 8));
                if (!opaque(f, col, row)) {
                    sheet.data[byte] |= bit;
                    continue;
                }
                const int c = colour(f);
                for (int p = 0; p < 4; ++p)
                    if ((c >> p) & 1) sheet.data[byte + plane * static_cast<size_t>(p + 1)] |= bit;
            }
    }
    sheet.size = N;
}

// Frames that are one opaque pixel at their centre (column 8, row h / 2), so a drawn frame
// marks exactly the point it was drawn at, in colour 1 + frame % 15.
template <size_t N>
void dot_sheet(SheetBuffer<N>& sheet)
{
    const int h = sheet.frame_height;
    synthetic_sheet(sheet, [h](int, int col, int row) { return col == 8 && row == h / 2; },
                    [](int f) { return 1 + f % 15; });
}

// Frames that are solid 16 x h blocks in colour 1 + frame % 15.
template <size_t N>
void solid_sheet(SheetBuffer<N>& sheet)
{
    synthetic_sheet(sheet, [](int, int, int) { return true; }, [](int f) { return 1 + f % 15; });
}

// Runs the test in a fresh directory of its own, for the saved-game files.
struct InTempDir {
    std::filesystem::path old = std::filesystem::current_path();
    std::filesystem::path dir;
    InTempDir()
    {
        dir = std::filesystem::temp_directory_path() /
              ("vx_ui_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::current_path(dir);
    }
    ~InTempDir()
    {
        std::filesystem::current_path(old);
        std::filesystem::remove_all(dir);
    }
};

}  // namespace vx::test
