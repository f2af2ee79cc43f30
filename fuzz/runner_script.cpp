// Runner scripts and command lines are typed by hand: any bytes read into lines and options
// without a crash, every kept line has a command word, and its rest never runs past the line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner/Options.h"
#include "app/runner/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    for (const skorvel::ScriptLine& line : skorvel::ReadScript(in)) {
        if (line.words.empty() || line.text.empty() || line.number < 1) std::abort();
        for (size_t n = 0; n <= line.words.size() + 1; ++n)
            if (line.Rest(n).size() > line.text.size()) std::abort();
    }
    // The same bytes as a command line, split at NULs and newlines.
    std::vector<std::string> args{"skorvelrise"};
    std::string arg;
    for (char c : text) {
        if (c == '\0' || c == '\n') {
            args.push_back(arg);
            arg.clear();
        } else {
            arg += c;
        }
    }
    args.push_back(arg);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    std::string error;
    const auto options = skorvel::ParseOptions(static_cast<int>(argv.size()), argv.data(), error);
    if (!options && error.empty()) std::abort();
    if (options) {
        const auto phone = skorvel::PhoneScreen(options->screenWidth, options->screenHeight);
        if (phone.width <= 0 || phone.height <= 0) std::abort();
    }
    return 0;
}
