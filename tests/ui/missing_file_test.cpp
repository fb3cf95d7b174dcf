// A file of the game that is missing is named: on standard error with every
// place searched, and on the game's own prompt under its message, which is
// printed with the built-in copy of the small font when that font is missing.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "gfx/builtin_font.h"
#include "kit/toolkit.h"
#include "ui/harness.h"

namespace vx::test {
namespace {

constexpr uint8_t kWhite = 15;

// The rows of the prompt: the message line and the name line under it.
bool in_prompt(int y) { return y >= kFileNotFoundY - 4 && y < kFileNotFoundNameY + 4; }

// How many presented frames show the prompt as `expected` shows it (compared over the prompt's rows).
int frames_showing(const HeadlessPlatform& p, const std::array<uint8_t, kScreenPixels>& expected)
{
    int n = 0;
    for (const Frame& f : p.history()) {
        bool same = true;
        bool inked = false;
        for (int y = 0; y < kScreenHeight && same; ++y) {
            if (!in_prompt(y)) continue;
            for (int x = 40; x < kScreenWidth; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * kScreenWidth + x);
                same = same && f.pixels[i] == expected[i];
                inked = inked || f.pixels[i] == kWhite;
            }
        }
        n += same && inked;
    }
    return n;
}

TEST(MissingFile, WithoutTheSmallFontThePromptIsReadableAndNamesTheFile)
{
    Harness h;
    h.s.assets.search_dirs = {"/nonexistent-vx-a", "/nonexistent-vx-b"};
    h.platform.set_history_limit(200);
    ::testing::internal::CaptureStderr();
    // Three answers for the first file; the window closes at the second file's prompt.
    EXPECT_FALSE(h.run("wait 2\nenter\nwait 2\nenter\nwait 2\nenter\nwait 2\n", [&] {
        init_screen(h.ed);
        load_resident_sheets(*h.s.gfx);
    }));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot find \"fontw8s.ega\"; looked in: /nonexistent-vx-a, /nonexistent-vx-b"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("cannot find \"fontb8s.ega\""), std::string::npos) << err;
    EXPECT_EQ(h.s.assets.missing_files, 2);

    // The prompt as the built-in font draws it, on a black screen.
    auto reference = make_gfx(nullptr);
    init_screen(reference->ed);
    cls(reference->ed);
    print_builtin(reference->ed, kFileNotFoundText, kFileNotFoundX, kFileNotFoundY, kWhite);
    print_builtin(reference->ed, "fontw8s.ega", kFileNotFoundX, kFileNotFoundNameY, kWhite);
    std::array<uint8_t, kScreenPixels> expected{};
    page_to_indices(reference->ed, reference->ed.CurrentPageOffset, expected);
    EXPECT_GE(frames_showing(h.platform, expected), 3) << "shown for each of the three tries";
}

TEST(MissingFile, WithTheFontsThePromptNamesTheFileUnderTheMessage)
{
    Harness h;
    h.prepare();
    h.platform.set_history_limit(50);
    ::testing::internal::CaptureStderr();
    h.run("wait 2\nenter\nwait 2\nenter\nwait 2\nenter\nwait 2\n", [&] { load_squ(*h.s.gfx, "nosuch.squ"); });
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot find \"nosuch.squ\"; looked in: " VELANTRIX_ASSETS), std::string::npos) << err;

    // The message line as before, and the name under it in the same font.
    bool message = false, name = false;
    for (const Frame& f : h.platform.history()) {
        for (int x = kFileNotFoundX - 8; x < kFileNotFoundX + 60; ++x) {
            for (int y = kFileNotFoundY - 4; y < kFileNotFoundY + 4; ++y)
                message = message || f.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] == kWhite;
            for (int y = kFileNotFoundNameY - 4; y < kFileNotFoundNameY + 4; ++y)
                name = name || f.pixels[static_cast<std::size_t>(y * kScreenWidth + x)] == kWhite;
        }
    }
    EXPECT_TRUE(message);
    EXPECT_TRUE(name);
}

// A file that is there but damaged: the same prompt, the name followed by " is damaged", three tries,
// the reason on standard error, and the damaged picture used as it is.
TEST(MissingFile, ADamagedFileIsNamedOnThePromptAndWithItsReason)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("vx_damaged_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // ten runs of 128 bytes: 1280 of the picture's 32000
    std::vector<char> squ;
    for (int i = 0; i < 10; ++i) squ.insert(squ.end(), {static_cast<char>(255), 5});
    std::ofstream(dir / "worldma2.squ", std::ios::binary).write(squ.data(), static_cast<std::streamsize>(squ.size()));

    Harness h;
    h.prepare();
    h.s.assets.search_dirs = {dir.string(), VELANTRIX_ASSETS};
    h.platform.set_history_limit(50);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(h.run("wait 2\nenter\nwait 2\nenter\nwait 2\nenter\n", [&] { load_worldmap(*h.s.gfx); }));
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "velantrix: cannot use \"" + (dir / "worldma2.squ").string() +
                       "\": the picture decodes to 1280 of the 32000 bytes of a screen\n");
    EXPECT_EQ(h.s.assets.damaged_files, 1);
    EXPECT_EQ(h.s.assets.missing_files, 0);
    EXPECT_EQ(h.s.assets.grass_raw[1279], 5);
    EXPECT_EQ(h.s.assets.grass_raw[1280], 0) << "the rest of the picture is black";

    // The prompt as the small font prints it.
    Harness reference;
    reference.prepare();
    cls(reference.ed);
    text_printer(reference.s, kFileNotFoundText, kFileNotFoundX, kFileNotFoundY, 0);
    text_printer(reference.s, "worldma2.squ is damaged", kFileNotFoundX, kFileNotFoundNameY, 0);
    std::array<uint8_t, kScreenPixels> expected{};
    page_to_indices(reference.ed, reference.ed.CurrentPageOffset, expected);
    EXPECT_GE(frames_showing(h.platform, expected), 3) << "shown for each of the three tries";
    std::filesystem::remove_all(dir);
}

TEST(MissingFile, AFileThatCannotBeReadIsNamedWithTheReason)
{
    Assets a;
    a.search_dirs = {"/a", "b"};
    EXPECT_EQ(missing_file_report(a, "x.ega", "", 0), "cannot find \"x.ega\"; looked in: /a, b");
    EXPECT_EQ(missing_file_report(a, "x.ega", "b/x.ega", EACCES), "cannot read \"b/x.ega\": Permission denied");
}

}  // namespace
}  // namespace vx::test
