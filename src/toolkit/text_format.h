#pragma once
// printf-style formatting into a std::string of any length, and which
// characters show on screen.
#include <string>

std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The text with the blanks at the end of each of its lines taken off: what a
// text file the game writes holds.
std::string WithoutTrailingBlanks(const std::string& text);

// Printable ASCII other than the blank: what shows as a map glyph, and what a
// key can give as a symbol.
constexpr bool IsVisibleCharacter(int c) { return c > ' ' && c <= '~'; }
