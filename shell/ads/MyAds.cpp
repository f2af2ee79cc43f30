/*
 * Downloads the house-ad list, loads an icon for its entries and rotates them on the small widgets
 * in the scene. LoadList fills MyAdsClass and sizes the per-entry arrays; RequestDueIcons then
 * starts LoadIcon for entries that still need a picture. Update moves through three phases,
 * waiting for the list, then for the icons, then rotating, and all three share the clock
 * _timeRefesh. InterMyAds reads the same entries, icons and installed flags for its full-screen
 * ad. Taps arrive through ClickMyads and checkSelectedObject.
 */
#include "shell/ads/MyAds.h"

#include <algorithm>
#include <limits>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/StaticState.h"
#include "platform/core/TextCase.h"
#include "platform/core/Time.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Sprites.h"
#include "platform/render/Texture2D.h"
#include "platform/routine/Waits.h"
#include "platform/services/Analytics.h"
#include "platform/services/NativeBridge.h"
#include "platform/services/Services.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ShellSettings.h"
#include "shell/ads/AdsAll.h"
#include "shell/ads/MyTipView.h"
#include "shell/ads/StoreLink.h"

namespace skorvel {

engine::Ref<MyAds> MyAds::instance;
float MyAds::_timeRefesh = 0.0f;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] {
    MyAds::instance = nullptr;
    MyAds::_timeRefesh = 0.0f;
});

constexpr float kWarningSeconds = 5.0f;
constexpr float kPixelsPerUnit = 100.0f;

// Returns null for a missing object or a child index past the end. ShowIcon and ShowName accept
// that null, so a widget with fewer children is simply left as it is.
engine::Transform* Child(engine::GameObject* go, int index) {
    if (!go || index >= go->transform().childCount()) return nullptr;
    return go->transform().GetChild(index);
}

void ShowIcon(engine::Transform* slot, const engine::Sprite& sprite) {
    if (!slot) return;
    if (auto* image = slot->gameObject().GetComponent<engine::Image>()) {
        image->SetSprite(sprite.name(), {sprite.rect().width, sprite.rect().height});
        image->SetEnabled(true);
    }
}

void ShowName(engine::Transform* slot, const std::string& name) {
    if (!slot) return;
    if (auto* text = slot->gameObject().GetComponent<engine::Text>()) text->SetText(name);
}

}  // namespace

// Called for its side effect of filling instance; the result is not needed.
void MyAds::Awake() { GetInstance(); }

void MyAds::Start() {
    _indexAds = 0;
    _timeRefesh = 0.0f;
    _numAdsLoaded = 0;
    StartRoutine(LoadList());
}

MyAds* MyAds::GetInstance() {
    if (!instance) instance = engine::FindObjectOfType<MyAds>(true);
    return instance.Get();
}

void MyAds::Update() {
    _timeRefesh += engine::Time::deltaTime();
    // No entries means the list has not arrived, failed to load or held nothing usable. All three
    // cases are handled by asking again after kListRetrySeconds.
    if (_numberAds == 0) {
        if (_timeRefesh >= kListRetrySeconds) {
            StartRoutine(LoadList());
            _timeRefesh = 0.0f;
        }
        return;
    }
    // Icons that are due are requested in each Update, but _numAdsLoaded is recounted only every
    // kIconRetrySeconds. Rotation therefore starts at the first recount that matches the number of
    // entries, not the moment the last icon arrives.
    if (_numAdsLoaded != _numberAds) {
        RequestDueIcons();
        if (_timeRefesh >= kIconRetrySeconds) {
            _timeRefesh = 0.0f;
            _numAdsLoaded = CountIcons();
        }
        return;
    }
    if (_timeRefesh >= kRotateSeconds) {
        _timeRefesh = 0.0f;
        _indexAds = IndexShowAdsAfterCheckInstall(_indexAds + 1);
        ShowEntryOnWidgets(_indexAds);
    }
}

engine::Routine MyAds::LoadList() {
    co_await engine::WaitForEndOfFrame();
    // Tested after the wait, because InitAds and Update can both start this routine in one frame.
    // The first to resume sets the flag and the second ends here.
    if (_listLoading) co_return;
    _listLoading = true;
    // Marks the list as not ready during the download: Update stays in its first phase and the
    // house interstitial reports itself unavailable. After a failure it remains 0, which is what
    // triggers the retry.
    _numberAds = 0;
    auto request = engine::WebRequest::Get(ShellSettings::Get().houseAdList);
    co_await request->Send();
    // Cleared before the result is examined, so a failed download does not block the next attempt.
    _listLoading = false;
    if (request->result() != engine::WebResult::Success) {
        engine::Debug::Log("MyAds: " + request->error());
        co_return;
    }
    Parse = request->text();
    MyAdsClass = ParseMyAdsList(Parse);
    _numberAds = static_cast<int>(MyAdsClass.size());
    // These arrays run parallel to MyAdsClass and are indexed by entry, so they are replaced
    // together with it. A retry time of 0 makes an icon due at once.
    _SpriteAdsGame.assign(MyAdsClass.size(), nullptr);
    isAppInstall.assign(MyAdsClass.size(), false);
    _iconLoading.assign(MyAdsClass.size(), false);
    _iconRetryAt.assign(MyAdsClass.size(), 0.0f);
    for (ClassMyAds& entry : MyAdsClass) entry._StateSave = engine::PlayerPrefs::GetInt(entry._dbName, 0);
    RequestDueIcons();
    // The house-ad panel's items show the apps they stand for.
    if (_ListGame)
        for (int i = 0; i < _numberAds && i < _ListGame->transform().childCount(); ++i)
            ShowName(Child(&_ListGame->transform().GetChild(i)->gameObject(), 1),
                     MyAdsClass[static_cast<size_t>(i)]._Name);
}

void MyAds::RequestDueIcons() {
    // Counted afresh from the flags on each call, then raised for each routine started below, so
    // one call cannot go past kIconsInFlight.
    int inFlight = static_cast<int>(std::count(_iconLoading.begin(), _iconLoading.end(), true));
    const float now = engine::Time::time();
    for (size_t i = 0; i < _SpriteAdsGame.size() && inFlight < kIconsInFlight; ++i) {
        // An icon is due when it has no sprite, no running download and a retry time that has
        // passed. A retry time of infinity is never reached, which is how LoadIcon gives up on an
        // entry.
        if (_SpriteAdsGame[i] || _iconLoading[i] || now < _iconRetryAt[i]) continue;
        StartRoutine(LoadIcon(static_cast<int>(i)));
        ++inFlight;
    }
}

engine::Routine MyAds::LoadIcon(int index) {
    const size_t i = static_cast<size_t>(index);
    if (i >= _SpriteAdsGame.size() || _SpriteAdsGame[i] || _iconLoading[i]) co_return;
    isAppInstall[i] = CheckInstall(index);
    // Copied rather than referenced: LoadList can replace MyAdsClass during the download, which
    // would leave a reference dangling. The copy also shows afterwards whether the slot still
    // holds the same address.
    const std::string address = MyAdsClass[i]._LinkImage;
    _iconLoading[i] = true;
    auto request = engine::WebRequest::Get(address);
    co_await request->Send();
    // The list may have been loaded again meanwhile.
    if (i >= _SpriteAdsGame.size() || MyAdsClass[i]._LinkImage != address) co_return;
    _iconLoading[i] = false;
    // Set before the result is known, so a failed download only has to return and RequestDueIcons
    // will try again later. After a success the sprite itself prevents another request.
    _iconRetryAt[i] = engine::Time::time() + kIconRetrySeconds;
    if (request->result() != engine::WebResult::Success) {
        engine::Debug::Log("MyAds: " + request->error());
        co_return;
    }
    // Past the picture bound, or no picture: the entry stays, without its icon. The decoder gives
    // the same answer every time, so the icon is not asked for again this run.
    auto texture = std::make_shared<engine::Texture2D>(2, 2);
    if (!texture->LoadImage(request->bytes())) {
        _iconRetryAt[i] = std::numeric_limits<float>::infinity();
        engine::Debug::Log("MyAds: the icon of '" + MyAdsClass[i]._dbName +
                           "' could not be decoded; it is not asked for again.");
        co_return;
    }
    // The size is read after LoadImage, since the texture was created as a 2 by 2 placeholder.
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()),
                             static_cast<float>(texture->height()));
    auto sprite = engine::Sprite::Create(texture, whole, {0.5f, 0.5f}, kPixelsPerUnit);
    if (!sprite) co_return;
    // Images draw their sprite by name: the picture is registered under it.
    const std::string name = "myads/" + MyAdsClass[i]._dbName;
    sprite->SetName(name);
    engine::Sprites::Register(name, texture);
    _SpriteAdsGame[i] = sprite;
    // Entry 0 gets its picture on the widgets as soon as it arrives, without waiting for the
    // rotation to begin.
    if (index == 0)
        for (const auto& widget : _WERE_APP_APPEAR) ShowIcon(Child(widget.Get(), 0), *sprite);
}

// LoadIcon stores the answer in isAppInstall when it starts, and nothing asks again once the icon
// is there. Each positive answer is logged, so a repeated download for an installed app logs it
// again.
bool MyAds::CheckInstall(int index) {
    const ClassMyAds& entry = MyAdsClass[static_cast<size_t>(index)];
    if (!engine::Services::native().IsAppInstalled(entry._PackName)) return false;
    engine::Services::analytics().LogEvent("Myads", "CheckMyAds", "OK" + entry._dbName);
    return true;
}

int MyAds::CountIcons() const {
    return static_cast<int>(std::count_if(_SpriteAdsGame.begin(), _SpriteAdsGame.end(),
                                          [](const auto& sprite) { return sprite != nullptr; }));
}

// Null covers both an index out of range and an icon that has not loaded; callers treat the two
// alike.
std::shared_ptr<engine::Sprite> MyAds::IconOf(int index) const {
    if (index < 0 || index >= static_cast<int>(_SpriteAdsGame.size())) return nullptr;
    return _SpriteAdsGame[static_cast<size_t>(index)];
}

void MyAds::ShowEntryOnWidgets(int index) {
    if (index < 0 || index >= static_cast<int>(MyAdsClass.size())) return;
    const auto icon = IconOf(index);
    for (const auto& widget : _WERE_APP_APPEAR) {
        if (icon) ShowIcon(Child(widget.Get(), 0), *icon);
        ShowName(Child(widget.Get(), 1), MyAdsClass[static_cast<size_t>(index)]._Name);
    }
}

// Finds the first entry at or after index whose app is not installed, and restarts from 0 when
// index is out of range. With three entries and only entry 1 installed, 1 gives 2 and 3 gives 0.
// The result is 0 for an empty list or when nothing suitable follows, so a caller must check
// _numberAds itself and cannot take 0 as proof that entry 0 is not installed.
int MyAds::IndexShowAdsAfterCheckInstall(int index) const {
    const int n = _numberAds;
    if (index >= n || index < 0) index = 0;
    auto installed = [this](int i) {
        return i < static_cast<int>(isAppInstall.size()) && isAppInstall[static_cast<size_t>(i)];
    };
    // When the search would begin at an installed last entry, it starts over from the front. With
    // entries 0 and 2 of three installed, index 2 becomes 0 and the loop returns 1.
    if (index == n - 1 && installed(index)) index = 0;
    for (int i = index; i < n; ++i)
        if (!installed(i)) return i;
    return 0;
}

void MyAds::SetPosition(int position, bool visible) {
    // Positions outside the widget list are ignored.
    if (position < 0 || position >= static_cast<int>(_WERE_APP_APPEAR.size())) return;
    if (engine::GameObject* widget = _WERE_APP_APPEAR[static_cast<size_t>(position)].Get())
        widget->SetActive(visible);
}

void MyAds::Show(int index) {
    // Exactly one widget stays visible; an index that matches none, such as -1, hides them all.
    for (int i = 0; i < static_cast<int>(_WERE_APP_APPEAR.size()); ++i) SetPosition(i, i == index);
}

void MyAds::Hide(int index) {
    // The reverse of Show: the other widgets are switched on, not left as they were.
    for (int i = 0; i < static_cast<int>(_WERE_APP_APPEAR.size()); ++i) SetPosition(i, i != index);
}

void MyAds::HideAll() {
    for (int i = 0; i < static_cast<int>(_WERE_APP_APPEAR.size()); ++i) SetPosition(i, false);
}

void MyAds::ShowDelay(int index) {
    // The one-frame wait lets a game call this just before or after its scene switch.
    StartRoutine([](MyAds* self, int index) -> engine::Routine {
        // self and index are parameters and not captures. The lambda object is gone once the call
        // returns, while a coroutine keeps copies of its parameters in its own frame.
        const int count = static_cast<int>(self->_WERE_APP_APPEAR.size());
        for (int i = 0; i < count; ++i) {
            // The wait sits inside the loop, so widgets after the chosen one are hidden only once
            // it is over. For index 1 of three, widget 0 is hidden before the wait; widget 1 is
            // shown and widget 2 hidden after it.
            if (i == index) {
                co_await engine::NextFrame();
                self->SetPosition(i, true);
            } else {
                self->SetPosition(i, false);
            }
        }
    }(this, index));
}

void MyAds::ClickMyads() {
    const bool offline =
        engine::Application::internetReachability() == engine::NetworkReachability::NotReachable;
    // The last test protects the lookup below, since _indexAds can outlive the list it was chosen
    // from.
    if (offline || _numberAds <= 0 || _indexAds >= static_cast<int>(MyAdsClass.size())) {
        MyTipView::ShowTips("Please connect network!");
        return;
    }
    const ClassMyAds& entry = MyAdsClass[static_cast<size_t>(_indexAds)];
    engine::Services::analytics().LogEvent("Myads", "CheckMyAds", "NATIVE" + entry._dbName);
    OpenStoreLink(entry._link);
}

void MyAds::checkSelectedObject(engine::GameObject* selected) {
    if (!selected) return;
    // A tap on an item opens its store page; a tap on the item's first child launches the app
    // instead. Items beyond the end of the list match but do nothing. The break leaves only this
    // loop, so the name checks below still run.
    if (engine::GameObject* list = _ListGame.Get()) {
        for (int i = 0; i < list->transform().childCount(); ++i) {
            engine::GameObject& item = list->transform().GetChild(i)->gameObject();
            const bool hasEntry = i < static_cast<int>(MyAdsClass.size());
            if (selected == &item) {
                if (hasEntry) OpenStoreLink(MyAdsClass[static_cast<size_t>(i)]._link);
                break;
            }
            if (item.transform().childCount() > 0 &&
                selected == &item.transform().GetChild(0)->gameObject()) {
                if (hasEntry) CheckAppInstall(i);
                break;
            }
        }
    }
    if (selected->name() == "AdsVideo") {
        if (_panelVideo) _panelVideo->SetActive(false);
        if (AdsAll* ads = AdsAll::Instance.Get()) ads->ShowVideo();
    }
    // The panel closes; the widgets and the list cycle carry on.
    if (selected->name() == "IconCloseMyAds" && _panel) _panel->SetActive(false);
}

void MyAds::CheckAppInstall(int id) {
    if (id < 0 || id >= static_cast<int>(MyAdsClass.size())) return;
    ClassMyAds& entry = MyAdsClass[static_cast<size_t>(id)];
    // A failed launch leaves the saved state alone.
    if (!engine::Services::native().LaunchApp(entry._PackName)) return;
    // Written only on the first successful launch. LoadList reads the value back under the same
    // key, so it survives a reload of the list.
    if (entry._StateSave == 0) {
        entry._StateSave = 1;
        engine::PlayerPrefs::SetInt(entry._dbName, entry._StateSave);
    }
}

// A call made while a download is running has no effect, because LoadList ends at its _listLoading
// test.
void MyAds::InitAds() { StartRoutine(LoadList()); }

void MyAds::AppearWarningNetwork(bool show) {
    if (_warning) _warning->SetActive(show);
}

engine::Routine MyAds::HideWarningNetwork() {
    // This only hides the warning after 5 seconds; showing it first is up to the caller.
    co_await engine::WaitForSeconds(kWarningSeconds);
    AppearWarningNetwork(false);
}

engine::Vector3 MyAds::GetCameraPosition(float y) const {
    const engine::Camera* camera = engine::Camera::main();
    // y is an offset from the camera and z is fixed at 1. With the camera at x 2, y 3, an argument
    // of 1.5 gives (2, 4.5, 1); without a camera the offset counts from the origin and gives (0,
    // 1.5, 1).
    if (!camera) return {0.0f, y, 1.0f};
    const engine::Vector3 p = camera->transform().position();
    return {p.x, p.y + y, 1.0f};
}

}  // namespace skorvel
