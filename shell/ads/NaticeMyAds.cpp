/*
 * Switches a panel on and off and keeps the image, name, link and index it was last shown with;
 * hiding leaves those values in place.
 */
#include "shell/ads/NaticeMyAds.h"

#include "platform/core/StaticState.h"

namespace skorvel {

engine::Ref<NaticeMyAds> NaticeMyAds::_current;

namespace {
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { NaticeMyAds::_current = nullptr; });
}

void NaticeMyAds::Awake() { _current = this; }

void NaticeMyAds::Start() {
    if (_Ads) _Ads->SetActive(false);
    _index = 0;
}

void NaticeMyAds::ShowNativeMyAds(const std::string& image, const std::string& name, const std::string& link,
                                  int index) {
    // The panel is optional: without one the values are still stored.
    if (_Ads) _Ads->SetActive(true);
    _sprite = image;
    _name = name;
    _Link = link;
    _index = index;
}

void NaticeMyAds::HideMyNativeAds() {
    if (_Ads) _Ads->SetActive(false);
}

}  // namespace skorvel
