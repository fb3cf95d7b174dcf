#include "kit/input_wait.h"

#include "core/clock.h"
#include "core/flight.h"
#include "gfx/ed.h"
#include "gfx/scenes.h"
#include "kit/help.h"
#include "kit/shell.h"
#include "platform/keys.h"

namespace vx {

namespace {

// Ends the wait: the queue is emptied, the button let go, the pointer taken
// off the shown page, and the one-wait requests are spent.
void finish_wait(Shell& s)
{
    clear_kb(s);
    remove_click(s.ed);
    replaceblock(s.ed);
    s.timeout = 0;
    s.animation = 0;
}

// Puts the pointer at the mouse position on the shown page.
void redraw_pointer(Ed& ed)
{
    replaceblock(ed);
    ed.toggle_mouse_x = ed.mouse_x;
    ed.toggle_mouse_y = ed.mouse_y;
    grabmouseblock(ed);
    prt_mouse(ed);
}

// Every screen closes or cancels on Space; Escape, the key a player reaches for first, does the
// same, except in a text editor, where Space is a character.
void escape_as_space(Shell& s)
{
    Ed& ed = s.ed;
    if (s.typing_text || ed.last_keycode != scan::escape) return;
    ed.last_key = ' ';
    ed.last_keycode = scan::space;
}

}  // namespace

void toggle_getkey(Shell& s, int16_t playgame)
{
    // Whatever the wait ends with, the screens find every aircraft where it is.
    struct CatchUp {
        World& w;
        ~CatchUp() { catch_up_flights(w); }
    } catch_up{s.w};
    Ed& ed = s.ed;
    World& w = s.w;
    toggle(ed);
    w.redo_screen = 0;
    if (!s.in_help) s.waiting_help = s.help;
    grabmouseblock(ed);
    // A button still held (the right one, which nothing waits for) ends the wait at once.
    if (ed.click != 0) {
        finish_wait(s);
        return;
    }
    for (;;) {
        redraw_pointer(ed);
        for (;;) {
            if (playgame == 1) {
                const int16_t year = w.year;
                run_game(w);
                if (w.year != year && s.year_closed) s.year_closed(s);
            }
            if (s.animation != 0) run_animation(*s.gfx, s.animation, s.scene);
            if (w.redo_screen == 1 || w.game_finished == 1) {
                grabmouseblock(ed);
                ed.last_key = 0;
                s.mouse_clicked = 0;
                finish_wait(s);
                return;
            }
            if (s.timeout > 0) {
                --s.timeout;
                vsync(ed);
                if (s.timeout == 0) {
                    ed.last_key = ' ';
                    finish_wait(s);
                    return;
                }
            }
            read_keyb(ed);
            // The pointer may go 4 pixels past the right edge.
            ed.SCREEN_WIDTH = static_cast<int16_t>(ed.SCREEN_WIDTH + 4);
            read_mouse(ed);
            ed.SCREEN_WIDTH = static_cast<int16_t>(ed.SCREEN_WIDTH - 4);
            const bool idle = w.redo_screen == 0 && ed.click == 0 && ed.last_key == 0 && ed.last_keycode == 0 &&
                              ed.mouse_x == ed.toggle_mouse_x && ed.mouse_y == ed.toggle_mouse_y;
            if (!idle) break;
            // With the world held nothing can happen before the next frame; sleeping
            // until then keeps an open dialog from occupying a processor.
            if (playgame != 1 && s.timeout == 0) vsync(ed);
        }
        // Help is shown over the screen and the wait goes on as if nothing had been pressed.
        if (!s.in_help && is_help_key(ed.last_key, ed.last_keycode, s.help)) {
            show_help(s);
            ed.last_key = 0;
            ed.last_keycode = 0;
            remove_click(ed);
            ed.click = 0;
            continue;
        }
        s.mouse_clicked = ed.click != 0 ? 1 : 0;
        if (ed.last_key != 0 || ed.last_keycode != 0) ed.click = 1;
        if (ed.click != 0) break;
        // The mouse only moved: redraw the pointer and wait on.
    }
    escape_as_space(s);
    finish_wait(s);
}

void clear_kb(Shell& s)
{
    Ed& ed = s.ed;
    const uint8_t key = ed.last_key;
    const uint8_t keycode = ed.last_keycode;
    while (ed.last_key != 0) read_keyb(ed);
    ed.last_key = key;
    ed.last_keycode = keycode;
}

void init_mouse_from_c(Shell& s)
{
    // Chosen before the sheets are read: the view is of the whole buffer, which the load fills.
    s.ed.mouse_sheet = s.assets.vlxpanel_ega.bytes();
    init_mouse(s.ed);
}

}  // namespace vx
