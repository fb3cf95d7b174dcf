/*
 * Hands the unfinished game to the ordinary save routine under a fixed name, and turns a failure
 * into a message only.
 */
#include "ui/autosave.h"

#include <cstdio>

#include "kit/shell.h"
#include "save/savegame.h"

namespace vx {

void write_autosave(Shell& s)
{
    if (s.w.game_finished) return;
    const std::string path = save_path(s, kAutosaveName);
    const DiskResult r = savegame(s.w, path);
    if (!r.ok()) std::fprintf(stderr, "velantrix: the autosave failed: %s\n", r.reason.c_str());
}

}  // namespace vx
