/*
 * Plays a fixed run of ten picture pages, with a jump to the last one from two of them. run_intro
 * steps through kPages by index, and show_page puts up one record and waits in toggle_getkey. The
 * key and click state left by that wait then decides which page follows. The same table feeds
 * add_intro_files, so the list of needed files follows any change to the pages.
 */
#include "screens/intro.h"

#include "gfx/assets.h"
#include "gfx/ed.h"
#include "gfx/palettes.h"
#include "gfx/scenes.h"
#include "kit/input_wait.h"
#include "kit/shell.h"
#include "kit/toolkit.h"
#include "platform/keys.h"
#include "kit/help.h"
#include "screens/screen_files.h"

namespace vx {

constexpr HelpLine kIntroHelpLines[] = {
    {"any key", "Ends the page early (a click too)", kAnyOtherKey},
    {"Enter", "On the title picture: straight to the last page", "\r"},
};
constexpr HelpTable kIntroHelp{"The story of flight", kIntroHelpLines};

namespace {

struct IntroPage {
    const char* picture;
    const char* caption;  // null: none
    const char* sheet;    // null: no scene
    int16_t scene;
    int16_t timer;
    // The limit of the page's wait, handed to s.timeout; timer is separate and is used only when
    // the sheet has loaded.
    int32_t frames;
    void (*palette)(Ed&);
};

// Positions in kPages. A page put in or taken out moves kLast, and the other two if it comes
// before them.
constexpr int kLogo = 0, kTitle = 1, kFirstStory = 2, kLast = 9;

const IntroPage kPages[10] = {
    {"logo1.squ", nullptr, nullptr, 0, 0, 100, set_splash_palette},
    {"atitle3.squ", nullptr, "vlxt.ega", scene::kTitle, 600, 300, set_intro_palette},
    {"intro1.squ", "   MAN DREAMS OF FLIGHT", "intro1.ega", scene::kPage1, 400, 80, set_paper_palette},
    {"intro2.squ", " WITH HOT AIR IT HAPPENED", "intro2.ega", scene::kPage2, 400, 120, set_paper_palette},
    {"intro3.squ", "THEN CAME POWERED FLIGHT", "intro3.ega", scene::kPage3, 400, 120, set_paper_palette},
    {"intro4.squ", "   MAN WAS NOT SATISFIED", "intro4.ega", scene::kPage4, 400, 100, set_paper_palette},
    {"intro5.squ", "    AND CREATED FASTER", "intro5.ega", scene::kPage5, 300, 120, set_paper_palette},
    {"intro6.squ", "     AND LARGER PLANES", "intro6.ega", scene::kPage6, 250, 150, set_paper_palette},
    {"intro7.squ", "      TO SEE THE WORLD", nullptr, 0, 0, 200, set_paper_palette},
    {"win.squ", "   A NEW AIRLINE FORMED", nullptr, 0, 0, 500, set_paper_palette},
};

constexpr int16_t kCaptionY = 167;

// One page: after a fade to black its picture and caption, kept in page 3 as the
// scene's background, shown in its palette; then its scene plays while it waits.
void show_page(Shell& s, const IntroPage& p)
{
    // The palette stays black until the new picture has been toggled into view, so it never
    // appears in the colours of the page before.
    set_black_palette(s.ed);
    load_squ(*s.gfx, p.picture);
    prt_raw_to_log(s, std::span<const uint8_t>(s.assets.grass_raw.data(), kRawPictureBytes));
    if (p.caption != nullptr) text_printerl_centred(s, p.caption, kCaptionY);
    copy_log_to_page3(s.ed);
    toggle(s.ed);
    p.palette(s.ed);
    // The toggle leaves the other page as the logical one, so it is refilled from page 3 to give
    // the scene the same background to draw on.
    copy_page3_to_log(s.ed);
    // a page whose sheet cannot be read waits over its still picture
    if (p.sheet != nullptr && load_grass_sheet(*s.gfx, p.sheet, p.scene) > 0) {
        s.animation = p.scene;
        s.scene.animation_timer = p.timer;
    }
    s.timeout = p.frames;
    toggle_getkey(s, 0);
}

}  // namespace

// Each page adds its picture and, if it has one, its sheet with the check for its scene: ten
// pictures and seven sheets make 17 entries.
void add_intro_files(std::vector<AssetUse>& uses)
{
    for (const IntroPage& p : kPages) {
        uses.push_back({p.picture, kSquEnd, picture_problem});
        if (p.sheet != nullptr) uses.push_back({p.sheet, kGrassRawBytes, scene_sheet_check(p.scene)});
    }
}

int run_intro(Shell& s)
{
    HelpScope help(s, kIntroHelp);
    int shown = 0;
    for (int page = kLogo; page <= kLast; ++page) {
        show_page(s, kPages[page]);
        ++shown;
        const bool enter = s.ed.last_keycode == scan::enter;
        // The loop's own increment still follows, hence kLast - 1: Enter on the title sets page to
        // 8, the next pass shows 9, and the result is 3 pages shown. Setting kLast itself would
        // end the loop without the last page.
        if ((page == kTitle && enter) || (page == kFirstStory && (enter || s.mouse_clicked == 1))) page = kLast - 1;
    }
    // The screen is left black, so the caller has to set a palette before its own picture can be
    // seen.
    set_black_palette(s.ed);
    return shown;
}

}  // namespace vx
