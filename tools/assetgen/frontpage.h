#pragma once
// A newspaper front page in the paper palette: the masthead with its ears,
// the dateline, columns of type round a photograph, and the line at y 167
// left as plain paper for the headline that the game prints over it.
#include <functional>
#include <string>

#include "canvas.h"

namespace vx::assetgen {

constexpr int kHeadlineTop = 152;     // plain paper from here ...
constexpr int kHeadlineBottom = 183;  // ... to here: the headline line at y 167

struct FrontPage {
    std::string masthead;  // upper case, in the large font
    int style = 0;         // 0 ruled, 1 banner, 2 red rules, 3 starred
    std::string dateline;  // centred under the masthead
    std::string left_ear, right_ear;   // small print under the year in the ears
    std::string year;      // printed in both ears
    int columns = 4;       // 3 to 6
    int photo_column = 0;  // first column of the photograph
    int photo_span = 2;    // columns it spans
    int photo_height = 70;
    int seed = 0;          // varies the type and the rules
    std::string section_heads;  // "/"-separated small heads over the other columns
    // paints the photograph into its rectangle
    std::function<void(Canvas&, int x, int y, int w, int h)> photo;
};

Canvas front_page(const FrontPage& page);

// The photograph of a printed page, found by its black frame under the
// masthead: the inside of the frame (w 0 when there is none).
struct PhotoArea {
    int x = 0, y = 0, w = 0, h = 0;
};
PhotoArea find_photo(const Canvas& page);

}  // namespace vx::assetgen
