// Any text as an input script: the parser either reports one bad line or gives commands whose
// values lie in their ranges.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/headless/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vx::ScriptParse p = vx::parse_script(text);
    if (!p.ok()) {
        if (p.error_line < 1 || !p.lines.empty() || p.error.empty()) __builtin_trap();
        return 0;
    }
    for (const vx::ScriptLine& l : p.lines) {
        if (l.x < 0 || l.x > 319 || l.y < 0 || l.y > 199 || l.frames < 0) __builtin_trap();
        if (l.op == vx::ScriptLine::Op::shot && (l.name.empty() || l.name.find('/') != std::string::npos)) __builtin_trap();
    }
    return 0;
}
