#pragma once
// Random events of the month.
#include "world/world.h"

namespace vx {

// The kinds of disruption, in the order of their draw.
enum class Disruption { ControllersStrike = 0, Fog = 1, BadWeather = 2, BaggageStrike = 3 };

// The monthly random event: an advert of one airline, or a disruption that
// makes every leg arriving at one site earn nothing until the month end.
void site_out(World& w);

}  // namespace vx
