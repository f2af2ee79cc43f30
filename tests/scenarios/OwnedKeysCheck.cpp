// Every preference key the app writes in its scenarios must be registered as owned, so that a
// house-ad record named after it is refused. Reads each scenario's trace after the scenarios ran;
// keys a script sets itself and the keys of served house-ad entries are theirs, not the app's.
// A game's new scenarios are covered as they are added.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Games.h"
#include "shell/OwnedKeys.h"
#include "shell/ads/ClassMyAds.h"

namespace fs = std::filesystem;

namespace {

// Keys the script sets and house-ad entries it serves; false when the script runs another app.
bool ReadScript(const fs::path& script, std::set<std::string>& theirs) {
    std::ifstream in(script);
    std::string line;
    bool first = true;
    while (std::getline(in, line)) {
        if (first && line.rfind("# app:", 0) == 0) return false;
        first = false;
        std::istringstream words(line);
        std::string cmd, a, b, c;
        words >> cmd >> a >> b >> c;
        if (cmd == "pref" && a == "set") theirs.insert(b);
        if (cmd == "serve" && b.ends_with(".list")) {
            std::ifstream list(script.parent_path() / b, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(list)), std::istreambuf_iterator<char>());
            for (const skorvel::ClassMyAds& entry : skorvel::ParseMyAdsList(text)) theirs.insert(entry._dbName);
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: owned_keys_check SCENARIO_BUILD_DIR SCENARIO_SOURCE_DIR\n";
        return 2;
    }
    skorvel::RegisterGames();
    int checked = 0, failures = 0;
    for (const auto& dir : fs::directory_iterator(argv[1])) {
        const fs::path trace = dir.path() / "trace.jsonl";
        const fs::path script = fs::path(argv[2]) / (dir.path().filename().string() + ".txt");
        std::set<std::string> theirs;
        if (!fs::exists(trace) || !fs::exists(script) || !ReadScript(script, theirs)) continue;
        ++checked;
        std::set<std::string> reported;
        std::ifstream in(trace);
        for (std::string line; std::getline(in, line);) {
            const auto record = nlohmann::json::parse(line, nullptr, false);
            if (!record.is_object() || record.value("kind", "") != "pref" || record.value("op", "") != "set") continue;
            const std::string key = record.value("key", "");
            if (skorvel::IsAppOwnedPrefKey(key) || theirs.contains(key) || !reported.insert(key).second) continue;
            std::cerr << script.string() << ": the app writes the key '" << key
                      << "', which no owner registers (skorvel::RegisterOwnedKeys from its key constants)\n";
            ++failures;
        }
    }
    if (checked == 0) {
        std::cerr << "owned_keys_check: no scenario traces of the app under " << argv[1] << "\n";
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
