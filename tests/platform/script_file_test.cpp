// Reading a script file: the whole of a good one, and no more than the limits of an endless one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/headless/script.h"

namespace vx {
namespace {

// Writes script files of chosen sizes into a directory of its own for each test, reads them back
// with read_script_file, and checks the text on success or the error on refusal. The limits are
// tried from both sides: a file exactly at the limit must pass and one line or byte more must
// fail. Each size test stays well below the other limit, so only one can be the cause.
struct ScriptFileTest : ::testing::Test {
    std::filesystem::path dir;
    void SetUp() override
    {
        // Process id and test name keep tests running at the same time apart.
        dir = std::filesystem::temp_directory_path() /
              ("vx_script_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process with the same id may have left files behind.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::string write(const std::string& name, const std::string& text)
    {
        const std::string path = (dir / name).string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // its path is returned. Binary mode keeps the byte counts exact.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    static std::string repeated(const std::string& line, std::size_t times)
    {
        std::string s;
        s.reserve(line.size() * times);
        for (std::size_t i = 0; i < times; ++i) s += line;
        return s;
    }
};

TEST_F(ScriptFileTest, AGoodScriptIsReadWhole)
{
    std::string text, error;
    ASSERT_TRUE(read_script_file(write("a.txt", "key 3\nenter\nshot x"), text, error)) << error;
    EXPECT_EQ(text, "key 3\nenter\nshot x");
    // text still holds the first script here, so the empty result shows that it is replaced and
    // not added to.
    ASSERT_TRUE(read_script_file(write("empty.txt", ""), text, error)) << error;
    EXPECT_EQ(text, "");
}

TEST_F(ScriptFileTest, AMissingScriptIsNamedWithTheReason)
{
    std::string text, error;
    EXPECT_FALSE(read_script_file((dir / "none.txt").string(), text, error));
    // The directory differs from run to run, so only the end of the path and the system's reason
    // are compared.
    EXPECT_NE(error.find("none.txt\": No such file or directory"), std::string::npos) << error;
}

TEST_F(ScriptFileTest, AMillionLinesAreTheMost)
{
    std::string text, error;
    // exactly the limit, with and without a newline after the last line
    ASSERT_TRUE(read_script_file(write("full.txt", repeated("wait 1\n", kMaxScriptLines)), text, error)) << error;
    // Seven bytes a line make 7,000,000 bytes, far below 16 MB, so only the line limit is at work.
    EXPECT_EQ(text.size(), 7u * kMaxScriptLines);
    EXPECT_EQ(parse_script(text).lines.size(), static_cast<std::size_t>(kMaxScriptLines));
    // This leaves 999,999 newlines but still a million lines.
    std::string no_end = repeated("wait 1\n", kMaxScriptLines);
    no_end.pop_back();
    ASSERT_TRUE(read_script_file(write("full2.txt", no_end), text, error)) << error;
    // one line more, even a blank one, is refused
    EXPECT_FALSE(read_script_file(write("over.txt", repeated("wait 1\n", kMaxScriptLines) + "\n"), text, error));
    EXPECT_NE(error.find("is too long: a script holds at most 16 MB and 1000000 lines"), std::string::npos) << error;
    // The read before left nearly 7 MB in text, so a refusal must also clear it.
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(read_script_file(write("over2.txt", repeated("\n", kMaxScriptLines + 1)), text, error));
}

TEST_F(ScriptFileTest, SixteenMegabytesAreTheMost)
{
    std::string text, error;
    // long lines: the byte limit comes first
    std::string line(1023, '#');
    // With its newline each line is 1024 bytes, so 16 MB needs only about 16 thousand lines.
    line += '\n';
    const std::string full = repeated(line, kMaxScriptBytes / 1024);
    ASSERT_EQ(full.size(), kMaxScriptBytes);
    ASSERT_TRUE(read_script_file(write("full.txt", full), text, error)) << error;
    EXPECT_EQ(text.size(), kMaxScriptBytes);
    // One byte more breaks the byte limit alone.
    EXPECT_FALSE(read_script_file(write("over.txt", full + "#"), text, error));
    EXPECT_NE(error.find("is too long"), std::string::npos) << error;
}

TEST_F(ScriptFileTest, AFileWithoutEndIsRefusedAfterTheLimit)
{
    std::string text, error;
    // /dev/zero never ends and holds no newline: the reader stops after 16 MB
    EXPECT_FALSE(read_script_file("/dev/zero", text, error));
    EXPECT_NE(error.find("\"/dev/zero\" is too long"), std::string::npos) << error;
    EXPECT_TRUE(text.empty());
    // Clearing a string usually keeps its buffer, so the capacity is checked as well as the
    // length.
    EXPECT_LT(text.capacity(), 1024u) << "the refused text is let go";
}

}  // namespace
}  // namespace vx
