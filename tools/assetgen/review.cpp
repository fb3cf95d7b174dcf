/*
 * Decodes the generated sheets and pictures back from their file bytes and composes them into PNG
 * images for checking by eye. Sheets become lists of frames and packed pictures become canvases;
 * mock screens are then built on copies or fresh canvases, back to front, since later drawing
 * covers earlier. Every image goes through one small writer that holds the target directory and
 * counts what was written. A missing input or a failed write throws, so a returned count means
 * that the whole run finished.
 */
#include "review.h"

#include <stdexcept>

#include "aircraft.h"
#include "world/tables.h"
#include "font.h"
#include "icon.h"
#include "picture.h"
#include "preview.h"
#include "sheet.h"

namespace vx::assetgen {
namespace {

// Returns a reference into `files`, so the result lives only as long as that vector is left
// unchanged. The name must match exactly, extension included, and the first match wins.
const AssetFile& find(const std::vector<AssetFile>& files, const std::string& name)
{
    for (const auto& f : files)
        if (f.name == name) return f;
    throw std::runtime_error("no generated file " + name);
}

// Gives the large font's width lookup the plain int (*)(char) shape that print_text takes as its
// per-letter advance.
int large_advance(char c) { return large_font_advance(c); }

// The hot-key line of a command bar: the first letter of each capitalised word.
std::string hotkeys(const std::string& label)
{
    // The result keeps the label's length, with blanks everywhere else, so printing it at the same
    // origin and advance puts each key exactly on its letter.
    std::string keys(label.size(), ' ');
    // A capital counts only at the start or after a space. In kMenu the R of Routes stays in
    // column 16, while "v1.0" gives nothing because its v is lower case.
    for (size_t i = 0; i < label.size(); ++i)
        if (label[i] >= 'A' && label[i] <= 'Z' && (i == 0 || label[i - 1] == ' ')) keys[i] = label[i];
    return keys;
}

// Used both for the text and, through hotkeys(), for its overprint, so the two cannot drift apart.
const std::string kMenu = " Velantrix v1.0 Routes Planes Cargo Finances Bank";

// Carries the output directory and the running count through write_review; create it once, or the
// count starts again at 0.
struct Review {
    std::string dir;
    int written = 0;
    void png(const std::string& name, const Canvas& c, const Palette& pal, int scale)
    {
        if (!write_png(dir + "/" + name, to_rgb(c, pal, scale))) throw std::runtime_error("cannot write " + dir + "/" + name);
        // Reached only after a successful write, as a failure throws on the line above.
        ++written;
    }
};

}  // namespace

// Works in sequence and throws at the first problem. The sheets are all decoded before the first
// PNG, so a missing one stops the run early; a missing .squ file is noticed only at its own block,
// with the earlier PNGs already written.
int write_review(const std::string& dir, const std::vector<AssetFile>& files)
{
    Review out{dir};
    // `h` is the frame height of that sheet. It has to be given here and must agree with the
    // sheet, since it is handed to the decoder with the bytes.
    auto frames = [&](const char* name, int h) { return decode_sheet(find(files, name).bytes, h); };
    const auto white8 = frames("fontw8s.ega", 8), black8 = frames("fontb8s.ega", 8);
    const auto white16 = frames("fontw12.ega", 16), black16 = frames("fontb12.ega", 16);
    const auto large = frames("font22.ega", 22);
    const auto pane = frames("usapane2.ega", 16), p32 = frames("panel32.ega", 32);
    const auto land = frames("landusa.ega", 16), dot = frames("dots.ega", 2), line = frames("line.ega", 1);

    // Two enlargements multiply: contact_sheet scales the frames and png scales the whole sheet.
    // Here 4 times 2 shows each glyph pixel 8 wide, and the tiny dots and lines further down get 8
    // times 2, or 16.
    out.png("sheet_fontw8s.png", contact_sheet(white8, 16, 4, white8, 13), game_palette, 2);
    out.png("sheet_fontb8s.png", contact_sheet(black8, 16, 4, white8, 12), game_palette, 2);
    out.png("sheet_fontw12.png", contact_sheet(white16, 16, 3, white8, 13), game_palette, 2);
    out.png("sheet_fontb12.png", contact_sheet(black16, 16, 3, white8, 12), game_palette, 2);
    out.png("sheet_font22.png", contact_sheet(large, 12, 3, white8, 15), paper_palette, 2);
    out.png("sheet_usapane2.png", contact_sheet(pane, 12, 4, white8, 13), game_palette, 2);
    out.png("sheet_panel32.png", contact_sheet(p32, 12, 3, white8, 13), game_palette, 2);
    out.png("sheet_landusa.png", contact_sheet(land, 10, 4, white8, 13), game_palette, 2);
    out.png("sheet_dots.png", contact_sheet(dot, 6, 8, white8, 11), game_palette, 2);
    out.png("sheet_line.png", contact_sheet(line, 14, 8, white8, 12), game_palette, 2);

    // Text specimens at the printers' advances.
    {
        Canvas s(320, 200, 1);
        // One left end, 18 middles and one right end make 20 tiles, which at 16 pixels each span
        // the 320-pixel screen.
        draw_tile_bar(s, pane, 8, 8, 18, 34);
        print_text(s, white8, 32, kMenu, 5, 7, 6, 6, 7);
        print_text(s, black8, 32, hotkeys(kMenu), 5, 7, 6, 6, 7);
        draw_tile_box(s, pane, 16, 28, 290, 3, 1);
        // "/" is the line break, so the one between "." and "0" also splits the row instead of
        // printing. The four lines fall at y 32, 39, 46 and 53, leaving 60 free for the next text.
        print_text(s, white8, 32, " !\"#$%&'()*+,-./0123456789:;<=>?@/ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`/abcdefghijklmnopqrstuvwxyz", 20, 32, 6, 6, 7);
        print_text(s, white8, 32, "The quick brown fox jumps over the lazy dog.", 20, 60, 6, 6, 7);
        print_text(s, black8, 32, "Negotiate New Site  Progress Report  $1,234,567", 20, 67, 6, 6, 7);
        draw_tile_box(s, pane, 16, 104, 290, 2, 10);
        print_text(s, black16, 32, "ABCDEFGHIJKLMNOPQRSTUVWXYZ 0123456789/abcdefghijklmnopqrstuvwxyz !?$%&", 20, 104, 9, 9, 15);
        print_text(s, white16, 32, "Fly the world with Velantrix!", 20, 134, 9, 9, 15);
        // The bar is centred at y 196 and 16 high, so it covers rows 188 to 203 and its last four
        // fall below the screen.
        draw_tile_bar(s, pane, 8, 196, 18, 34);
        print_text(s, black8, 32, "VX", 12, 196, 6, 6, 7);
        print_text(s, white8, 32, "12", 30, 196, 6, 6, 7);
        print_text(s, black8, 32, "New York", 60, 196, 6, 6, 7);
        // Texts in two colours need separate calls, each starting where the last one ended: "$" at
        // 148 plus one advance of 6 gives 154. In the same way "Date:" at 252 takes 30 pixels,
        // which puts the month at 282.
        print_text(s, black8, 32, "$", 148, 196, 6, 6, 7);
        print_text(s, white8, 32, "1,200,000", 154, 196, 6, 6, 7);
        print_text(s, white8, 32, "Date:", 252, 196, 6, 6, 7);
        print_text(s, black8, 32, "OCT", 282, 196, 6, 6, 7);
        print_text(s, white8, 32, "1946", 300, 196, 6, 6, 7);
        out.png("specimen_text.png", s, game_palette, 3);
    }
    {
        Canvas s(320, 200, 15);
        // A chequer of 40-pixel squares in colours 15 and 1, so that the letters are seen on both
        // grounds.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 320; ++x)
                if ((x / 40 + y / 40) & 1) s.set(x, y, 1);
        print_text(s, large, 32, "RUSSIA TESTS BOMB/US 1 ENGLAND 0/4 MINUTE MILE/ONE SMALL STEP/AIRLINE CHAIRMAN RETIRES/ABCDEFGHIJKLM/NOPQRSTUVWXYZ/0123456789 !\"#$%&'()*+,-./:;<=>?@", 7, 14, 13, 10, 23,
                   large_advance);
        out.png("specimen_font22.png", s, paper_palette, 3);
    }
    // Desk, framed desk and computer paper as their screens lay them out.
    {
        Canvas s(320, 200, 0);
        for (int r = 0; r < 6; ++r) {
            // Frames are placed by their centre, so starting at 0 leaves half of the first column
            // and row off the screen, and a last column centred at 320 is needed to close the
            // right side.
            for (int k = 0; k < 20; ++k) draw_frame(s, p32[1], k * 16, r * 32);
            draw_frame(s, p32[2], 320, r * 32);
        }
        for (int k = 0; k < 20; ++k) draw_frame(s, p32[3], k * 16, 192);
        draw_frame(s, p32[4], 320, 192);
        for (int a = 0; a < 4; ++a) {
            // Each block is 4 rows of 8 frames, numbered row by row: 13 to 44 on the left and 45
            // to 76 on the right. For a = 2, k = 3 the left one is frame 32, at (78, 110).
            for (int k = 0; k < 8; ++k) draw_frame(s, p32[static_cast<size_t>(13 + 8 * a + k)], 30 + k * 16, 30 + a * 40);
            for (int k = 0; k < 8; ++k) draw_frame(s, p32[static_cast<size_t>(45 + 8 * a + k)], 170 + k * 16, 30 + a * 40);
        }
        out.png("screen_desk.png", s, game_palette, 3);
    }
    {
        Canvas s(320, 200, 0);
        // Lays one 32-pixel-high strip: `a` at the left, `b` 18 times from x 24 to 296, `c` at
        // 312, and `d` centred 8 pixels beyond the right edge.
        auto row = [&](int y, int a, int b, int c, int d) {
            draw_frame(s, p32[static_cast<size_t>(a)], 8, y);
            for (int k = 0; k < 18; ++k) draw_frame(s, p32[static_cast<size_t>(b)], 24 + 16 * k, y);
            draw_frame(s, p32[static_cast<size_t>(c)], 312, y);
            draw_frame(s, p32[static_cast<size_t>(d)], 328, y);
        };
        row(16, 5, 6, 7, 8);
        // Rows step by the frame height. The last, centred at 208, covers 192 to 223, so just its
        // top 8 lines fill the foot of the screen.
        for (int y = 48; y <= 208; y += 32) row(y, 9, 10, 11, 12);
        for (int k = 0; k < 3; ++k) draw_frame(s, p32[static_cast<size_t>(77 + k)], 265 + 16 * k, 102);
        for (int k = 0; k < 4; ++k) {
            // Four groups of four frames each: 38 to 53 here, and 71 to 86 in the column starting
            // at x 130.
            draw_frame(s, pane[static_cast<size_t>(38 + 4 * k)], 40, 60 + 20 * k);
            for (int f = 1; f < 4; ++f) draw_frame(s, pane[static_cast<size_t>(38 + 4 * k + f)], 40 + 16 * f, 60 + 20 * k);
            for (int f = 0; f < 4; ++f) draw_frame(s, pane[static_cast<size_t>(71 + 4 * k + f)], 130 + 16 * f, 60 + 20 * k);
        }
        out.png("screen_desk2.png", s, game_palette, 3);
    }
    {
        Canvas s(320, 200, 0);
        // Seven rows of 32 centred from 0 to 192 cover lines -16 to 207, so the paper reaches past
        // both top and bottom.
        for (int y = 0; y <= 192; y += 32) {
            draw_frame(s, p32[80], 4, y);
            for (int k = 0; k < 18; ++k) draw_frame(s, p32[81], 20 + 16 * k, y);
            draw_frame(s, p32[80], 308, y);
            draw_frame(s, p32[81], 324, y);
        }
        draw_tile_bar(s, pane, 8, 8, 18, 34);
        print_text(s, white8, 32, " PROFIT AND LOSS REPORT", 5, 7, 6, 6, 7);
        print_text(s, black8, 32, "Flight Type         Speed Pass. Range Age Service", 24, 23, 6, 6, 7);
        for (int r = 0; r < 20; ++r)
            print_text(s, black8, 32, "VX  12 DC-3         180   21    1000  3   Good", 24, 30 + 7 * r, 6, 6, 7);
        out.png("screen_paper.png", s, game_palette, 3);
    }
    // The world map alone and as the main screen shows it.
    const Canvas map = from_planar(squ_decode(find(files, "worldma2.squ").bytes));
    out.png("picture_worldma2.png", map, game_palette, 3);
    {
        // Draws on a copy, which keeps `map` bare.
        Canvas s = map;
        draw_tile_bar(s, pane, 8, 8, 18, 34);
        print_text(s, white8, 32, kMenu, 5, 7, 6, 6, 7);
        print_text(s, black8, 32, hotkeys(kMenu), 5, 7, 6, 6, 7);
        for (size_t i = 0; i < vx::kSiteTable.size(); ++i) {
            // Cycles through the six dot frames by table position, so index 7 shows frame 1; the
            // colour says nothing about the site itself.
            const int f = static_cast<int>(i % 6);
            draw_frame(s, dot[static_cast<size_t>(f)], vx::kSiteTable[i].xpos, vx::kSiteTable[i].ypos);
        }
        // a route from Miami to New York, London and back, in colour 13
        auto draw_line = [&](int x0, int y0, int x1, int y1) {
            // Steps once per pixel along the longer axis, both ends included. From (66, 73) to
            // (80, 57) n is 16, and k = 8 lands on (73, 65). The max(n, 1) in the divisions keeps
            // two equal points from dividing by zero.
            int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0), n = std::max(dx, dy);
            for (int k = 0; k <= n; ++k)
                draw_frame(s, line[12], x0 + (x1 - x0) * k / std::max(n, 1), y0 + (y1 - y0) * k / std::max(n, 1));
        };
        draw_line(66, 73, 80, 57);
        draw_line(80, 57, 148, 48);
        draw_line(148, 48, 66, 73);
        draw_frame(s, pane[37], 80 + 5, 57 + 5);
        draw_tile_bar(s, pane, 8, 196, 18, 34);
        print_text(s, black8, 32, "VX", 12, 196, 6, 6, 7);
        print_text(s, white8, 32, "0", 30, 196, 6, 6, 7);
        print_text(s, black8, 32, "New York", 60, 196, 6, 6, 7);
        print_text(s, black8, 32, "$", 148, 196, 6, 6, 7);
        print_text(s, white8, 32, "100,000", 154, 196, 6, 6, 7);
        print_text(s, white8, 32, "Date:", 252, 196, 6, 6, 7);
        print_text(s, black8, 32, "OCT", 282, 196, 6, 6, 7);
        print_text(s, white8, 32, "1946", 300, 196, 6, 6, 7);
        for (int k = 0; k < 4; ++k) draw_frame(s, pane[static_cast<size_t>(71 + k)], 12 + 16 * k, 180);
        draw_frame(s, pane[66], 309, 181);
        out.png("screen_main.png", s, game_palette, 3);

        // The menus go over a copy of the finished main screen, so they are seen against the real
        // map and bars.
        Canvas m = s;
        draw_tile_box(m, pane, 10, 20, 70, 5, 10);
        print_text(m, black8, 32, "Restart/Sound/Game Speed/Player Types/Difficulty/---------------/1Load GAMEA.VLX/2Load GAMEB.VLX/3Load GAMEC.VLX/---------------/4Save GAMEA.VLX/5Save GAMEB.VLX/6Save GAMEC.VLX/---------------/Exit Game", 13, 20, 6, 6, 7);
        draw_tile_box(m, pane, 90, 80, 190, 1, 1);
        print_text(m, white8, 32, "Restart Velantrix/ /   Yes or No....", 110, 90, 6, 6, 7);
        draw_frame(m, land[2], 150, 150);
        draw_frame(m, land[36], 180, 150);
        draw_frame(m, land[37], 196, 150);
        draw_frame(m, pane[0], 200, 95);
        out.png("screen_menu.png", m, game_palette, 3);
    }
    // The aircraft: every type at full size side by side, and each with its purchase menu and data sheet.
    {
        // A cell is 324 x 214: the 320 x 200 picture, a 4-pixel gap, and room below for the name.
        // Type 5 goes to column 1, row 1, at (328, 218). Six rows hold at most 24 types, so more
        // pictures need a taller canvas.
        constexpr int kCols = 4;
        Canvas all(kCols * 324 + 4, 6 * 214 + 4, 0);
        for (int t = 0; t < kAircraftPictures; ++t) {
            const Canvas pic = from_planar(squ_decode(find(files, aircraft_file(t)).bytes));
            const int ox = 4 + (t % kCols) * 324, oy = 4 + (t / kCols) * 214;
            all.blit(pic, ox, oy);
            print_text(all, white8, 32, vx::kPlaneTypeTable[static_cast<size_t>(t)].name, ox + 8, oy + 206, 6, 6, 7);
            Canvas s = pic;
            draw_tile_bar(s, pane, 8, 8, 18, 34);
            print_text(s, white8, 32, " BUY PLANE   Buy   Next Prev. Plane Distance  Cancel", 5, 7, 6, 6, 7);
            // Written out by hand, since hotkeys() would also mark the B of BUY and the P of PLANE
            // and Plane. Each letter must keep the column it has in the line above, such as D in
            // column 36.
            print_text(s, black8, 32, "             B     N    P           D         C", 5, 7, 6, 6, 7);
            print_text(s, white8, 32, vx::kPlaneTypeTable[static_cast<size_t>(t)].name, 191, 150, 6, 6, 7);
            print_text(s, white8, 32, "Cruising Speed:/Passenger Capacity:/Range:/Released in:/Cost:/Funds:", 191, 157, 6, 6, 7);
            // Fixed sample figures, the same for every type; just the name and picture change.
            // Their y values follow the label lines, 7 pixels apart from 157.
            print_text(s, white8, 32, "590", 283, 157, 6, 6, 7);
            print_text(s, white8, 32, "127", 305, 164, 6, 6, 7);
            print_text(s, white8, 32, "3500", 227, 171, 6, 6, 7);
            print_text(s, white8, 32, "1960", 263, 178, 6, 6, 7);
            print_text(s, white8, 32, "2000000/1000000", 227, 185, 6, 6, 7);
            // Drops the last four characters, the length of ".squ", so a file name with an
            // extension of another length would need a different cut.
            std::string name = aircraft_file(t);
            out.png("picture_" + name.substr(0, name.size() - 4) + ".png", s, plane_palette, 2);
        }
        // the palette is plane_palette for the photographs; the labels use colour 1 (white) there too
        out.png("sheet_aircraft.png", all, plane_palette, 1);
    }
    {
        Canvas s = from_planar(squ_decode(find(files, "refit.squ").bytes));
        draw_tile_bar(s, pane, 8, 8, 18, 34);
        print_text(s, white8, 32, " REFIT Inc-Dec 1st More-Less 2nd Add-Sub Cargo Ok", 5, 7, 6, 6, 7);
        // Also typed by hand: hotkeys() accepts a capital only after a space, so it would miss the
        // D, L and S that follow a hyphen, and would add the C of Cargo.
        print_text(s, black8, 32, "       I   D       M    L        A   S         O", 5, 7, 6, 6, 7);
        // The three frames cover x 257 to 304 and y 86 to 117, inside the panel that refit_picture
        // draws from (254, 80) to (309, 125). Move one and the other must follow.
        for (int k = 0; k < 3; ++k) draw_frame(s, p32[static_cast<size_t>(77 + k)], 265 + 16 * k, 102);
        for (int b = 0; b < 10; ++b) {
            // One bay of the first kind, six of the second and three of the third, matching the
            // 10, 60 and 30 per cent printed below. Two 16-pixel frames centred at 97 and 113 fill
            // the bay from y 89 to 120, and ten columns fill x 76 to 235.
            const int f = b < 1 ? 58 : b < 7 ? 56 : 54;
            draw_frame(s, pane[static_cast<size_t>(f)], 84 + 16 * b, 97);
            draw_frame(s, pane[static_cast<size_t>(f + 1)], 84 + 16 * b, 113);
        }
        print_text(s, white8, 32, "First:   % Econ:   % Cargo:   %", 68, 25, 6, 6, 7);
        // The numbers go into the blanks left in the line above: column 6 is 68 + 6 * 6 = 104, and
        // columns 16 and 27 give 164 and 230.
        print_text(s, white8, 32, "10", 104, 25, 6, 6, 7);
        print_text(s, white8, 32, "60", 164, 25, 6, 6, 7);
        print_text(s, white8, 32, "30", 230, 25, 6, 6, 7);
        print_text(s, white8, 32, "= 1st Class/= Economy/= Cargo", 40, 168, 6, 6, 7);
        // The legend's frames run downwards, 62, 61, 60, and step by 7 to keep pace with the three
        // text lines.
        for (int k = 0; k < 3; ++k) draw_frame(s, pane[static_cast<size_t>(62 - k)], 26, 172 + 7 * k);
        print_text(s, white8, 32, "DC-3", 191, 150, 6, 6, 7);
        print_text(s, white8, 32, "Cruising Speed:/Passenger Capacity:/Range:/Released in:/Cost:/Funds:", 191, 157, 6, 6, 7);
        out.png("screen_refit.png", s, game_palette, 3);
    }
    // The desktop icon at its four sizes, side by side on a dark and on a light ground.
    {
        // Starts with the left margin, then adds each icon and the gap after it, the same steps by
        // which x moves below.
        int width = 8;
        for (int size : kIconSizes) width += size + 8;
        Canvas icons(width, 2 * (256 + 16), 0);
        icons.rect(0, 256 + 16, width, 256 + 16, 15);
        for (int row = 0; row < 2; ++row) {
            int x = 8;
            for (int size : kIconSizes) {
                // Aligns the icons at their feet: a 32-pixel one in the first row starts at y 232
                // and ends, like a 256-pixel one, at 264. The band height assumes that no size
                // exceeds 256.
                icons.blit(app_icon(size), x, row * (256 + 16) + 8 + 256 - size);
                x += size + 8;
            }
        }
        out.png("icon_velantrix.png", icons, game_palette, 1);
    }
    return out.written + write_money_review(dir, files);
}

}  // namespace vx::assetgen
