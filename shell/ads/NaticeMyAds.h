#pragma once
// A native house-ad panel; nothing shows it yet.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace skorvel {

class NaticeMyAds : public engine::Behaviour {
public:
    static engine::Ref<NaticeMyAds> _current;

    engine::Ref<engine::GameObject> _Ads;  // the panel, scene data
    std::string _sprite;
    std::string _name;
    std::string _Link;
    int _index = 0;

    void Awake() override;
    void Start() override;

    void ShowNativeMyAds(const std::string& image, const std::string& name, const std::string& link,
                         int index);
    void HideMyNativeAds();
    void CheckShowNativeMyAds() {}
};

}  // namespace skorvel
