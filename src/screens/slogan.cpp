// The slogan editor on the blank board.
#include "finance/marketing.h"
#include "gfx/assets.h"
#include "gfx/palettes.h"
#include "kit/input_wait.h"
#include "kit/picture_screen.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "screens/marketing.h"
#include "kit/help.h"

namespace vx {

namespace {

// The title in a framed box across the top, above the board.
constexpr int16_t kTitleBoxX = 8, kTitleBoxY = 8, kTitleBoxXSize = 296;
constexpr int16_t kTitleX = 12, kTitleY = 16;
constexpr int16_t kLogoX = 93, kLogoY = 72;
// The slogan in the 16-pixel font, 9 pixels a character, centred on the board.
constexpr int16_t kSloganX = 67, kSloganY = 114, kCursorY = 126, kCharStep = 9;

void draw_slogan(Shell& s, int airline, const Slogan& slogan, int cursor)
{
    draw_grass_picture(s);
    draw_box(s, kTitleBoxX, kTitleBoxY, kTitleBoxXSize, 0, kMessageTiles);
    text_printer(s, "SET AD CAMPAIGN SLOGAN   Type or Press Enter to Exit", kTitleX, kTitleY, 0);
    s.black_white = 1;
    prt_logo32(s, static_cast<int16_t>(airline), kLogoX, kLogoY);
    s.black_white = 0;
    // One character at a time, so that a "/" typed into the slogan shows as itself.
    for (int i = 0; i < kSloganLength; ++i) {
        const char c[2] = {slogan[static_cast<size_t>(i)], '\0'};
        if (c[0] != '\0' && c[0] != ' ')
            text_printer16(s, c, static_cast<int16_t>(kSloganX + kCharStep * i), kSloganY, 1);
    }
    text_printer16(s, "-", static_cast<int16_t>(kSloganX + kCharStep * cursor), kCursorY, 1);
}

}  // namespace

// Every character from the space to "z" is typed into the slogan, "?" too.
constexpr const char* kTypedCharacters =
    " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz";
constexpr HelpLine kSloganHelpLines[] = {
    {"letters", "Type over the slogan at the cursor", kTypedCharacters},
    {"Left Right", "Move the cursor", "", true},
    {"Backspace", "Removes the letter before the cursor", "\b"},
    {"Delete", "Removes the letter at the cursor", "\x7f"},
    {"Enter", "Done", "\r"},
    {"click", "Done"},
    {"F1", "This help (? is typed)"},
};
constexpr HelpTable kSloganHelp{"The slogan", kSloganHelpLines, true};

void set_slogan(Shell& s)
{
    HelpScope help(s, kSloganHelp);
    World& w = s.w;
    const int airline = w.player;
    if (airline < 1 || airline > kAirlines) return;
    Slogan& slogan = w.slogan[airline_index(airline)];
    int cursor = 0;
    // Space types a space here, so Escape is not turned into one.
    struct Typing {
        Shell& s;
        explicit Typing(Shell& shell) : s(shell) { s.typing_text = true; }
        ~Typing() { s.typing_text = false; }
    } typing{s};
    set_black_palette(s.ed);
    load_board(*s.gfx);
    fade_in_screen(s, set_advert_palette, [&] { draw_slogan(s, airline, slogan, cursor); });
    for (;;) {
        toggle_getkey(s, 0);
        if (w.game_finished == 1 || clicked(s)) return;
        if (!slogan_key(slogan, cursor, static_cast<char>(s.ed.last_key), s.ed.last_keycode)) return;
        draw_slogan(s, airline, slogan, cursor);
    }
}

}  // namespace vx
