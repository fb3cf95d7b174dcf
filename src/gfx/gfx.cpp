/*
 * Allocates the context on the heap and stores the platform pointer, unowned.
 */
#include "gfx/gfx.h"

namespace vx {

std::unique_ptr<Gfx> make_gfx(Platform* platform)
{
    auto g = std::make_unique<Gfx>();
    g->ed.platform = platform;
    return g;
}

}  // namespace vx
