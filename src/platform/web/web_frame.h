#pragma once
// The frame wait in the browser: the page cannot sleep, so the wait hands control back to the
// browser (ASYNCIFY unwinds and later resumes the game's stack) until its next animation frame.

namespace vx {

// Returns at the browser's next display frame; the page, its input and its sound run meanwhile.
void wait_for_animation_frame();

}  // namespace vx
