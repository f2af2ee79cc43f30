/*
 * Turns the command line into an Options value, or into a one-line error at the first argument
 * that does not fit. Arguments are read from left to right over the defaults, so a repeated option
 * takes its last value, and combinations are checked once all are read. Sizes and numbers are
 * checked here, while the clock and zone stay as text for RunApp to parse. PhoneScreen is separate
 * from the parsing: it works out the portrait screen that a requested size stands for.
 */
#include "app/runner/Options.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/Format.h"

namespace skorvel {

namespace {

bool ParseSize(std::string_view text, int& w, int& h) {
    // Splits at the first x of either case, so "540x960" gives 540 and 960. The outputs are
    // written only after both sides pass, so a bad size leaves the caller's values as they were.
    const size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    int32_t a = 0, b = 0;
    if (!engine::Format::TryParseInt(text.substr(0, x), a) || !engine::Format::TryParseInt(text.substr(x + 1), b))
        return false;
    // A phone screen, not a poster: sides up to 8192 pixels.
    constexpr int32_t kMaxSide = 8192;
    if (a <= 0 || b <= 0 || a > kMaxSide || b > kMaxSide) return false;
    w = a;
    h = b;
    return true;
}

}  // namespace

// Compares shapes by cross-multiplying in 64 bits, which avoids rounding and overflow. The default
// 540x960 passes both tests unchanged: 2160 is not above 2880, and 11880 is not below 8640. The
// clamp keeps a side from becoming 0, as with a height of 1, where 1 * 3 / 4 would give 0.
ScreenSize PhoneScreen(int width, int height) {
    // Widest 3:4, tallest 9:22.
    const auto fit = [](int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 1, INT32_MAX)); };
    // Too wide, so the height stays and the width shrinks: for 1920x1080, 7680 is above 3240 and
    // the width becomes 810.
    if (int64_t{width} * 4 > int64_t{height} * 3) return {fit(int64_t{height} * 3 / 4), height};
    // Too tall, so the width stays and the height shrinks: for 540x1920, 11880 is below 17280 and
    // the height becomes 1320.
    if (int64_t{width} * 22 < int64_t{height} * 9) return {width, fit(int64_t{width} * 22 / 9)};
    return {width, height};
}

// The text is printed as it stands. The defaults and script commands in it are written by hand, so
// a change to Options or to ScriptRunner's commands has to be repeated here.
const char* HelpText() {
    return R"(skorvelrise - eight casual mini-games behind one hub

Usage: skorvelrise [options]

  --headless              run without a window, at a fixed frame time, deterministic for a seed;
                          without a script it runs until Ctrl+C or SIGTERM, which save and stop it
  --script FILE           drive the app from a script ("-" reads standard input)
  --trace FILE            write one JSON object per line for everything a tester would watch
  --data-dir DIR          preferences, files and logs (default: the XDG data folder; headless: a
                          fresh temporary folder)
  --seed N                seed of the shared random generator
  --clock ISO-DATE        the simulated clock's start (headless)
  --tz +HH:MM             the simulated clock's zone (default +00:00)
  --screen WxH            screen size in pixels (default 540x960); portrait from 3:4 to 9:22,
                          a wider (landscape) or taller one shows that portrait letterboxed
  --frame-time S          headless frame time in seconds (default 1/60)
  --lang NAME             system language (English, ChineseSimplified, ...)
  --device-id ID          device id (default derived from the seed)
  --dpi N                 screen dots per inch (default 0, unknown)
  --ad-seconds S          how long a shown test ad lasts (default 1)
  --remote-settings FILE  remote setting values
  --net real|local        local (default): only served URLs answer
  --screenshot FILE       write a PNG of the window after --after seconds, then quit (not headless)
  --after SECONDS
  --help                  this text

Script commands, one a line, '#' starts a comment:
  wait SECONDS | frames N | frametime S
  press HANDLER [#N]      click the active interactable button bound to that handler
  tap NAME                click the button or object with that name
  touch X Y | drag X1 Y1 X2 Y2 SECONDS | hold X Y SECONDS | finger ID down|move|up X Y
  key NAME                Escape, Up, Down, Left, Right, A-Z, 0-9, Return, Space
  type TEXT               into the focused input field
  pref set KEY int|float|string VALUE | pref delete KEY
  expect scene NAME | expect text SUBSTRING | expect pref KEY VALUE
  pause SECONDS | clock ISO-DATE | clock +S|-S
  ads fill on|off | ads reward on|off | store approve|cancel|fail | net online|offline
  serve URL FILE [STATUS] | serve URL hang | installed PACKAGE | social on|off
  screenshot FILE | dump | quit
Screen coordinates are pixels with the origin at the bottom left.
An unknown command, a failed press, tap or expect ends the run with exit status 1.
)";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument whatever it looks like, so "--tz -03:00" works although the
        // value starts with a dash. Advancing i keeps the loop from reading the value as an
        // option.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after this, so a later bad argument still gives an error in place of
            // the help.
            o.help = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--script") {
            if (!value(o.script)) return std::nullopt;
        } else if (arg == "--trace") {
            if (!value(o.trace)) return std::nullopt;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) return std::nullopt;
        } else if (arg == "--seed") {
            int32_t seed = 0;
            if (!value(v)) return std::nullopt;
            if (!engine::Format::TryParseInt(v, seed)) {
                error = "--seed needs a whole number, not '" + v + "'";
                return std::nullopt;
            }
            // Set only when the option is given, so RunApp can tell an explicit 0 from no seed at
            // all.
            o.seed = seed;
        } else if (arg == "--clock") {
            if (!value(o.clock)) return std::nullopt;
        } else if (arg == "--tz") {
            if (!value(o.tz)) return std::nullopt;
        } else if (arg == "--lang") {
            if (!value(o.lang)) return std::nullopt;
        } else if (arg == "--device-id") {
            if (!value(o.deviceId)) return std::nullopt;
        } else if (arg == "--remote-settings") {
            if (!value(o.remoteSettings)) return std::nullopt;
        } else if (arg == "--net") {
            if (!value(o.netMode)) return std::nullopt;
            if (o.netMode != "real" && o.netMode != "local") {
                error = "--net takes real or local";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) return std::nullopt;
        } else if (arg == "--screen") {
            if (!value(v)) return std::nullopt;
            if (!ParseSize(v, o.screenWidth, o.screenHeight)) {
                error = "--screen takes WIDTHxHEIGHT, each from 1 to 8192, not '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--dpi") {
            int32_t dpi = 0;
            if (!value(v)) return std::nullopt;
            // Zero is allowed and stands for an unknown density.
            if (!engine::Format::TryParseInt(v, dpi) || dpi < 0) {
                error = "--dpi needs a whole number";
                return std::nullopt;
            }
            o.dpi = dpi;
        } else if (arg == "--frame-time" || arg == "--ad-seconds" || arg == "--after") {
            float f = 0;
            if (!value(v)) return std::nullopt;
            // Written as a negated comparison because NaN compares false with everything: "f <= 0"
            // would let it through.
            if (!engine::Format::TryParseFloat(v, f) || !(f > 0.0f) || f > 3600.0f) {
                if (!(arg == "--after" && f == 0.0f)) {
                    error = std::string(arg) + " needs a positive number of seconds";
                    return std::nullopt;
                }
            }
            (arg == "--frame-time" ? o.frameTime : arg == "--ad-seconds" ? o.adSeconds : o.screenshotAfter) = f;
        } else {
            error = "unknown option '" + std::string(arg) + "' (see --help)";
            return std::nullopt;
        }
    }
    // Checked after the loop because the two options may come in either order.
    if (o.headless && !o.screenshot.empty()) {
        error = "--screenshot needs the window, and --headless has none: drop --headless (under Xvfb: xvfb-run -a)";
        return std::nullopt;
    }
    return o;
}

}  // namespace skorvel
