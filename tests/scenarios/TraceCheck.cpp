// Checks a trace against an expectation file: each non-comment line of the file must be found, in
// order, as a substring of successive trace lines.
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: trace_check TRACE EXPECT\n";
        return 2;
    }
    std::ifstream trace(argv[1]);
    std::ifstream expect(argv[2]);
    if (!trace || !expect) {
        std::cerr << "trace_check: cannot read " << (!trace ? argv[1] : argv[2]) << "\n";
        return 2;
    }
    std::string want, line;
    int lineNumber = 0;
    while (std::getline(expect, want)) {
        ++lineNumber;
        if (want.empty() || want[0] == '#') continue;
        bool found = false;
        while (std::getline(trace, line))
            if (line.find(want) != std::string::npos) {
                found = true;
                break;
            }
        if (!found) {
            std::cerr << argv[2] << ":" << lineNumber << ": the trace lacks, in order: " << want << "\n";
            return 1;
        }
    }
    return 0;
}
