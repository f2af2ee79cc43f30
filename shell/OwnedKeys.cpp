#include "shell/OwnedKeys.h"

#include <algorithm>
#include <set>

namespace skorvel {

namespace {

// Registration happens once per run, from the games' registration functions; the sets only grow,
// so a test's fresh app sees the same keys as the first.
std::set<std::string, std::less<>>& Keys() {
    static std::set<std::string, std::less<>> keys;
    return keys;
}
std::set<std::string, std::less<>>& Prefixes() {
    static std::set<std::string, std::less<>> prefixes{"engine."};
    return prefixes;
}

}  // namespace

void RegisterOwnedKeys(std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) Keys().emplace(key);
}

void RegisterOwnedKeyPrefixes(std::initializer_list<std::string_view> prefixes) {
    for (std::string_view prefix : prefixes) Prefixes().emplace(prefix);
}

bool IsAppOwnedPrefKey(std::string_view key) {
    if (key.empty() || Keys().contains(key)) return true;
    return std::any_of(Prefixes().begin(), Prefixes().end(),
                       [key](const std::string& prefix) { return key.starts_with(prefix); });
}

std::vector<std::string> OwnedKeys() { return {Keys().begin(), Keys().end()}; }
std::vector<std::string> OwnedKeyPrefixes() { return {Prefixes().begin(), Prefixes().end()}; }

}  // namespace skorvel
