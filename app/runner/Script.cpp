#include "app/runner/Script.h"

#include <cctype>
#include <sstream>

namespace skorvel {

namespace {

// Every kind of blank counts: a line of only a form feed or a vertical tab is an empty line.
constexpr const char* kBlanks = " \t\r\n\f\v";

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(kBlanks);
    if (b == std::string::npos) return {};
    const size_t e = s.find_last_not_of(kBlanks);
    return s.substr(b, e - b + 1);
}

}  // namespace

std::string ScriptLine::Rest(size_t n) const {
    size_t pos = 0;
    for (size_t i = 0; i < n; ++i) {
        pos = text.find_first_not_of(kBlanks, pos);
        if (pos == std::string::npos) return {};
        pos = text.find_first_of(kBlanks, pos);
        if (pos == std::string::npos) return {};
    }
    const size_t start = text.find_first_not_of(kBlanks, pos);
    return start == std::string::npos ? std::string() : text.substr(start);
}

std::vector<ScriptLine> ReadScript(std::istream& in) {
    std::vector<ScriptLine> lines;
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        // '#' starts a comment only at a word's start, so "press Foo #2" and colours in texts work.
        std::string text;
        for (size_t i = 0; i < raw.size(); ++i) {
            const bool wordStart = i == 0 || std::isspace(static_cast<unsigned char>(raw[i - 1]));
            if (raw[i] == '#' && wordStart && !(i + 1 < raw.size() && raw[i + 1] >= '0' && raw[i + 1] <= '9')) break;
            text += raw[i];
        }
        text = Trim(text);
        if (text.empty()) continue;
        ScriptLine line;
        line.number = number;
        line.text = text;
        std::istringstream words(text);
        for (std::string w; words >> w;) line.words.push_back(w);
        if (line.words.empty()) continue;
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace skorvel
