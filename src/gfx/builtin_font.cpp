#include "gfx/builtin_font.h"

namespace vx {

namespace {

// A glyph's cell in the sheet: 16 x 8, the glyph from column 1.
constexpr int kCellWidth = 16;
constexpr int kCellHeight = 8;

// The rows of the glyph of `c` (from the line after its "=C" line) and its first row in the cell.
bool find_glyph(char c, std::string_view& rows, int& first_row)
{
    std::string_view art = kSmallGlyphArt;
    std::size_t pos = 0;
    while (pos < art.size()) {
        std::size_t end = art.find('\n', pos);
        if (end == std::string_view::npos) end = art.size();
        const std::string_view line = art.substr(pos, end - pos);
        pos = end + 1;
        if (line.size() < 2 || line[0] != '=' || line[1] != c) continue;
        first_row = line.size() > 3 ? line[3] - '0' : 0;
        const std::size_t next = art.find("\n=", end);
        rows = art.substr(pos > art.size() ? art.size() : pos,
                          next == std::string_view::npos ? std::string_view::npos : next + 1 - pos);
        return true;
    }
    return false;
}

}  // namespace

void print_builtin(Ed& ed, std::string_view text, int x, int y, uint8_t colour)
{
    for (const char c : text) {
        std::string_view rows;
        int row = 0;
        if (c != ' ' && find_glyph(c, rows, row)) {
            int column = 0;
            for (const char p : rows) {
                if (p == '\n') {
                    ++row;
                    column = 0;
                    continue;
                }
                const int px = x - kCellWidth / 2 + 1 + column;
                const int py = y - kCellHeight / 2 + row;
                if (p == '#' && px >= 0 && px < kScreenWidth && py >= 0 && py < kScreenHeight)
                    put_pixel(ed, ed.CurrentPageOffset, px, py, colour);
                ++column;
            }
        }
        x += kBuiltinAdvance;
    }
}

}  // namespace vx
