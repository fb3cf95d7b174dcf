/*
 * Picks a world's frontend, or one shared do-nothing object.
 */
#include "world/frontend.h"

#include "world/world.h"

namespace vx {

Frontend& frontend_of(World& w)
{
    static Frontend headless;
    return w.frontend ? *w.frontend : headless;
}

}  // namespace vx
