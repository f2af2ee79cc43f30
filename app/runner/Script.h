#pragma once
// A runner script: one command a line, '#' starts a comment.
#include <istream>
#include <string>
#include <vector>

namespace skorvel {

struct ScriptLine {
    int number = 0;
    std::string text;                // the command as written, without comment
    std::vector<std::string> words;  // split on white space
    // The text after the first n words, as written (for "expect text" and "type").
    std::string Rest(size_t n) const;
};

std::vector<ScriptLine> ReadScript(std::istream& in);

}  // namespace skorvel
