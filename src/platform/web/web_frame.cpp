#include "platform/web/web_frame.h"

#include <emscripten.h>

namespace {

// A page in a hidden tab gets no animation frames; the timer keeps the game going there at the
// browser's slower pace instead of freezing it mid-tick.
EM_ASYNC_JS(void, vx_await_animation_frame, (), {
    await new Promise(function(resolve) {
        var done = false;
        var finish = function() { if (!done) { done = true; resolve(); } };
        requestAnimationFrame(finish);
        setTimeout(finish, 100);
    });
});

}  // namespace

namespace vx {

void wait_for_animation_frame() { vx_await_animation_frame(); }

}  // namespace vx
