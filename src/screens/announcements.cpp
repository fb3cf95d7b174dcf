/*
 * Draws a notice over a loaded picture and then waits while an animated scene runs on top of it.
 * The three show functions share one path: begin loads the picture and draws the box, the caller
 * prints its text and figures, and show_and_wait brings the page up and handles the wait. Picture
 * and scene sheet use the same buffer, so all drawing from the picture has to be finished before
 * show_and_wait. World data is only read here; the notices change shell state such as the
 * animation, its timer and the timeout.
 */
#include "screens/announcements.h"

#include <cstring>

#include "gfx/assets.h"
#include "gfx/ed.h"
#include "gfx/palettes.h"
#include "gfx/scenes.h"
#include "kit/input_wait.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "kit/sound.h"
#include "screens/screen_files.h"
#include "world/world.h"
#include "kit/help.h"

namespace vx {

namespace {

// The box every announcement writes in, and where its lines go.
constexpr int16_t kBoxX = 8, kBoxY = 128, kBoxXSize = 290, kBoxRows = 3;
constexpr int16_t kTextX = 30, kTextY = 130, kLine = 7;
// Ten characters of "New Price:" and one space at 6 pixels each put the values at x 96. The
// shorter labels use the same column.
constexpr int16_t kValueX = kTextX + 11 * 6;  // after "New Price:", "Site:" and "Size:"

// A slash starts a new row, so "Site:" is row 2 and "Size:" row 3, where show_new_site prints
// their values.
constexpr const char* kNewSiteText = "            LANDING RIGHTS ACQUIRED/ /Site:/Size:/Companies with Landing rights:";
constexpr const char* kFuelPriceText = "               FUEL PRICE CHANGE/ /New Price:/Old Price:";
// Rows 1 to 3 are blank and the name goes into row 2. The headings in row 4 start at characters 0,
// 9, 21 and 30, the same offsets show_new_plane gives its figures.
constexpr const char* kNewPlaneText = "       NEW PLANE AVAILABLE/ / / /Speed    Capacity    Range    Cost";

constexpr int32_t kNewSiteFrames = 240;
constexpr int16_t kNewSiteTimer = 180;
constexpr int32_t kFuelPriceFrames = 160;
constexpr int16_t kFuelPriceTimer = 400;
constexpr int16_t kNewPlaneTimer = 400;

// Tunes of the three site sizes.
constexpr int kTuneSmallSite = 6, kTuneMediumSite = 4, kTuneLargeSite = 2;

// What belongs together for one site size. The palette must suit the picture that load brings in,
// and the sheet must be the one for the scene number, since show_and_wait passes both to the sheet
// loader.
struct SiteNotice {
    void (*load)(Gfx&);
    void (*palette)(Ed&);
    const char* sheet;
    int16_t scene;
    int tune;
    const char* size;
};

const SiteNotice kLargeSite{load_passwait, set_passwait_palette, "passwait.ega", scene::kPassengers,
                            kTuneLargeSite, "Large"};
const SiteNotice kMediumSite{load_runway, set_runway_palette, "runway.ega", scene::kRunway, kTuneMediumSite,
                             "Medium"};
const SiteNotice kSmallSite{load_jungle, set_jungle_palette, "jungle.ega", scene::kJungle, kTuneSmallSite,
                            "Small"};

// The other two notices' scenes.
constexpr const char* kFuelPriceSheet = "oilwell.ega";
constexpr const char* kNewPlaneSheet = "repair.ega";

const SiteNotice& notice_for(int rating)
{
    if (rating == kRatingLarge) return kLargeSite;
    if (rating == kRatingMedium) return kMediumSite;
    return kSmallSite;  // any other rating counts as small
}

// The announcement's picture and box, drawn into the logical page.
void begin(Shell& s, void (*load)(Gfx&))
{
    set_black_palette(s.ed);
    load(*s.gfx);
    // Reads the buffer the loader has just filled, and only the picture's share of it.
    prt_raw_to_log(s, std::span<const uint8_t>(s.assets.grass_raw.data(), kRawPictureBytes));
    draw_box(s, kBoxX, kBoxY, kBoxXSize, kBoxRows, kMessageTiles);
}

// Shows what was drawn with its palette, keeps it as the scene's background,
// loads the scene's sheet over the picture buffer and waits with the scene running.
void show_and_wait(Shell& s, void (*palette)(Ed&), const char* sheet, int16_t scene, int16_t timer, int32_t frames)
{
    // Page 3 keeps a copy because the toggle changes which page is the logical one. Copying it
    // back afterwards gives both pages the same picture, and setting the palette after the toggle
    // keeps the screen black until the new page is up.
    copy_log_to_page3(s.ed);
    toggle(s.ed);
    palette(s.ed);
    copy_page3_to_log(s.ed);
    // without its sheet the notice waits over the still picture
    if (load_grass_sheet(*s.gfx, sheet, scene) > 0) {
        // Set only when the sheet was loaded; otherwise the scene would draw from a buffer that
        // still holds the picture.
        s.animation = scene;
        s.scene.animation_timer = timer;
    }
    // With 0 the wait has no time limit and lasts until a key or click.
    s.timeout = frames;
    toggle_getkey(s, 0);
}

}  // namespace

// Adds the five scene sheets used by the notices, each with a check made for its own scene number.
// A notice with a new sheet needs an entry here as well.
void add_notice_files(std::vector<AssetUse>& uses)
{
    // the pictures are the picture loaders' (gfx/)
    for (const SiteNotice* n : {&kLargeSite, &kMediumSite, &kSmallSite})
        uses.push_back({n->sheet, kGrassRawBytes, scene_sheet_check(n->scene)});
    uses.push_back({kFuelPriceSheet, kGrassRawBytes, scene_sheet_check(scene::kFuel)});
    uses.push_back({kNewPlaneSheet, kGrassRawBytes, scene_sheet_check(scene::kNewPlane)});
}

constexpr HelpLine kNewSiteHelpLines[] = {
    {"any key", "Closes it; it also closes by itself", kAnyOtherKey},
};
constexpr HelpTable kNewSiteHelp{"Landing rights acquired", kNewSiteHelpLines};
constexpr HelpLine kFuelPriceHelpLines[] = {
    {"any key", "Closes it; it also closes by itself", kAnyOtherKey},
};
constexpr HelpTable kFuelPriceHelp{"A new fuel price", kFuelPriceHelpLines};
constexpr HelpLine kNewPlaneHelpLines[] = {
    {"any key", "Closes it (a click too)", kAnyOtherKey},
};
constexpr HelpTable kNewPlaneHelp{"A new aircraft on the market", kNewPlaneHelpLines};

// Returns on a bad site number before the music starts, so music_starts is always paired with
// music_ends.
void show_new_site(Shell& s, int siteno)
{
    HelpScope help(s, kNewSiteHelp);
    if (siteno < 0 || siteno >= kSites) return;
    const site_struc& site = s.w.site[static_cast<size_t>(siteno)];
    const SiteNotice& n = notice_for(site.rating);
    music_starts(s, n.tune);
    begin(s, n.load);
    text_printer(s, kNewSiteText, kTextX, kTextY, 0);
    // Zero-filled so that the copied name ends in a zero; this holds for names of up to 14 bytes.
    char name[15] = {};
    std::memcpy(name, site.name.data(), site.name.size());
    text_printer(s, name, kValueX, kTextY + 2 * kLine, 0);
    text_printer(s, n.size, kValueX, kTextY + 3 * kLine, 0);
    // every airline holding rights here, in order, in black and white
    const uint8_t colour = s.black_white;
    s.black_white = 1;
    int16_t x = kTextX + 8;
    for (int airline = 1; airline <= kAirlines; ++airline) {
        if (site.rights[static_cast<size_t>(airline - 1)] != 1) continue;
        // x moves on only after a logo is drawn, so the logos close up: with rights held by
        // airlines 1 and 3 they stand at x 38 and 102.
        prt_logo(s, static_cast<int16_t>(airline), x, kTextY + 6 * kLine + 2);
        x = static_cast<int16_t>(x + 64);
    }
    s.black_white = colour;
    show_and_wait(s, n.palette, n.sheet, n.scene, kNewSiteTimer, kNewSiteFrames);
    music_ends(s);
}

// The new price is read from the world, so the caller must have stored it already and pass the
// previous one in old_price.
void show_fuel_price(Shell& s, int old_price)
{
    HelpScope help(s, kFuelPriceHelp);
    begin(s, load_oilwell);
    text_printer(s, kFuelPriceText, kTextX, kTextY, 0);
    num_printer(s, s.w.fuel_price, kValueX, kTextY + 2 * kLine);
    num_printer(s, static_cast<int16_t>(old_price), kValueX, kTextY + 3 * kLine);
    show_and_wait(s, set_oilwell_palette, kFuelPriceSheet, scene::kFuel, kFuelPriceTimer, kFuelPriceFrames);
}

void show_new_plane(Shell& s, int num)
{
    HelpScope help(s, kNewPlaneHelp);
    if (num < 0 || num >= kPlaneTypes) return;
    const planetable_struc& t = s.w.planetable[static_cast<size_t>(num)];
    begin(s, load_hangar);
    text_printer(s, kNewPlaneText, kTextX, kTextY, 0);
    char name[11] = {};
    std::memcpy(name, t.name.data(), t.name.size());
    // Seven characters in, level with the start of the title two rows above.
    text_printer(s, name, kTextX + 7 * 6, kTextY + 2 * kLine, 0);
    // the figures under their headings
    const int16_t y = kTextY + 5 * kLine;
    num_printer(s, t.act_speed, kTextX, y);
    num_printer(s, t.passengers, kTextX + 9 * 6, y);
    num_printer(s, t.range, kTextX + 21 * 6, y);
    num_printerl(s, t.price, kTextX + 30 * 6, y);
    // No time limit here, unlike the other two notices: the player has to close it.
    show_and_wait(s, set_hangar_palette, kNewPlaneSheet, scene::kNewPlane, kNewPlaneTimer, 0);
}

}  // namespace vx
