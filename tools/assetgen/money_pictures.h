#pragma once
// The backdrops of the money screens and the pictures of the in-flight services,
// each drawn in the palette of the screen that shows it.
#include "canvas.h"
#include "picture.h"
#include "sheet.h"

namespace vx::assetgen {

Canvas skyline_picture();     // "skyline.squ": a city at dusk behind the share table
Canvas stockbw_picture();     // "stockbw.squ": a financial front page, its headline line left free
Canvas blankpaper_picture();  // "blankpap.squ": the awards page, a masthead over blank paper
Canvas advert_picture();      // "advert.squ": an airline billboard by the road
Canvas board_picture();       // "board.squ": a blank board waiting for the slogan
Canvas wages_picture();       // "wages.squ": the crew and the ground staff
Canvas graph_picture();       // "graph.squ": a chart frame with its grid and axes
Sheet comfort_sheet();        // "comfort.ega": 20 frames of 32 rows, two a service

}  // namespace vx::assetgen
