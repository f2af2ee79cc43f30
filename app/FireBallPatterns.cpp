// FireBall's pattern editor as a program of its own: the runner and the window of the app, with the
// editor's screens as the only scene.
#include <cstdio>

#include "app/runner/App.h"
#include "app/runner/Options.h"
#include "games/fireball/Register.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = skorvel::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "fireball_patterns: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(skorvel::HelpText(), stdout);
        return 0;
    }
    return skorvel::RunApp(*options, skorvel::fireball::RegisterPatternEditor);
}
