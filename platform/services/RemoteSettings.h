#pragma once
// Remote settings: values the publisher can change without a release. Reads never wait: they give
// the current value or the caller's default. Completion is raised once per run, a frame after Start.
#include <string>

#include "platform/core/Event.h"

namespace engine {

class RemoteSettings {
public:
    virtual ~RemoteSettings() = default;

    virtual void Start() = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = "") const = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue = false) const = 0;

    // wasUpdatedFromServer, settingsChanged, serverResponse
    Event<bool, bool, int> completed;
};

}  // namespace engine
