#pragma once
// Newspaper photographs: small half-tone pictures in the grey-blues of the
// paper palette (with its red, blue and green for what must stand out), each
// showing the subject of one front page's story.
#include "canvas.h"

namespace vx::assetgen {

constexpr int kPhotoStories = 39;  // one for each yearly paper, row = year - 1946

// The photograph of the story of headline row `row` (0-38), framed, in the rectangle.
void paint_story_photo(Canvas& c, int x, int y, int w, int h, int row);

}  // namespace vx::assetgen
