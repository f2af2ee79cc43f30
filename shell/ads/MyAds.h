#pragma once
// House ads: the remote list of the publisher's other apps, their icons, which are installed, and
// up to three small widgets (icon and name) that switch every 7 s to the next app not installed.
// Games pick the visible widget position with Show and ShowDelay.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"
#include "shell/ads/ClassMyAds.h"

namespace engine {
class Sprite;
}

namespace skorvel {

class MyAds : public engine::Behaviour {
public:
    static engine::Ref<MyAds> instance;

    static constexpr int _SHOW_TOP_RIGHT = 0;
    static constexpr int _SHOW_MIDLE_RIGHT = 1;
    static constexpr int _SHOW_MIDLE_MAIN = 2;

    static constexpr int _DBNAME = 1;
    static constexpr int _NAME = 2;
    static constexpr int _LINK = 3;
    static constexpr int _PACK = 4;
    static constexpr int _BONUS = 5;
    static constexpr int _LINKIMAGE = 6;
    static constexpr int _DES = 7;

    static constexpr float kListRetrySeconds = 10.0f;
    static constexpr float kIconRetrySeconds = 2.0f;
    static constexpr float kRotateSeconds = 7.0f;
    // The icon host is outside too: only a few requests at once, each failed icon on its own timer.
    static constexpr int kIconsInFlight = 3;

    // The one timer of the load and rotation cycle.
    static float _timeRefesh;

    // Scene data.
    std::vector<engine::Ref<engine::GameObject>> _WERE_APP_APPEAR;  // first child icon, second name
    engine::Ref<engine::GameObject> _ListGame;    // one item per entry, its install button first
    engine::Ref<engine::GameObject> _panelVideo;  // the video offer
    engine::Ref<engine::GameObject> _panel;       // the house-ad panel holding the list
    engine::Ref<engine::GameObject> _warning;

    // The list as loaded (its text kept once; the records are read from it in place).
    std::string Parse;
    int _numberAds = 0;
    std::vector<ClassMyAds> MyAdsClass;
    std::vector<std::shared_ptr<engine::Sprite>> _SpriteAdsGame;
    std::vector<bool> isAppInstall;
    int _numAdsLoaded = 0;
    int _indexAds = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    static MyAds* GetInstance();

    void Show(int index);
    void ShowDelay(int index);
    void Hide(int index);
    void HideAll();
    int IndexShowAdsAfterCheckInstall(int index) const;

    // Handlers bound in scene data.
    void ClickMyads();
    void checkSelectedObject(engine::GameObject* selected);
    void CheckAppInstall(int id);

    // Kept though nothing calls them.
    void InitAds();
    void AppearWarningNetwork(bool show);
    engine::Routine HideWarningNetwork();
    engine::Vector3 GetCameraPosition(float y) const;
    void SetforIOS() {}
    void CheckTouchDown() {}

    // An entry's icon, or null while it is not loaded.
    std::shared_ptr<engine::Sprite> IconOf(int index) const;

private:
    engine::Routine LoadList();
    engine::Routine LoadIcon(int index);
    bool CheckInstall(int index);
    void ShowEntryOnWidgets(int index);
    void SetPosition(int position, bool visible);
    int CountIcons() const;
    // Starts the icons that are due, as long as fewer than kIconsInFlight are on their way.
    void RequestDueIcons();

    // A hanging host must not pile up requests: one list request at a time, and per icon whether
    // its request is on its way and when it may be asked again after a failure (never after the
    // decoder refused what came).
    bool _listLoading = false;
    std::vector<bool> _iconLoading;
    std::vector<float> _iconRetryAt;
};

}  // namespace skorvel
