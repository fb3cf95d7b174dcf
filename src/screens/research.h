#pragma once
// The market research report.
#include "finance/awards.h"

namespace vx {

struct Shell;

// The five headings and their verdicts on the desk; waits for a key or click.
void show_research(Shell& s, const ResearchReport& report);

}  // namespace vx
