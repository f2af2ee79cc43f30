#include "platform/services/LocalRemoteSettings.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>

#include "platform/core/Debug.h"
#include "platform/services/ServiceQueue.h"

namespace engine {

void LocalRemoteSettings::Start() {
    if (_started) return;
    _started = true;
    ServiceQueue::Post([this] {
        const bool fromFile = _loaded;
        completed(fromFile, fromFile && !_values.empty(), fromFile ? kServerResponseOk : kNoServerResponse);
    });
}

bool LocalRemoteSettings::LoadFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        Debug::LogError("Remote settings: cannot read " + path);
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadText(text, path);
}

bool LocalRemoteSettings::LoadText(std::string_view text, const std::string& where) {
    auto values = nlohmann::json::parse(text, nullptr, false);
    if (!values.is_object()) {
        Debug::LogError("Remote settings: " + where + " is not a JSON object.");
        return false;
    }
    _values = std::move(values);
    _loaded = true;
    return true;
}

int LocalRemoteSettings::GetInt(const std::string& key, int defaultValue) const {
    const auto it = _values.find(key);
    if (it == _values.end() || !it->is_number_integer()) return defaultValue;
    constexpr int64_t kMin = std::numeric_limits<int>::min();
    constexpr int64_t kMax = std::numeric_limits<int>::max();
    if (it->is_number_unsigned())
        return it->get<uint64_t>() > static_cast<uint64_t>(kMax) ? defaultValue : it->get<int>();
    const auto v = it->get<int64_t>();
    return v < kMin || v > kMax ? defaultValue : static_cast<int>(v);
}

float LocalRemoteSettings::GetFloat(const std::string& key, float defaultValue) const {
    const auto it = _values.find(key);
    return it != _values.end() && it->is_number() ? it->get<float>() : defaultValue;
}

std::string LocalRemoteSettings::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto it = _values.find(key);
    return it != _values.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

bool LocalRemoteSettings::GetBool(const std::string& key, bool defaultValue) const {
    const auto it = _values.find(key);
    return it != _values.end() && it->is_boolean() ? it->get<bool>() : defaultValue;
}

}  // namespace engine
