#pragma once
// The letter widths of the large font (font22.ega): how far the printer steps
// after each glyph. The asset generator draws every glyph to leave a gap in
// this width, and the large printer steps by it.
namespace vx {

constexpr int kLargeFontFirst = 32;  // the font holds codes 32-90
constexpr int kLargeFontLast = 90;
constexpr int kLargeFontSpace = 10;  // a space, and a character the font does not hold

constexpr int large_font_advance(int c)
{
    switch (c) {
    case 'A': case 'G': case 'J': case 'L': case 'V': return 14;
    case 'I': return 11;
    case 'M': return 17;
    case 'N': case 'W': return 16;
    case 'R': return 15;
    case 'S': case 'T': return 12;
    case ' ': return kLargeFontSpace;
    default: return 13;
    }
}

}  // namespace vx
