// The in-flight services dialog: the eight services' pictures on the desk.
#include "finance/marketing.h"
#include "gfx/assets.h"
#include "gfx/palettes.h"
#include "kit/input_wait.h"
#include "kit/picture_screen.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "screens/marketing.h"
#include "kit/help.h"
#include "screens/screen_files.h"

namespace vx {

namespace {

// The services' pictures: 32-row frames, loaded over the map symbols while the dialog is open.
constexpr const char* kComfortSheet = "comfort.ega";
constexpr int kComfortRows = 32;

constexpr const char* kTitle = " SET IN-FLIGHT COMFORT LEVEL 1 2 3 4 5 6 7 8  Ok";
constexpr const char* kHotkeys = "                             1 2 3 4 5 6 7 8  O";
constexpr int kFirstDigit = 29;  // the title's character of "1"; the digits stand two apart
constexpr int kOkCharacter = 46;
constexpr int16_t kTitleX = 5, kTitleY = 7;
constexpr int16_t kHeadingX = 20, kHeadingY = 26;

// Services 1-4 down the left column, 5-8 down the right, 40 pixels a row. A
// picture is two 16-pixel frames of the services sheet placed side by side.
constexpr int16_t kPictureLeft[2] = {24, 172};
constexpr int16_t kFirstPictureY = 54, kPictureStep = 40;
constexpr int16_t kCaptionOffsetX = 36;

int16_t picture_x(int service) { return kPictureLeft[(service - 1) / 4]; }
int16_t picture_y(int service) { return static_cast<int16_t>(kFirstPictureY + kPictureStep * ((service - 1) % 4)); }

void draw_comfort(Shell& s, int airline)
{
    World& w = s.w;
    const uint8_t comfort = w.comfort[airline_index(airline)];
    draw_desk(s);
    draw_longbox(s, 8, 8, kCommandBarTiles);
    text_printer(s, kTitle, kTitleX, kTitleY, 0);
    text_printer(s, kHotkeys, kTitleX, kTitleY, 1);
    text_printer(s, "Standard Services Available:", kHeadingX, kHeadingY, 0);
    for (int k = 1; k <= kServices; ++k) {
        for (int half = 0; half < 2; ++half) {
            s.ed.spr_var = static_cast<int16_t>(2 * (k - 1) + half);
            s.ed.spr_var_x = static_cast<int16_t>(picture_x(k) + 16 * half);
            s.ed.spr_var_y = picture_y(k);
            prt_sprite32(s, s.assets.landmark_ega.bytes());
        }
        const int16_t cx = static_cast<int16_t>(picture_x(k) + kCaptionOffsetX);
        text_printer(s, kServiceCaptions[static_cast<size_t>(k - 1)], cx, static_cast<int16_t>(picture_y(k) - 5), 0);
        text_printer(s, has_service(comfort, k) ? "YES" : "NO", static_cast<int16_t>(cx + 18),
                     static_cast<int16_t>(picture_y(k) + 5), 0);
    }
}

// The service whose picture or title digit was clicked, or 0; -1 for "Ok".
int clicked_service(const Shell& s)
{
    for (int k = 1; k <= kServices; ++k) {
        if (caption_clicked(s, kTitleX, kTitleY, kFirstDigit + 2 * (k - 1), 1)) return k;
        const int16_t x0 = static_cast<int16_t>(picture_x(k) - 8), y0 = static_cast<int16_t>(picture_y(k) - 16);
        if (mousehit(s, x0, y0, static_cast<int16_t>(x0 + 31), static_cast<int16_t>(y0 + 31)) == 1) return k;
    }
    if (caption_clicked(s, kTitleX, kTitleY, kOkCharacter, 2)) return -1;
    return 0;
}

}  // namespace

void add_comfort_files(std::vector<AssetUse>& uses)
{
    const decltype(Assets::landmark_ega) sheet{kComfortRows};
    uses.push_back({kComfortSheet, sheet.data.size(), sheet_check(sheet, kComfortRows)});
}

constexpr HelpLine kComfortHelpLines[] = {
    {"1-8", "Switches that service on or off", "12345678"},
    {"click", "A picture switches its service"},
    {"cost", "Service 1 adds 1% to every flight's cost, 2 adds 2%, 3 4%, up to 128% for 8"},
    {"o Space", "Done", "o \x1b"},
};
constexpr HelpTable kComfortHelp{"Comfort: in-flight services", kComfortHelpLines};

void comfort_level(Shell& s, int airline)
{
    HelpScope help(s, kComfortHelp);
    World& w = s.w;
    if (airline < 1 || airline > kAirlines) return;
    // The services' pictures take the map symbols' place while the dialog is open.
    load_sheet(*s.gfx, s.assets.landmark_ega, kComfortSheet, kComfortRows);
    set_black_palette(s.ed);
    fade_in_screen(s, set_comfort_palette, [&] { draw_comfort(s, airline); });
    for (;;) {
        toggle_getkey(s, 0);
        if (w.game_finished == 1) break;
        char key = static_cast<char>(s.ed.last_key);
        if (clicked(s)) {
            const int service = clicked_service(s);
            key = service > 0 ? static_cast<char>('0' + service) : service < 0 ? 'o' : '\0';
        }
        if (!comfort_key(w, airline, key)) break;
        draw_comfort(s, airline);
    }
    load_sheet(*s.gfx, s.assets.landmark_ega, "landusa.ega");
}

}  // namespace vx
