/*
 * Turns a text drawing into a sheet of glyph frames in one pass, carrying the current frame and
 * row from line to line.
 */
#include "font.h"

#include <stdexcept>
#include <string>

namespace vx::assetgen {

Sheet glyph_sheet(std::string_view art, int first_code, int count, int frame_height, int left_column, int ink)
{
    Sheet sheet(frame_height, count);
    int frame = -1, row = 0;
    size_t pos = 0;
    while (pos < art.size()) {
        size_t end = art.find('\n', pos);
        if (end == std::string_view::npos) end = art.size();
        std::string_view line = art.substr(pos, end - pos);
        pos = end + 1;
        if (line.size() >= 2 && line[0] == '=') {
            // The cast keeps codes above 127 positive. With first_code 32 and count 91, 'z' gives
            // frame 90, the last one allowed.
            frame = static_cast<unsigned char>(line[1]) - first_code;
            if (frame < 0 || frame >= count) throw std::invalid_argument(std::string("glyph out of range: ") + line[1]);
            row = line.size() > 3 ? std::stoi(std::string(line.substr(3))) : 0;
            continue;
        }
        if (frame < 0) continue;
        for (size_t x = 0; x < line.size(); ++x)
            if (line[x] == '#') sheet.frame(frame).set(left_column + static_cast<int>(x), row, ink);
        // A blank line inside a glyph also uses up a row.
        ++row;
    }
    return sheet;
}

}  // namespace vx::assetgen
