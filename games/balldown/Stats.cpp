/*
 * Passes progress and settings straight to the preference store: the getters for saved values read
 * it on each call, so there is no cached copy to keep in step. The object itself holds just the
 * first-start day, set once by Load, and the temporary values, which go when the instance goes.
 * Instance builds the object and runs Load before handing it out, so callers get a ready
 * first-start day. Timers are stored as expiry dates and turned into remaining seconds on reading.
 * Remote values are fetched from the service on each call, with the caller's default passed along.
 */
#include "games/balldown/Stats.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "games/balldown/UIProc.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/StaticState.h"
#include "platform/services/RemoteSettings.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"

namespace skorvel::balldown {

using engine::PlayerPrefs;

namespace {

// A function-local static is built on first call, so the slot can be used from other static
// initialisers, whatever order the files are initialised in.
std::unique_ptr<Stats>& Slot() {
    static std::unique_ptr<Stats> instance;
    return instance;
}

// The variable exists for its initialiser, which registers the reset during static initialisation.
// After a reset the next Instance call builds a new object: saved values are read from the store
// again, while temporary values start empty.
[[maybe_unused]] const bool kStaticsRegistered = engine::StaticState::Register([] { Slot().reset(); });

void SetInt(const char* key, int value) {
    PlayerPrefs::SetInt(key, value);
    PlayerPrefs::Save();
}

}  // namespace

// The slot is filled before Load runs, so a call to Instance from inside Load would get this same
// object instead of building a second one.
Stats& Stats::Instance() {
    if (!Slot()) {
        Slot().reset(new Stats());
        Slot()->Load();
    }
    return *Slot();
}

// The service outlives a test's fresh app, so the handler finds the instance of the day.
Stats::Stats() {
    // The handler looks at Slot and not Instance, so a completion that arrives while no object
    // exists is dropped and does not create one.
    engine::Services::remoteSettings().completed.Add([](bool fromServer, bool changed, int response) {
        if (Slot()) Slot()->RemoteSettingsCompleted(fromServer, changed, response);
    });
}

// Each getter carries its own value for a fresh installation: level 1, 100 coins, and zero or
// false for the others. Flags are stored as 0 or 1, and any nonzero number reads back as true.
int Stats::level() const { return PlayerPrefs::GetInt(kLevelKey, kDefaultLevel); }
void Stats::SetLevel(int value) { SetInt(kLevelKey, value); }
int Stats::scores() const { return PlayerPrefs::GetInt(kScoresKey, 0); }
void Stats::SetScores(int value) { SetInt(kScoresKey, value); }
int Stats::bestScores() const { return PlayerPrefs::GetInt(kBestScoresKey, 0); }
void Stats::SetBestScores(int value) { SetInt(kBestScoresKey, value); }
int Stats::coins() const { return PlayerPrefs::GetInt(kCoinsKey, kDefaultCoins); }
void Stats::SetCoins(int value) { SetInt(kCoinsKey, value); }
int Stats::adCounter() const { return PlayerPrefs::GetInt(kAdCounterKey, 0); }
void Stats::SetAdCounter(int value) { SetInt(kAdCounterKey, value); }
bool Stats::adsRemoved() const { return PlayerPrefs::GetInt(kAdsRemovedKey, 0) != 0; }
void Stats::SetAdsRemoved(bool value) { SetInt(kAdsRemovedKey, value ? 1 : 0); }
bool Stats::muteSFX() const { return PlayerPrefs::GetInt(kMuteSfxKey, 0) != 0; }
void Stats::SetMuteSFX(bool value) { SetInt(kMuteSfxKey, value ? 1 : 0); }
int Stats::RewardedCount() const { return PlayerPrefs::GetInt(kRewardedCounterKey, 0); }
void Stats::SetRewardedCount(int value) { SetInt(kRewardedCounterKey, value); }

// Nothing is written when the coins fall short. With 100 coins, a need of 30 stores 70 and returns
// true, a need of 100 is still allowed and leaves 0, and a need of 150 returns false.
bool Stats::SpendCoins(int need) {
    const int have = coins();
    if (have < need) return false;
    SetCoins(have - need);
    return true;
}

// Dates are kept as ISO 8601 whatever the device's language: a locale's format would not read
// back after the player changes it.
std::string Stats::WriteDate(const engine::DateTime& value) { return engine::Format::Iso8601(value); }

bool Stats::ReadDate(const std::string& text, engine::DateTime& out) {
    return engine::Format::TryParseIso8601(text, out);
}

// A missing key and unreadable text both give the fallback, so the caller picks a date that is
// harmless in its own sum. The date parsed into value is returned only after ReadDate has
// succeeded.
engine::DateTime Stats::StoredDate(const std::string& key, engine::DateTime fallback) const {
    engine::DateTime value;
    if (!PlayerPrefs::HasKey(key) || !ReadDate(PlayerPrefs::GetString(key), value)) return fallback;
    return value;
}

// Storing the moment of expiry and not the seconds left lets the timer run on while the app is
// closed. A timer set to 60 and read 45 seconds later gives 15. Setting the same name again
// replaces the old expiry.
void Stats::SetTimer(const std::string& name, int seconds) {
    PlayerPrefs::SetString(kTimerPrefix + name, WriteDate(engine::Clock::Now().AddSeconds(seconds)));
    PlayerPrefs::Save();
}

int Stats::GetTimer(const std::string& name) const {
    const engine::DateTime now = engine::Clock::Now();
    // The same now serves as fallback and as subtrahend, so a timer that is missing or unreadable
    // gives exactly 0. A second clock reading could make it a small nonzero span.
    const engine::DateTime expiry = StoredDate(kTimerPrefix + name, now);
    // A stored date centuries away still gives a count, not an overflow.
    const double seconds = std::clamp((expiry - now).TotalSeconds(), double(INT32_MIN), double(INT32_MAX));
    // The cast cuts toward zero, so 0.9 seconds left already counts as 0 and HasTimer turns false
    // during the last second.
    return static_cast<int>(seconds);
}

// Expired timers keep their key in the store, so the key alone does not prove that a timer is
// running; the remaining time has to be positive too.
bool Stats::HasTimer(const std::string& name) const {
    return PlayerPrefs::HasKey(kTimerPrefix + name) && GetTimer(name) > 0;
}

void Stats::Load() {
    const engine::DateTime now = engine::Clock::Now();
    engine::DateTime stored;
    const bool present = PlayerPrefs::HasKey(kFirstStartKey);
    if (present && ReadDate(PlayerPrefs::GetString(kFirstStartKey), stored)) {
        _firstStart = stored;
        return;
    }
    // The warning is limited to a key that exists but cannot be parsed; an ordinary first run
    // stays silent. Both cases then store and keep the same now.
    if (present) engine::Debug::LogWarning("BallDown: unreadable first start day, starting the count today");
    PlayerPrefs::SetString(kFirstStartKey, WriteDate(now));
    PlayerPrefs::Save();
    _firstStart = now;
}

// Relies on _firstStart having been set by Load, which Instance sees to.
int Stats::DaysFromStart() const { return (engine::Clock::Now() - _firstStart).Days(); }

void Stats::SetTempVar(const std::string& name, TempValue value) { _tempVars[name] = std::move(value); }
bool Stats::HasTempVar(const std::string& name) const { return _tempVars.contains(name); }

// The pointer leads into the map. It survives later insertions, but a SetTempVar on the same name
// changes the value behind it, and it dangles once the instance is reset.
const Stats::TempValue* Stats::GetTempVar(const std::string& name) const {
    auto it = _tempVars.find(name);
    return it == _tempVars.end() ? nullptr : &it->second;
}

// The stored type has to match exactly, with no conversion: a value set as 2.0f gives defaultInt
// here, and GetTempVarFloat likewise ignores an int.
int Stats::GetTempVarInt(const std::string& name, int defaultInt) const {
    const TempValue* v = GetTempVar(name);
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : defaultInt;
}

float Stats::GetTempVarFloat(const std::string& name, float defaultFloat) const {
    const TempValue* v = GetTempVar(name);
    return v && std::holds_alternative<float>(*v) ? std::get<float>(*v) : defaultFloat;
}

// A missing counter starts from 0, so the first call with 1 stores and returns 1. The result is
// the new value, not the old one.
int Stats::ParamIncInt(const std::string& name, int addValue) {
    const int value = PlayerPrefs::GetInt(name, 0) + addValue;
    PlayerPrefs::SetInt(name, value);
    PlayerPrefs::Save();
    return value;
}

// Param names reach the store without a prefix and so share one key space with the fixed keys: a
// param called "num_coins" is the coin balance itself. New names must not collide with those keys.
bool Stats::HasParam(const std::string& name) const { return PlayerPrefs::HasKey(name); }

void Stats::SetParam(const std::string& name, int value) {
    PlayerPrefs::SetInt(name, value);
    PlayerPrefs::Save();
}

void Stats::SetParam(const std::string& name, float value) {
    PlayerPrefs::SetFloat(name, value);
    PlayerPrefs::Save();
}

void Stats::SetParam(const std::string& name, const std::string& value) {
    PlayerPrefs::SetString(name, value);
    PlayerPrefs::Save();
}

int Stats::GetParamInt(const std::string& name, int defaultValue) const { return PlayerPrefs::GetInt(name, defaultValue); }
float Stats::GetParamFloat(const std::string& name, float defaultValue) const {
    return PlayerPrefs::GetFloat(name, defaultValue);
}
std::string Stats::GetParamStr(const std::string& name, const std::string& defaultValue) const {
    return PlayerPrefs::GetString(name, defaultValue);
}

int Stats::GetRemoteInt(const std::string& name, int defaultValue) const {
    return engine::Services::remoteSettings().GetInt(name, defaultValue);
}
float Stats::GetRemoteFloat(const std::string& name, float defaultValue) const {
    return engine::Services::remoteSettings().GetFloat(name, defaultValue);
}
bool Stats::GetRemoteBool(const std::string& name, bool defaultValue) const {
    return engine::Services::remoteSettings().GetBool(name, defaultValue);
}
std::string Stats::GetRemoteStr(const std::string& name, const std::string& defaultValue) const {
    return engine::Services::remoteSettings().GetString(name, defaultValue);
}

bool Stats::IsRemoteSettingsUpdated() const { return GetTempVarInt(kRemoteUpdatedVar, 0) != 0; }

void Stats::RemoteSettingsCompleted(bool, bool, int) {}

// The flag is set first and does not depend on the UI, which may not exist when the settings
// arrive. It is a temporary value, so a new instance starts as not updated.
void Stats::RemoteSettingsUpdated() {
    SetTempVar(kRemoteUpdatedVar, 1);
    if (UIProc* ui = UIProc::Instance()) {
        ui->DebugOut("Remote settings updated");
        ui->DebugOut("inapp_rate_level_ios " + std::to_string(GetRemoteInt("inapp_rate_level_ios", -1)));
    }
}

}  // namespace skorvel::balldown
