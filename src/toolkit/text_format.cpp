/*
 * Formats printf-style text into a string sized by a first measuring pass, and strips blanks from
 * line ends.
 */
#include "toolkit/text_format.h"

#include <cstdarg>
#include <cstdio>

std::string FormatText(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list copy;
    // The measuring call uses up its va_list, so it gets a copy and the original stays fresh for
    // the real write.
    va_copy(copy, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text;
    // An empty result or an encoding error (negative) gives an empty string.
    if (length > 0) {
        text.resize(static_cast<std::size_t>(length));
        std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    }
    va_end(arguments);
    return text;
}

std::string WithoutTrailingBlanks(const std::string& text) {
    std::string trimmed;
    trimmed.reserve(text.size());
    std::size_t blanks = 0;  // blanks seen and not yet known to be inside a line
    for (const char c : text) {
        if (c == ' ') {
            ++blanks;
            continue;
        }
        // Blanks are written only when a non-newline character follows, so "a  \nb " becomes
        // "a\nb".
        if (c != '\n') trimmed.append(blanks, ' ');
        blanks = 0;
        trimmed += c;
    }
    return trimmed;
}
