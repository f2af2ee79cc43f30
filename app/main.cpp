// The desktop app and the headless runner.
#include <cstdio>

#include "app/Games.h"
#include "app/runner/App.h"
#include "app/runner/Options.h"

// A bad command line exits with 2 and help with 0, both before anything is set up; otherwise the
// exit status is what RunApp returns.
int main(int argc, char** argv) {
    std::string error;
    auto options = skorvel::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "skorvelrise: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(skorvel::HelpText(), stdout);
        return 0;
    }
    return skorvel::RunApp(*options, skorvel::RegisterGames);
}
