/*
 * Converts full-screen pictures between one colour index per pixel and four bit planes, and packs
 * those planes into a byte-run stream and back. A picture goes out through to_planar and
 * squ_encode and comes home through squ_decode and from_planar, with the flat 32,000-byte plane
 * buffer as the form between them. squ_safe_in_place walks the packets as squ_decode does but only
 * counts bytes, so a change to the packet format must reach all three squ functions. The palettes
 * are plain data and take no part in the packing.
 */
#include "picture.h"

#include <algorithm>

namespace vx::assetgen {

// In all six palettes entries 0, 6 and 12 to 15 hold the same levels, so artwork that keeps to
// those indices looks alike under each of them; the other entries differ from picture to picture.
const Palette game_palette = {{{0, 0, 0},    {0, 40, 56},  {0, 48, 56},  {0, 56, 56},
                               {56, 0, 0},   {56, 48, 0},  {16, 24, 24}, {48, 32, 0},
                               {48, 40, 0},  {40, 48, 0},  {16, 48, 0},  {0, 40, 0},
                               {32, 40, 40}, {24, 32, 32}, {0, 0, 0},    {56, 56, 56}}};

const Palette paper_palette = {{{0, 0, 0},    {48, 48, 56}, {0, 0, 16},   {16, 16, 24},
                                {24, 24, 32}, {32, 32, 40}, {16, 24, 24}, {40, 0, 0},
                                {40, 40, 48}, {0, 16, 8},   {0, 0, 0},    {0, 8, 40},
                                {32, 40, 40}, {24, 32, 32}, {0, 0, 0},    {56, 56, 56}}};

const Palette skyline_palette = {{{0, 0, 0},    {8, 8, 8},    {56, 48, 0},  {16, 0, 0},
                                  {56, 40, 0},  {40, 0, 0},   {16, 24, 24}, {32, 0, 0},
                                  {48, 8, 0},   {56, 16, 0},  {56, 24, 0},  {56, 32, 0},
                                  {32, 40, 40}, {24, 32, 32}, {0, 0, 0},    {56, 56, 56}}};

const Palette ad_palette = {{{0, 0, 0},    {16, 16, 16}, {40, 0, 0},   {56, 48, 0},
                             {48, 48, 48}, {56, 32, 16}, {16, 24, 24}, {32, 0, 0},
                             {48, 8, 0},   {40, 48, 56}, {16, 32, 40}, {24, 40, 48},
                             {32, 40, 40}, {24, 32, 32}, {0, 0, 0},    {56, 56, 56}}};

const Palette wages_palette = {{{0, 0, 0},    {48, 32, 0},  {56, 32, 24}, {56, 40, 0},
                                {0, 0, 24},   {0, 0, 32},   {16, 24, 24}, {48, 24, 16},
                                {40, 16, 0},  {32, 16, 0},  {24, 8, 0},   {16, 0, 0},
                                {32, 40, 40}, {24, 32, 32}, {0, 0, 0},    {56, 56, 56}}};

const Palette comfort_palette = {{{0, 0, 0},    {56, 40, 16}, {56, 32, 0},  {48, 24, 8},
                                  {56, 0, 0},   {24, 32, 8},  {16, 24, 24}, {0, 24, 56},
                                  {40, 16, 0},  {56, 32, 32}, {16, 16, 16}, {0, 0, 40},
                                  {32, 40, 40}, {24, 32, 32}, {0, 0, 0},    {56, 56, 56}}};

std::vector<uint8_t> to_planar(const Canvas& picture)
{
    std::vector<uint8_t> raw(kRawBytes, 0);
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            int c = picture.at(x, y);
            if (c < 0 || c > 15) c = 0;
            // Bit p of the colour goes to plane p. Colour 5 at (10, 1) sets mask 0x20 in byte 41
            // of plane 0 and again in byte 16041, which is plane 2.
            for (int p = 0; p < 4; ++p)
                if ((c >> p) & 1)
                    raw[static_cast<size_t>(p * kPlaneBytes + y * 40 + x / 8)] |=
                        static_cast<uint8_t>(0x80 >> (x % 8));
        }
    return raw;
}

Canvas from_planar(const std::vector<uint8_t>& raw)
{
    Canvas pic(kScreenWidth, kScreenHeight, 0);
    // A short buffer gives a picture wholly of colour 0 rather than a partial one; bytes beyond
    // the 32,000th are ignored.
    if (raw.size() < static_cast<size_t>(kRawBytes)) return pic;
    for (int y = 0; y < kScreenHeight; ++y)
        for (int x = 0; x < kScreenWidth; ++x) {
            int c = 0;
            for (int p = 0; p < 4; ++p)
                if (raw[static_cast<size_t>(p * kPlaneBytes + y * 40 + x / 8)] & (0x80 >> (x % 8))) c |= 1 << p;
            pic.set(x, y, c);
        }
    return pic;
}

// A packet is a count of 1 to 127 followed by that many literal bytes, or 127 + run followed by
// the one byte to repeat. The bytes 5 5 5 7 become 130 5 1 7. Runs may cross rows and planes,
// since the input is taken as one flat string of bytes.
std::vector<uint8_t> squ_encode(const std::vector<uint8_t>& raw)
{
    std::vector<uint8_t> out;
    std::vector<uint8_t> pending;  // literal bytes not yet written
    auto flush = [&] {
        if (pending.empty()) return;
        out.push_back(static_cast<uint8_t>(pending.size()));
        out.insert(out.end(), pending.begin(), pending.end());
        pending.clear();
    };
    size_t i = 0;
    while (i < raw.size()) {
        size_t run = 1;
        while (i + run < raw.size() && raw[i + run] == raw[i] && run < 128) ++run;
        // A run of two pays only where no literal packet is open.
        if (run >= 3 || (run == 2 && pending.empty())) {
            // Open literals must go out before the run, or the bytes would unpack in the wrong
            // order.
            flush();
            // The run is capped at 128 above, so this byte is at most 255; it starts at 129, as
            // single bytes travel as literals.
            out.push_back(static_cast<uint8_t>(127 + run));
            out.push_back(raw[i]);
            i += run;
        } else {
            pending.push_back(raw[i++]);
            // 127 is the largest literal count; 128 would be read back as a run.
            if (pending.size() == 127) flush();
        }
    }
    flush();
    return out;
}

std::vector<uint8_t> squ_decode(const std::vector<uint8_t>& squ)
{
    std::vector<uint8_t> raw(kRawBytes, 0);
    size_t in = 0, out = 0;
    while (out < raw.size() && in < squ.size()) {
        uint8_t b = squ[in++];
        if (b <= 127) {
            // Literals that no longer fit are still consumed but not stored, and a count of 0 just
            // moves on to the next packet.
            for (int k = 0; k < b && in < squ.size(); ++k, ++in)
                if (out < raw.size()) raw[out++] = squ[in];
        } else {
            if (in >= squ.size()) break;
            uint8_t v = squ[in++];
            for (int k = 0; k < b - 127 && out < raw.size(); ++k) raw[out++] = v;
        }
    }
    return raw;
}

bool squ_safe_in_place(const std::vector<uint8_t>& squ)
{
    if (squ.size() > static_cast<size_t>(kSquEnd)) return false;
    size_t read = static_cast<size_t>(kSquEnd) - squ.size();
    const size_t end = kSquEnd;
    size_t write = 0;
    // Checking once a packet is enough: literals move both positions together after the count
    // byte, and a run reads its two bytes before it writes. Only runs let the output gain on the
    // input, by up to 126 bytes each.
    while (write < static_cast<size_t>(kRawBytes) && read < end) {
        uint8_t b = squ[read - (end - squ.size())];
        if (b <= 127) {
            read += 1u + b;
            write += b;
        } else {
            read += 2;
            write += static_cast<size_t>(b - 127);
        }
        // every byte this packet wrote must lie at or before the last byte it read
        if (write > read) return false;
    }
    return true;
}

}  // namespace vx::assetgen
