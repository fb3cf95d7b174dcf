// Parsing input scripts.
#include <gtest/gtest.h>

#include "platform/headless/script.h"
#include "platform/keys.h"

namespace vx {
namespace {

TEST(ScriptParse, EveryCommand)
{
    const ScriptParse p = parse_script(
        "# a comment\n"
        "\n"
        "key a\n"
        "key space\n"
        "key ?\n"
        "enter\n"
        "up\n"
        "down\n"
        "left\n"
        "right\n"
        "backspace\n"
        "delete\n"
        "escape\n"
        "click 10 20\n"
        "rclick 319 199\n"
        "move 0 0   # trailing comment\n"
        "wait 70\n"
        "shot title-1\n"
        "quit\n");
    ASSERT_TRUE(p.ok()) << p.error;
    // The 19 lines of text less the comment and the blank one. This must hold before the fixed
    // indices below are used.
    ASSERT_EQ(p.lines.size(), 17u);
    using Op = ScriptLine::Op;
    // What a key line should turn into. Keys that type no character, such as the arrows and
    // delete, have ch 0 and are known by their scan code alone.
    struct Want {
        Op op;
        uint8_t ch, scan;
    };
    // In the order of the script, so entry i belongs to parsed line i. The words enter, up and so
    // on give the same op as key.
    const Want keys[] = {{Op::key, 'a', 0x1E}, {Op::key, ' ', 0x39}, {Op::key, '?', 0x35}, {Op::key, 13, 0x1C},
                         {Op::key, 0, 0x48},   {Op::key, 0, 0x50},   {Op::key, 0, 0x4B},   {Op::key, 0, 0x4D},
                         {Op::key, 8, 0x0E},   {Op::key, 0, 0x53},   {Op::key, 27, 0x01}};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.lines[i].op, keys[i].op);
        EXPECT_EQ(p.lines[i].key.character, keys[i].ch);
        EXPECT_EQ(p.lines[i].key.scancode, keys[i].scan);
    }
    EXPECT_EQ(p.lines[0].line, 3);
    EXPECT_EQ(p.lines[11].op, Op::click);
    EXPECT_EQ(p.lines[11].x, 10);
    EXPECT_EQ(p.lines[11].y, 20);
    EXPECT_EQ(p.lines[12].op, Op::rclick);
    EXPECT_EQ(p.lines[13].op, Op::move);
    EXPECT_EQ(p.lines[14].op, Op::wait);
    EXPECT_EQ(p.lines[14].frames, 70);
    EXPECT_EQ(p.lines[15].op, Op::shot);
    EXPECT_EQ(p.lines[15].name, "title-1");
    EXPECT_EQ(p.lines[16].op, Op::quit);
    EXPECT_EQ(p.lines[16].line, 19);
}

TEST(ScriptParse, BadLinesAreReportedWithTheirNumber)
{
    // Besides unknown words, these cover missing, surplus and non-numeric arguments, negative
    // numbers, and positions just outside the screen: x ends at 319 and y at 199. A shot name may
    // not lead out of its directory.
    const struct {
        const char* text;
        int line;
    } cases[] = {
        {"jump\n", 1},
        {"key a\nkey ab\n", 2},
        {"key\n", 1},
        {"\n\nclick 320 10\n", 3},
        {"click 10 200\n", 1},
        {"click 10\n", 1},
        {"move -1 5\n", 1},
        {"wait -3\n", 1},
        {"wait many\n", 1},
        {"shot ../x\n", 1},
        {"shot\n", 1},
        {"quit now\n", 1},
        {"enter 5\n", 1},
        {"# fine\nkey \x01\n", 2},
        {"space\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ScriptParse p = parse_script(c.text);
        EXPECT_FALSE(p.ok());
        EXPECT_EQ(p.error_line, c.line);
        EXPECT_EQ(p.error.rfind("line " + std::to_string(c.line) + ": ", 0), 0u) << p.error;
        // One bad line discards the good ones before it, as with "key a" in the second case, so a
        // faulty script never runs in part.
        EXPECT_TRUE(p.lines.empty());
    }
}

TEST(ScriptParse, WindowsLineEndsAndTabsAreAccepted)
{
    // The carriage return has to go before the arguments are read, or the last number would be
    // "6\r". A tab serves both as indentation and as a separator.
    const ScriptParse p = parse_script("key x\r\n\tclick\t5 6\r\n");
    ASSERT_TRUE(p.ok()) << p.error;
    ASSERT_EQ(p.lines.size(), 2u);
    EXPECT_EQ(p.lines[1].x, 5);
}

TEST(ScriptParse, HashAsTheKeyIsAKeyNotAComment)
{
    // The argument of key is taken before comments are looked for, while a # after the arguments
    // of move starts one.
    const ScriptParse p = parse_script("key #\n");
    ASSERT_TRUE(p.ok()) << p.error;
    ASSERT_EQ(p.lines.size(), 1u);
    EXPECT_EQ(p.lines[0].key.character, '#');
    EXPECT_EQ(p.lines[0].key.scancode, 0x04);
}

TEST(Keys, UsLayoutScanCodes)
{
    EXPECT_EQ(scan_code_for_char('a'), 0x1E);
    // Shift does not change the physical key, so 'A' shares the code of 'a', and '!' below that of
    // '1'.
    EXPECT_EQ(scan_code_for_char('A'), 0x1E);
    EXPECT_EQ(scan_code_for_char('q'), 0x10);
    EXPECT_EQ(scan_code_for_char('m'), 0x32);
    EXPECT_EQ(scan_code_for_char('1'), 0x02);
    EXPECT_EQ(scan_code_for_char('0'), 0x0B);
    EXPECT_EQ(scan_code_for_char('!'), 0x02);
    EXPECT_EQ(scan_code_for_char('/'), 0x35);
    EXPECT_EQ(scan_code_for_char(' '), 0x39);
    // 0 means that no key types this character.
    EXPECT_EQ(scan_code_for_char('\x7f'), 0);
    // An unknown name gives an empty optional, not a key with code 0.
    EXPECT_FALSE(named_key("tab").has_value());
    EXPECT_EQ(named_key("delete")->scancode, 0x53);
}

}  // namespace
}  // namespace vx
