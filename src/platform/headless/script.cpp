/*
 * Turns script text into a list of checked commands, all or nothing. read_script_file loads a
 * file's bytes under a size and a line limit; parse_script cuts such text at newlines and gives
 * each piece to parse_script_line, which splits it into words, checks their count and fills one
 * ScriptLine. The first bad line stops the parse, and its number travels back in the result. Words
 * are views into the caller's text, but finished lines hold copies, so they may outlive it.
 */
#include "platform/headless/script.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <charconv>
#include <cstring>

#include "platform/keys.h"

namespace vx {

namespace {

// The error text of "wait" spells this limit out, so the two must change together.
constexpr int64_t kMaxWaitFrames = 1'000'000'000;

// Never yields an empty word, so callers may read a word's first character unchecked. Counting
// '\r' as a blank lets files with CRLF line ends parse alike.
std::vector<std::string_view> split_words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

bool parse_int(std::string_view word, int64_t lo, int64_t hi, int64_t& value)
{
    // The end check refuses trailing characters such as "12x"; a number too large for int64_t
    // comes back as an error in ec.
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc{} && end == word.data() + word.size() && value >= lo && value <= hi;
}

// With no slash allowed and "." and ".." refused, a name cannot lead out of the directory it is
// joined to.
bool valid_shot_name(std::string_view name)
{
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                  c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

// `out` is assigned only after every check has passed, so a bad, blank or comment line leaves it
// as it was.
bool parse_script_line(std::string_view text, int line_number, ScriptLine& out, bool& has_command,
                       std::string& error)
{
    has_command = false;
    std::vector<std::string_view> words = split_words(text);
    if (words.empty() || words[0][0] == '#') return true;

    const std::string_view cmd = words[0];
    // The arguments a command takes; anything after them must be a comment.
    std::size_t args = 0;
    // Commands not listed here, unknown ones included, take no arguments. "foo 1" therefore fails
    // below for the unexpected '1', while a bare "foo" gets as far as "unknown command".
    if (cmd == "key" || cmd == "wait" || cmd == "shot")
        args = 1;
    else if (cmd == "click" || cmd == "rclick" || cmd == "move" || cmd == "press")
        args = 2;
    auto fail = [&](std::string message) {
        error = "line " + std::to_string(line_number) + ": " + message;
        return false;
    };
    if (words.size() < args + 1) return fail("'" + std::string(cmd) + "' needs " + std::to_string(args) + " argument(s)");
    // Only the word right after the arguments is tested for '#'. "key #" is thus a press of '#',
    // "key # # note" is that press with a comment, and "key # note" is refused.
    if (words.size() > args + 1 && words[args + 1][0] != '#')
        return fail("unexpected '" + std::string(words[args + 1]) + "' after '" + std::string(cmd) + "'");

    ScriptLine line;
    line.line = line_number;
    if (cmd == "key") {
        std::string_view arg = words[1];
        // Splitting removes blanks, so the space key needs a word of its own.
        if (arg == "space") {
            line.key = key_for_char(' ');
        } else if (arg.size() == 1 && arg[0] > ' ' && arg[0] < 127) {
            line.key = key_for_char(arg[0]);
        } else {
            return fail("'key' takes one character or 'space', not '" + std::string(arg) + "'");
        }
        line.op = ScriptLine::Op::key;
    } else if (cmd == "press") {
        int64_t character = 0, code = 0;
        if (!parse_int(words[1], 0, 255, character) || !parse_int(words[2], 0, 255, code))
            return fail("'press' needs a character code 0-255 and a scan code 0-255");
        line.op = ScriptLine::Op::key;
        // The 0-255 range checked above makes both casts lossless.
        line.key = KeyPress{static_cast<uint8_t>(character), static_cast<uint8_t>(code)};
    } else if (std::optional<KeyPress> named = named_key(cmd); named) {
        line.op = ScriptLine::Op::key;
        line.key = *named;
    } else if (cmd == "click" || cmd == "rclick" || cmd == "move") {
        int64_t x = 0, y = 0;
        if (!parse_int(words[1], 0, kScreenWidth - 1, x) || !parse_int(words[2], 0, kScreenHeight - 1, y))
            return fail("'" + std::string(cmd) + "' needs a screen pixel X 0-319 and Y 0-199");
        line.op = cmd == "click" ? ScriptLine::Op::click : cmd == "rclick" ? ScriptLine::Op::rclick : ScriptLine::Op::move;
        line.x = static_cast<int>(x);
        line.y = static_cast<int>(y);
    } else if (cmd == "wait") {
        if (!parse_int(words[1], 0, kMaxWaitFrames, line.frames)) return fail("'wait' needs a frame count 0-1000000000");
        line.op = ScriptLine::Op::wait;
    } else if (cmd == "shot") {
        if (!valid_shot_name(words[1])) return fail("'shot' needs a name of letters, digits, '-', '_' or '.'");
        line.op = ScriptLine::Op::shot;
        line.name = std::string(words[1]);
    } else if (cmd == "quit") {
        line.op = ScriptLine::Op::quit;
    } else {
        return fail("unknown command '" + std::string(cmd) + "'");
    }
    out = std::move(line);
    has_command = true;
    return true;
}

ScriptParse parse_script(std::string_view text)
{
    ScriptParse result;
    int number = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        // Text ending in a newline gives one last empty line: for "quit\n", pos becomes 5, the
        // size, nothing is found and the empty piece parses as blank.
        if (end == std::string_view::npos) end = text.size();
        // Blank and comment lines count too, so reported numbers match the file.
        ++number;
        ScriptLine line;
        bool has = false;
        if (!parse_script_line(text.substr(pos, end - pos), number, line, has, result.error)) {
            result.error_line = number;
            result.lines.clear();
            return result;
        }
        if (has) result.lines.push_back(std::move(line));
        if (end == text.size()) break;
        pos = end + 1;
    }
    return result;
}

bool read_script_file(const std::string& path, std::string& text, std::string& error)
{
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read the script \"" + path + "\": " + std::strerror(errno);
        return false;
    }
    constexpr std::size_t kChunk = 1u << 16;
    int lines = 0;              // lines begun so far
    bool line_begins = true;    // the next byte begins a line
    bool too_long = false;
    for (;;) {
        const std::size_t have = text.size();
        // One byte past the limit is enough to know that the file is too long.
        const std::size_t room = std::min(kChunk, kMaxScriptBytes + 1 - have);
        text.resize(have + room);
        const ssize_t n = ::read(fd, text.data() + have, room);
        if (n < 0 && errno == EINTR) {
            // Drops the zero bytes that the resize added, which would otherwise stay in the text
            // as content.
            text.resize(have);
            continue;
        }
        if (n < 0) {
            // The message is built before the close, which may change errno.
            error = "cannot read the script \"" + path + "\": " + std::strerror(errno);
            ::close(fd);
            text.clear();
            return false;
        }
        text.resize(have + static_cast<std::size_t>(n));
        if (n == 0) break;
        for (std::size_t i = have; i < text.size(); ++i) {
            // A line counts once its first byte arrives, so "a\n" is one line and "a\nb" two. The
            // flag lives outside the read loop because a line may span two chunks.
            if (line_begins && ++lines > kMaxScriptLines) {
                too_long = true;
                break;
            }
            line_begins = text[i] == '\n';
        }
        if (too_long || text.size() > kMaxScriptBytes) {
            too_long = true;
            break;
        }
    }
    ::close(fd);
    if (too_long) {
        error = "the script \"" + path + "\" is too long: a script holds at most " +
                std::to_string(kMaxScriptBytes >> 20) + " MB and " + std::to_string(kMaxScriptLines) + " lines";
        text.clear();
        text.shrink_to_fit();
        return false;
    }
    return true;
}

}  // namespace vx
