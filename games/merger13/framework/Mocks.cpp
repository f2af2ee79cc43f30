/*
 * Answers service calls on the spot: ad calls run the success callback before they return, and
 * native calls write a log line, with dialogs also reporting a positive answer. A caller must
 * therefore have its own state ready before it calls, because the callback runs inside that call.
 */
#include "games/merger13/framework/Mocks.h"

#include "platform/core/Debug.h"

namespace skorvel::merger13 {

void AdsMock::ShowFullAds(Callback closeCallback) {
    if (closeCallback) closeCallback();
}
void AdsMock::LoadFullAds(Callback loadedCallback) {
    if (loadedCallback) loadedCallback();
}
// The second callback is left unnamed and never runs, so the path without a reward cannot be
// reached through this class.
void AdsRewardMock::ShowAds(Callback rewardCallback, Callback) {
    if (rewardCallback) rewardCallback();
}

using engine::Debug;

// Title "A" and message "B" log "Share: A : B".
void NativeMock::Share(const std::string& title, const std::string& message) { Debug::Log("Share" + (": " + title + " : " + message)); }
void NativeMock::Share(const std::string& title, const std::string& message, const std::string&) {
    Debug::Log("Share" + (": " + title + " : " + message));
}
void NativeMock::ShowPreloader() { Debug::Log("ShowPreloader"); }
void NativeMock::HidePreloader() { Debug::Log("HidePreloader"); }
void NativeMock::SendMail(const std::string& title, const std::string& message, const std::string&) {
    Debug::Log("SendMail" + (": " + title + " : " + message));
}
void NativeMock::ShowConfirm(const std::string& title, const std::string& message, ResultCallback callback,
                             const std::string&, const std::string&) {
    Debug::Log("ShowConfirm" + (": " + title + " : " + message));
    // True stands for the positive button; no call here ever answers false.
    if (callback) callback(true);
}
void NativeMock::ShowAlert(const std::string& title, const std::string& message, ResultCallback callback,
                           const std::string&) {
    Debug::Log("ShowAlert" + (": " + title + " : " + message));
    if (callback) callback(true);
}

}  // namespace skorvel::merger13
