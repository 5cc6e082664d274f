/*
 * Reads and writes the compiler's files and turns source text into tokens, collecting every broken
 * rule in a Diagnostics. SplitSourceLines cuts text into numbered token lines, and the number,
 * pair and colour parsers turn tokens into values. Errors are only gathered, never thrown; callers
 * read them back through Broke and Format.
 */
#include "data_compiler/source_text.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "toolkit/colour.h"

void Diagnostics::Add(const std::string& file, int line, const std::string& rule, const std::string& message) {
    errors.push_back({file, line, rule, message});
}

// Finds the first error whose rule matches; duplicates change nothing.
bool Diagnostics::Broke(const std::string& rule) const {
    for (const SourceError& error : errors) {
        if (error.rule == rule) return true;
    }
    return false;
}

// A line of 0 is left out, giving "file: rule: message" for errors about the whole file.
std::string Diagnostics::Format() const {
    std::string text;
    for (const SourceError& error : errors) {
        text += error.file;
        if (error.line > 0) text += ":" + std::to_string(error.line);
        text += ": " + error.rule + ": " + error.message + "\n";
    }
    return text;
}

// Line numbers count every physical line, comments included, so messages point into the file as
// written.
std::vector<SourceLine> SplitSourceLines(const std::string& text, const std::string& file, Diagnostics& diagnostics) {
    std::vector<SourceLine> lines;
    std::istringstream stream(text);
    std::string raw;
    int number = 0;
    while (std::getline(stream, raw)) {
        ++number;
        // Files are read in binary mode, so a CRLF ending leaves a trailing '\r' that is removed
        // here.
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        const size_t first = raw.find_first_not_of(" \t");
        if (first == std::string::npos || raw[first] == '#') continue;
        SourceLine line;
        line.number = number;
        size_t at = first;
        while (at < raw.size()) {
            if (raw[at] == ' ' || raw[at] == '\t') {
                ++at;
                continue;
            }
            Token token;
            if (raw[at] == '"') {
                const size_t close = raw.find('"', at + 1);
                // The rest of the line is dropped but the line keeps its earlier tokens, so a kind
                // line will also fail its column count.
                if (close == std::string::npos) {
                    diagnostics.Add(file, number, "syntax", "a name in double quotes is not closed");
                    break;
                }
                token.text = raw.substr(at + 1, close - at - 1);
                token.quoted = true;
                at = close + 1;
            } else if (raw[at] == '\'' && at + 2 < raw.size() && raw[at + 2] == '\'') {
                token.text = raw.substr(at + 1, 1);
                at += 3;
            } else {
                const size_t end = raw.find_first_of(" \t", at);
                token.text = raw.substr(at, end == std::string::npos ? std::string::npos : end - at);
                at = end == std::string::npos ? raw.size() : end;
            }
            line.tokens.push_back(token);
        }
        lines.push_back(line);
    }
    return lines;
}

bool ParseNumber(const std::string& text, int64_t& value) {
    // Eighteen characters hold at most 18 digits, below the int64 limit, so the accumulation
    // cannot overflow.
    if (text.empty() || text.size() > 18) return false;
    size_t at = 0;
    bool negative = false;
    if (text[0] == '-' || text[0] == '+') {
        negative = text[0] == '-';
        at = 1;
    }
    // A lone sign has no digits and fails.
    if (at == text.size()) return false;
    int64_t result = 0;
    for (; at < text.size(); ++at) {
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) return false;
        result = result * 10 + (text[at] - '0');
    }
    value = negative ? -result : result;
    return true;
}

bool ParsePair(const std::string& text, char separator, int64_t& first, int64_t& second) {
    // The separator is looked for after the first character, so "-3-5" reads as -3 and 5.
    const size_t split = text.find(separator, 1);
    if (split == std::string::npos) return false;
    // Either number may carry its own sign, so "3--5" with '-' reads as 3 and -5.
    return ParseNumber(text.substr(0, split), first) && ParseNumber(text.substr(split + 1), second);
}

// Names are tried first; a number must lie in 0..kColourIndexCount-1.
int32_t ParseColourIndex(const std::string& text) {
    for (int32_t index = 0; index < kColourIndexCount; ++index) {
        if (text == kColourIndexNames[index]) return index;
    }
    int64_t number = 0;
    if (ParseNumber(text, number) && number >= 0 && number < kColourIndexCount) return static_cast<int32_t>(number);
    return -1;
}

bool ReadTextFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad()) return false;
    text = contents.str();
    return true;
}

bool WriteBinaryFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    // An empty vector writes nothing but still creates an empty file; a failing fclose also counts
    // as a failed write.
    bool written = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0) written = false;
    return written;
}
