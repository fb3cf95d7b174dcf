#pragma once
// Input scripts for running the game without a window: one command a line, blank lines and lines
// starting with "#" ignored, a trailing "# ..." allowed after a complete command.
//
//   key C | key space        a key press with character C
//   enter | up | down | left | right | backspace | delete | escape | f1 | pause
//   press CHAR SCAN          a key press by its character code and PC scan code (Ctrl+P is "press 16 25")
//   click X Y | rclick X Y   pointer to screen pixel (X, Y), press and release the left / right button
//   move X Y                 pointer to (X, Y) without clicking
//   wait N                   let N display frames pass without input
//   shot NAME                write the frame last presented as NAME.png
//   quit                     close the window
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace vx {

struct ScriptLine {
    enum class Op { key, click, rclick, move, wait, shot, quit };
    Op op = Op::key;
    KeyPress key;        // key
    int x = 0, y = 0;    // click, rclick, move
    int64_t frames = 0;  // wait
    std::string name;    // shot: file name without ".png" (letters, digits, "-", "_", ".")
    int line = 0;        // 1-based line number in the script
};

struct ScriptParse {
    std::vector<ScriptLine> lines;
    int error_line = 0;  // 0 when the whole script is good
    std::string error;   // "line N: ..." for the first bad line
    bool ok() const { return error_line == 0; }
};

// Parses one line. Returns false with `error` set for a bad line; true with `has_command` false for a
// blank or comment line.
bool parse_script_line(std::string_view text, int line_number, ScriptLine& out, bool& has_command,
                       std::string& error);

// Parses a whole script; stops at the first bad line.
ScriptParse parse_script(std::string_view text);

// The most a script may hold: no run is that long, and a file without end (a device, a runaway
// generator) is refused instead of filling memory.
constexpr std::size_t kMaxScriptBytes = 16u << 20;
constexpr int kMaxScriptLines = 1'000'000;

// Reads the script file at `path` into `text`, reading no further than the limits need: a file of
// more than kMaxScriptBytes bytes or kMaxScriptLines lines is refused after that many. Returns
// false with `error` set when the file cannot be read or is too long.
bool read_script_file(const std::string& path, std::string& text, std::string& error);

}  // namespace vx
