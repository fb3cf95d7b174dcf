/*
 * Prints the figures of one aircraft type as a single block of labels with the values set beside
 * them, and draws single frames of the 32-row panel sheet.
 */
#include "screens/plane_data.h"

#include "kit/shell.h"
#include "kit/toolkit.h"

namespace vx {

namespace {

constexpr int16_t kSheetX = 191, kNameY = 150, kFirstLabelY = 157, kLine = 7;
constexpr const char* kLabels = "Cruising Speed:/Passenger Capacity:/Range:/Released in:/Cost:/Funds:";
constexpr int16_t kFont = 0;  // white, over the calm dark corner of both pictures

}  // namespace

void prt_planedata(Shell& s, int num, int player)
{
    World& w = s.w;
    if (num < 0 || num >= kPlaneTypes) return;
    const planetable_struc& t = w.planetable[num];
    char name[sizeof t.name + 1] = {};
    // Stops at the first zero or at the end of the field; the buffer is one longer and zeroed, so
    // the name is terminated even when the field is full.
    for (size_t i = 0; i < sizeof t.name && t.name[i] != 0; ++i) name[i] = t.name[i];
    text_printer(s, name, kSheetX, kNameY, kFont);
    text_printer(s, kLabels, kSheetX, kFirstLabelY, kFont);
    num_printer(s, t.act_speed, 283, kFirstLabelY);
    // The x of a value follows from its label's length at 6 pixels a character: 191 + 19 * 6 = 305
    // here.
    num_printer(s, t.passengers, 305, kFirstLabelY + kLine);
    num_printer(s, t.range, 227, kFirstLabelY + 2 * kLine);
    num_printer(s, t.startyear, 263, kFirstLabelY + 3 * kLine);
    num_printerl(s, t.price, 227, kFirstLabelY + 4 * kLine);
    // A player outside 1 to kAirlines has no account to read, and the sheet shows funds of 0.
    const int32_t funds = player >= 1 && player <= kAirlines ? w.bank[airline_index(player)] : 0;
    num_printerl(s, funds, 227, kFirstLabelY + 5 * kLine);
}

void panel32_frame(Shell& s, int16_t frame, int16_t x, int16_t y)
{
    s.ed.spr_var = frame;
    s.ed.spr_var_x = x;
    s.ed.spr_var_y = y;
    prt_sprite32(s, s.assets.panel32_ega.bytes());
}

}  // namespace vx
