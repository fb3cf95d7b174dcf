#include "kit/shell.h"

#include <cstring>

#include "core/new_game.h"
#include "gfx/builtin_font.h"
#include "kit/input_wait.h"
#include "kit/toolkit.h"

namespace vx {

Shell::Shell(Platform* platform)
    : gfx(make_gfx(platform)), ed(gfx->ed), assets(gfx->assets), music(std::make_unique<Music>(platform))
{
    init_world(w);
    // A missing file: its message and its name on the black screen, until a key or click. Without
    // the small font (the first file the game reads) the built-in copy of its glyphs prints them.
    assets.file_not_found = [this](Gfx&, const std::string& file_name) {
        if (assets.fontw8_ega.size == 0) {
            print_builtin(ed, kFileNotFoundText, kFileNotFoundX, kFileNotFoundY, kBuiltinWhite);
            print_builtin(ed, file_name, kFileNotFoundX, kFileNotFoundNameY, kBuiltinWhite);
        } else {
            text_printer(*this, kFileNotFoundText, kFileNotFoundX, kFileNotFoundY, 0);
            text_printer(*this, file_name.c_str(), kFileNotFoundX, kFileNotFoundNameY, 0);
        }
        toggle_getkey(*this, 0);
    };
}

Shell::~Shell() { assets.file_not_found = nullptr; }

void NoticeLog::add(int16_t month, int16_t year, const char* text)
{
    LoggedNotice& e = entries[static_cast<std::size_t>(next)];
    e.month = month;
    e.year = year;
    e.text.fill('\0');
    if (text) std::strncpy(e.text.data(), text, e.text.size() - 1);
    next = (next + 1) % kCapacity;
    if (count < kCapacity) ++count;
}

const LoggedNotice& NoticeLog::newest(int i) const
{
    const int at = ((next - 1 - i) % kCapacity + kCapacity) % kCapacity;
    return entries[static_cast<std::size_t>(at)];
}

std::string save_path(const Shell& s, const char* file_name)
{
    if (s.save_dir.empty()) return file_name;
    return s.save_dir.back() == '/' ? s.save_dir + file_name : s.save_dir + "/" + file_name;
}

}  // namespace vx
