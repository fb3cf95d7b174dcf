// Fuzzes the saved-game loader. Each input is tried twice: as a whole file,
// and as a list of edits over a sound image (so that most tries reach the
// value checks with one field damaged instead of stopping at the size).
// A load either takes the image exactly (writing the world back gives the
// same bytes, reserved bytes zeroed) and leaves a game the rules can play,
// or changes nothing at all. The sound image is a December world one tick
// before its year end, so that edited files reach the year end's rules.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "core/clock.h"
#include "core/new_game.h"
#include "save/save_image.h"

namespace {

using namespace vx;

struct Base {
    World world;
    SaveImage image;
};

const Base& base()
{
    static const Base* b = [] {
        auto* made = new Base;
        made->world.rng.seed(3);
        init_world(made->world);
        made->world.max_game_tick = 1000;
        // December 1946, one tick before the year end: the ticks after a load run the year end
        // (the closing of the books, the judgement, the new year) on whatever the file held.
        while (!(made->world.month == 12 && made->world.game_tick + 1 == made->world.max_game_tick))
            run_game(made->world);
        made->world.takeover_message = {1, 1, 1, 1};
        write_save_image(made->world, made->image);
        return made;
    }();
    return *b;
}

// The image a writer gives for these bytes: the same, with the reserved bytes zeroed.
void clear_reserved(SaveImage& img)
{
    for (std::size_t slot : {save_layout::maintain_high, save_layout::maintain_med, save_layout::maintain_low})
        std::memset(img.data() + slot + 4, 0, 12);
    std::memset(img.data() + save_layout::speed_tick + 2, 0, 2);
}

void try_load(std::span<const uint8_t> bytes)
{
    static World w;
    static SaveImage out;
    static SaveImage expected;
    const Base& b = base();
    w = b.world;
    const LoadCheck check = load_save_image(w, bytes);
    write_save_image(w, out);
    if (check.ok()) {
        std::memcpy(expected.data(), bytes.data(), kSaveImageSize);
        clear_reserved(expected);
        if (std::memcmp(out.data(), expected.data(), kSaveImageSize) != 0) __builtin_trap();
        for (int8_t flag : w.takeover_message)
            if (flag != 0) __builtin_trap();
        if (w.max_game_tick != b.world.max_game_tick) __builtin_trap();
        for (int tick = 0; tick < 3; ++tick) run_game(w);
    } else {
        if (check.problem.empty()) __builtin_trap();
        if (std::memcmp(out.data(), b.image.data(), kSaveImageSize) != 0) __builtin_trap();
        if (w.takeover_message != b.world.takeover_message) __builtin_trap();
    }
}

// Byte 0 moves the file's length around the image size; then groups of a
// 2-byte offset, a length byte and that many bytes overwrite the image.
std::vector<uint8_t> edited_image(const uint8_t* data, std::size_t size)
{
    const SaveImage& sound = base().image;
    std::vector<uint8_t> img(sound.begin(), sound.end());
    if (size == 0) return img;
    const int length_change = static_cast<int8_t>(data[0]);
    img.resize(static_cast<std::size_t>(static_cast<long>(kSaveImageSize) + length_change), 0x5A);
    std::size_t pos = 1;
    while (pos + 3 <= size) {
        const std::size_t offset = (data[pos] | (data[pos + 1] << 8)) % img.size();
        std::size_t n = data[pos + 2];
        pos += 3;
        n = std::min({n, size - pos, img.size() - offset});
        std::memcpy(img.data() + offset, data + pos, n);
        pos += n;
    }
    return img;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    try_load(std::span<const uint8_t>(data, size));
    const std::vector<uint8_t> img = edited_image(data, size);
    try_load(img);
    return 0;
}
