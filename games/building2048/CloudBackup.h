#pragma once
// Copies the player record to the game's own backup service: a compact JSON document posted to
// the endpoint with "?dnl=" and the current second. The answer is not read. A restore request
// exists, but nothing in the game starts one.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace skorvel::building2048 {

class CloudBackup : public engine::Behaviour {
public:
    using VoidCallback = std::function<void()>;
    using ByteCallback = std::function<void(const std::vector<uint8_t>&)>;
    static constexpr float kTimeout = 5.0f;

    static engine::Ref<CloudBackup> _sharedInstance;
    static CloudBackup* GetSharedInstance();

    void PostGameData(const std::string& url, const std::string& appKey, const std::string& userName,
                      const std::string& data, VoidCallback onSuccess = {}, VoidCallback onFailure = {});
    // The user name is the social player's id, signed in or not.
    void LoadGameDataFromServer(const std::string& url, const std::string& appKey, ByteCallback onSuccess = {},
                                VoidCallback onFailure = {});

    // The request's address and body, as the routines send them.
    static std::string Address(const std::string& url);
    static std::string SaveBody(const std::string& appKey, const std::string& userName, const std::string& data);
    static std::string LoadBody(const std::string& appKey, const std::string& userName);

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine AsyncProtocol(std::string url, std::string body, VoidCallback onSuccess, VoidCallback onFailure);
    engine::Routine LoadAsyncProtocol(std::string url, std::string body, ByteCallback onSuccess,
                                      VoidCallback onFailure);
};

}  // namespace skorvel::building2048
