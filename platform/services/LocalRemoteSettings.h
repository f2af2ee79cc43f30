#pragma once
// Remote settings on this machine: the caller's defaults, or the values of a JSON object file (the
// runner's --remote-settings). A value of another type than asked reads as the default; an integer
// reads as a float too.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/services/RemoteSettings.h"

namespace engine {

class LocalRemoteSettings : public RemoteSettings {
public:
    static constexpr int kServerResponseOk = 200;
    static constexpr int kNoServerResponse = 0;

    void Start() override;
    bool HasKey(const std::string& key) const override { return _values.contains(key); }
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    float GetFloat(const std::string& key, float defaultValue = 0) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const override;
    bool GetBool(const std::string& key, bool defaultValue = false) const override;

    // False (and the values left as they were) when the file is missing or not a JSON object.
    bool LoadFile(const std::string& path);
    // The same from the file's text; where names what it came from in the log.
    bool LoadText(std::string_view text, const std::string& where = "the text");
    bool started() const { return _started; }

private:
    nlohmann::json _values = nlohmann::json::object();
    bool _loaded = false;
    bool _started = false;
};

}  // namespace engine
