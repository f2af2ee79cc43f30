/*
 * Saves and loads the player's record on a server with HTTP POST requests. The public calls build
 * a JSON body and start a routine; the routine sends it, waits in Await without blocking the
 * frame, and ends in one of two callbacks. Saving and loading share the address and headers and
 * differ in the body. A loaded record arrives as Base64 text and is handed on as bytes. Either
 * callback may be empty.
 */
#include "games/building2048/CloudBackup.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "games/building2048/BinaryRecord.h"
#include "platform/core/Clock.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/StaticState.h"
#include "platform/core/Time.h"
#include "platform/net/WebRequest.h"
#include "platform/routine/Waits.h"
#include "platform/services/Services.h"
#include "platform/services/Social.h"

namespace skorvel::building2048 {

engine::Ref<CloudBackup> CloudBackup::_sharedInstance;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { CloudBackup::_sharedInstance = nullptr; });

std::shared_ptr<engine::WebRequest> NewPost(const std::string& url, const std::string& body) {
    auto request = engine::WebRequest::Post(CloudBackup::Address(url), body, "text/json");
    request->SetRequestHeader("Content-Type", "text/json");
    // Asks caches on the way not to store the exchange, in addition to the changing query value
    // from Address.
    request->SetRequestHeader("Cache-Control", "no-store");
    return request;
}

// Sends the request and waits up to the time-out. `failure` is left empty when the request ended
// without an error; a request that is still running after the time-out is dropped and counts as
// failed, since the record then only stands locally.
engine::Routine Await(std::shared_ptr<engine::WebRequest> request, std::string& failure) {
    (void)request->Send();
    // Time is counted in frame steps, so the wait can run over the limit by up to one frame.
    float waited = 0.0f;
    while (!request->isDone() && waited < CloudBackup::kTimeout) {
        waited += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    if (!request->isDone()) {
        // The request is aborted so that it does not go on after the caller has been told that it
        // failed.
        request->Abort();
        failure = "timed out: no answer within 5 s";
    } else {
        failure = request->error();
    }
}

}  // namespace

CloudBackup* CloudBackup::GetSharedInstance() {
    if (CloudBackup* live = _sharedInstance.Get()) return live;
    return engine::GameObject::Create("CloudBackup")->AddComponent<CloudBackup>();
}

void CloudBackup::Awake() { _sharedInstance = this; }

void CloudBackup::OnDestroy() {
    if (_sharedInstance.Get() == this) _sharedInstance = nullptr;
}

std::string CloudBackup::Address(const std::string& url) {
    // The clock's second varies the address between requests: at second 42 it ends in ?dnl=42. The
    // url must not have a query of its own, because the question mark is added unconditionally.
    return url + "?dnl=" + std::to_string(engine::Clock::Now().Second());
}

std::string CloudBackup::SaveBody(const std::string& appKey, const std::string& userName, const std::string& data) {
    // The ordered type writes the keys in the order of insertion; the plain json type would sort
    // them.
    nlohmann::ordered_json body;
    body["appkey"] = appKey;
    body["username"] = userName;
    // This field tells the two requests apart: 0 when saving, 1 when loading.
    body["order"] = 0;
    body["data"] = data;
    // The library's dump throws on text that is not valid UTF-8, so raw record bytes must be
    // encoded before they are passed as data.
    return body.dump();
}

std::string CloudBackup::LoadBody(const std::string& appKey, const std::string& userName) {
    nlohmann::ordered_json body;
    body["appkey"] = appKey;
    body["username"] = userName;
    body["order"] = 1;
    return body.dump();
}

void CloudBackup::PostGameData(const std::string& url, const std::string& appKey, const std::string& userName,
                               const std::string& data, VoidCallback onSuccess, VoidCallback onFailure) {
    StartRoutine(AsyncProtocol(url, SaveBody(appKey, userName, data), std::move(onSuccess), std::move(onFailure)));
}

void CloudBackup::LoadGameDataFromServer(const std::string& url, const std::string& appKey, ByteCallback onSuccess,
                                         VoidCallback onFailure) {
    // The user id is read when the call is made, not when the routine gets to send. Saving takes
    // the name from its caller instead.
    const std::string user = engine::Services::social().localUser().id;
    StartRoutine(LoadAsyncProtocol(url, LoadBody(appKey, user), std::move(onSuccess), std::move(onFailure)));
}

// The parameters are taken by value, because the routine outlives the call that starts it and
// references to the caller's strings would dangle.
engine::Routine CloudBackup::AsyncProtocol(std::string url, std::string body, VoidCallback onSuccess,
                                           VoidCallback onFailure) {
    std::string failure;
    // Await writes to failure by reference. That works because this routine's frame stays alive
    // while it is suspended here.
    co_await Await(NewPost(url, body), failure);
    if (!failure.empty()) {
        engine::Debug::LogError(failure);
        if (onFailure) onFailure();
        co_return;
    }
    // Success means that the request ended without an error; the text of the answer is not read.
    engine::Debug::Log("Save Success");
    if (onSuccess) onSuccess();
}

engine::Routine CloudBackup::LoadAsyncProtocol(std::string url, std::string body, ByteCallback onSuccess,
                                               VoidCallback onFailure) {
    // Kept in a local variable, since the answer is read from the request after Await has
    // finished.
    auto request = NewPost(url, body);
    std::string failure;
    co_await Await(request, failure);
    std::string text = request->text();
    // The answer may come as a quoted string. Quotes are not Base64 characters, so "QUJD" has to
    // become QUJD before decoding.
    std::erase(text, '"');
    std::optional<std::vector<uint8_t>> bytes;
    // This answer stands for a missing record. It is tested before decoding and logged as a plain
    // message, not as an error.
    if (failure.empty() && text == "error") {
        engine::Debug::Log("Not Found Data");
    } else if (failure.empty() && !(bytes = Base64::Decode(text))) {
        failure = "the answer is not Base64";
    }
    if (!failure.empty()) engine::Debug::LogError("Load Failed : " + failure);
    // No bytes means a failed request, a missing record or an undecodable answer; the three share
    // the failure callback. An empty but valid record still counts as a success.
    if (!bytes) {
        if (onFailure) onFailure();
        co_return;
    }
    if (onSuccess) onSuccess(*bytes);
}

}  // namespace skorvel::building2048
