#pragma once
// PC keyboard scan codes (set 1, as the keyboard BIOS reports them) and the character each key gives.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/platform.h"

namespace vx {

namespace scan {
constexpr uint8_t escape = 0x01;
constexpr uint8_t backspace = 0x0E;
constexpr uint8_t tab = 0x0F;
constexpr uint8_t enter = 0x1C;
constexpr uint8_t space = 0x39;
constexpr uint8_t f1 = 0x3B;  // F1-F10 are 0x3B-0x44
constexpr uint8_t home = 0x47;
constexpr uint8_t up = 0x48;
constexpr uint8_t page_up = 0x49;
constexpr uint8_t left = 0x4B;
constexpr uint8_t right = 0x4D;
constexpr uint8_t end = 0x4F;
constexpr uint8_t down = 0x50;
constexpr uint8_t page_down = 0x51;
constexpr uint8_t insert = 0x52;
constexpr uint8_t del = 0x53;
// Pause has no code of its own in the keyboard BIOS; it reaches the game as the code its
// make sequence ends with (E1 1D 45), which Num Lock, taken by the platform, never delivers.
constexpr uint8_t pause = 0x45;
}  // namespace scan

// The scan code of the key that types `c` on a US keyboard (Shift included); 0 for other characters.
uint8_t scan_code_for_char(char c);

// The key press of a typed printable character (32-126): the character and its key's scan code.
KeyPress key_for_char(char c);

// The named keys of input scripts: "enter", "up", "down", "left", "right", "backspace", "delete",
// "escape", "f1", "pause". Empty for any other name.
std::optional<KeyPress> named_key(std::string_view name);

}  // namespace vx
