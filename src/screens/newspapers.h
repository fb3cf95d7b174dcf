#pragma once
// The newspapers: the New Year's front page that closes each year from 1946 to
// 1984 with the year's headline, and the paper that ends a game.
#include <cstdint>

namespace vx {

struct Shell;

// The headline of the paper that closes `year` (1946-1984); null for any other year.
const char* newspaper_headline(int year);

// The front page that closes the current year: "1947.squ" for 1946 ... "1985.squ"
// for 1984, its headline centred on the line at y 167. No paper after 1984.
void show_newspaper(Shell& s);

// The paper that ends a game: 1 the bank shut the last human airline, 2 the year
// 1986 came, 3 a human airline was taken over. After a takeover the paper stays
// shown for the question whether to play on; finish_last_newspaper then restores
// the main screen's palette and pages.
void last_newspaper(Shell& s, int cause);
void finish_last_newspaper(Shell& s);

}  // namespace vx
