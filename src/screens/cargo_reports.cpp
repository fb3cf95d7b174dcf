#include "screens/cargo_reports.h"

#include "gfx/assets.h"
#include "gfx/ed.h"
#include "gfx/palettes.h"
#include "kit/input_wait.h"
#include "kit/main_view.h"
#include "kit/map_dialog.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "screens/screen_files.h"
#include "world/tables.h"
#include "kit/help.h"

namespace vx {

namespace {

constexpr const char* kJobsTitle = "CARGO JOBS AVAILABLE              More Ok";
constexpr const char* kJobsHotkeys = "                                  M    O";
constexpr const char* kJobsHeader = "Site           Volume     Landing Rights";
constexpr int kJobsRows = 7;
constexpr int16_t kJobsX = 30, kJobsFirstRow = 151, kJobsRowStep = 7, kVolumeX = 120;
constexpr int16_t kRightsX[kAirlines] = {186, 210, 234, 258};
constexpr int16_t kCargoOfficeScene = 12;
constexpr int16_t kCargoOfficeTimer = 23;
constexpr const char* kCargoOfficeSheet = "cargoff2.ega";

constexpr const char* kDemandTitle = " DEMAND FOR CARGO PICK-UP";
constexpr const char* kDemandLegend = "= High Demand/= Very High Demand";
constexpr int16_t kHighDemandDot = 4, kVeryHighDemandDot = 0;

struct JobsPage {
    int sites[kJobsRows] = {};
    int rows = 0;
    int next = 0;
};

// Sites from `start` with cargo waiting and the airline's rights; the next page
// goes on after the last site looked at, and from site 0 again after an empty page.
JobsPage jobs_page(const World& w, int airline, int start)
{
    JobsPage page;
    const int a = airline_index(airline);
    int site = start;
    for (; site < kSites && page.rows < kJobsRows; ++site)
        if (w.site[site].cargo_units >= 1 && w.site[site].rights[a] == 1) page.sites[page.rows++] = site;
    page.next = page.rows == 0 ? 0 : site;
    return page;
}

void draw_jobs(Shell& s, const JobsPage& page)
{
    const World& w = s.w;
    draw_box(s, 8, 128, 290, 3, kMessageTiles);
    text_printer(s, kJobsTitle, kJobsX, 130, 0);
    text_printer(s, kJobsHotkeys, kJobsX, 130, 1);
    text_printer(s, kJobsHeader, kJobsX, 144, 0);
    for (int r = 0; r < page.rows; ++r) {
        const site_struc& site = w.site[page.sites[r]];
        const int16_t y = static_cast<int16_t>(kJobsFirstRow + kJobsRowStep * r);
        char name[sizeof site.name + 1] = {};
        for (size_t i = 0; i < site.name.size() && site.name[i] != 0; ++i) name[i] = site.name[i];
        text_printer(s, name, kJobsX, y, 0);
        num_printer(s, site.cargo_units, kVolumeX, y);
        for (int a = 0; a < kAirlines; ++a)
            if (site.rights[static_cast<size_t>(a)] == 1) text_printer(s, kAirlineCodes[a], kRightsX[a], y, 0);
    }
}

}  // namespace

bool very_high_cargo_demand(const World& w, const site_struc& site)
{
    const int size = site.rating == kRatingLarge ? 4 : site.rating == kRatingMedium ? 2 : 1;
    return site.cargo_units >= 10 * size * (w.year - 1945);
}

void add_cargo_files(std::vector<AssetUse>& uses)
{
    uses.push_back({kCargoOfficeSheet, kGrassRawBytes, scene_sheet_check(kCargoOfficeScene)});
}

constexpr HelpLine kCargoJobsHelpLines[] = {
    {"m", "More: the next page", "m"},
    {"click More", "The same"},
    {"any key", "Closes the list", kAnyOtherKey},
};
constexpr HelpTable kCargoJobsHelp{"Cargo jobs available", kCargoJobsHelpLines};
constexpr HelpLine kCargoDemandHelpLines[] = {
    {"any key", "Closes it (a click too)", kAnyOtherKey},
};
constexpr HelpTable kCargoDemandHelp{"Cargo demand", kCargoDemandHelpLines};

void report_cargo(Shell& s, int player)
{
    HelpScope help(s, kCargoJobsHelp);
    World& w = s.w;
    if (player < 1 || player > kAirlines) return;
    set_black_palette(s.ed);
    load_cargooff(*s.gfx);
    prt_raw_to_log(s, std::span<const uint8_t>(s.assets.grass_raw.data(), kRawPictureBytes));
    // The office picture is kept in page 3 while the sheet goes over the picture buffer; each page's
    // box is drawn over it (and over the last page's box) and becomes the scene's backdrop.
    copy_log_to_page3(s.ed);
    // without its sheet the office waits over the still picture
    const bool animated = load_grass_sheet(*s.gfx, kCargoOfficeSheet, kCargoOfficeScene) > 0;
    int start = 0;
    bool first = true;
    for (;;) {
        const JobsPage page = jobs_page(w, player, start);
        copy_page3_to_log(s.ed);
        draw_jobs(s, page);
        if (first) {
            toggle(s.ed);
            set_cargooff_palette(s.ed);
            copy_page3_to_log(s.ed);
            draw_jobs(s, page);
            first = false;
        }
        // the page with its box is the backdrop the clerk's steps are drawn over
        copy_log_to_page3(s.ed);
        if (animated) {
            s.animation = kCargoOfficeScene;
            s.scene.animation_timer = kCargoOfficeTimer;
        }
        toggle_getkey(s, 0);
        const bool more = s.ed.mouse_on == 1 && s.mouse_clicked == 1 ? mousehit(s, 234, 134, 264, 140) != 0
                                                                      : s.ed.last_key == 'm';
        if (!more) return;
        start = page.next;
    }
}

void report_cargo_demand(Shell& s)
{
    HelpScope help(s, kCargoDemandHelp);
    World& w = s.w;
    load_worldmap(*s.gfx);  // the plain map, in the palette already on
    prt_raw_to_log(s, std::span<const uint8_t>(s.assets.grass_raw.data(), kRawPictureBytes));
    draw_longbox(s, 8, 8, kCommandBarTiles);
    text_printer(s, kDemandTitle, 5, 7, 0);
    auto dot = [&](int16_t frame, int16_t x, int16_t y) {
        s.ed.spr_var = frame;
        s.ed.spr_var_x = x;
        s.ed.spr_var_y = y;
        prt_sprite2(s, s.assets.dots_ega.bytes());
    };
    for (const site_struc& site : w.site)
        if (site.cargo_units != 0)
            dot(very_high_cargo_demand(w, site) ? kVeryHighDemandDot : kHighDemandDot, site.xpos, site.ypos);
    // in black: its second line lies on the white of the polar ice
    text_printer(s, kDemandLegend, 20, 175, 1);
    draw_legend_backing(s, 173, 180);
    dot(kHighDemandDot, 6, 173);
    dot(kVeryHighDemandDot, 6, 180);
    draw_info(s);
    toggle_getkey(s, 0);
}

}  // namespace vx
