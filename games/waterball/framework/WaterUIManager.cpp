/*
 * Opens and closes views by name. OpenUI finds the view type, reuses its live mediator or clones a
 * template under the canvas and attaches a new one, then moves it last among its siblings and
 * opens it. The type table and canvas are set up once by RegisterType, and loaded templates are
 * kept by path. The loading screen stands apart from this: it is a static object without a
 * mediator.
 */
#include "games/waterball/framework/WaterUIManager.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/StaticState.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace skorvel::waterball {

std::vector<std::pair<std::string, ViewType>> WaterUIManager::viewTypes;
std::function<engine::Vector2()> WaterUIManager::referenceResolution;
engine::Ref<engine::GameObject> WaterUIManager::loadingObj;

namespace {
constexpr const char* kRootName = "Canvas";
constexpr const char* kLoadingPath = "Prefabs/UI/Canvas_Loading";
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { WaterUIManager::loadingObj = nullptr; });
}  // namespace

void WaterUIManager::Awake() {
    Singleton<WaterUIManager>::Awake();
    RegisterType();
}

void WaterUIManager::RegisterType() {
    // Both Awake and root() may come here first, and only the first call does the work. viewTypes
    // and referenceResolution must therefore be filled before it; later entries are not picked up.
    if (isStarted) return;
    isStarted = true;
    if (!_root) {
        if (engine::GameObject* canvas = engine::GameObject::Find(kRootName)) {
            _root = &canvas->transform();
            if (auto* scaler = canvas->GetComponent<engine::CanvasScaler>(); scaler && referenceResolution)
                scaler->SetReferenceResolution(referenceResolution());
        }
    }
    // If a name is listed twice, the later type wins.
    for (const auto& [viewName, type] : viewTypes) uiTypesDic[viewName] = type;
}

engine::Transform* WaterUIManager::root() {
    if (!_root) RegisterType();
    return _root.Get();
}

// Null when there is no canvas; the view then keeps its own size, since AdaptiveToObject skips a
// null target.
engine::RectTransform* WaterUIManager::rootRect() {
    engine::Transform* t = root();
    return t ? t->gameObject().GetComponent<engine::RectTransform>() : nullptr;
}

UIMediator* WaterUIManager::OpenUI(std::string_view UIName, std::string_view path, std::any tag,
                                   std::function<void()> onClose) {
    const ViewType* type = GetUIType(UIName);
    if (!type) {
        engine::Debug::Log("not exist ! : " + std::string(UIName));
        return nullptr;
    }
    // Mediators are kept by the type's name, not by UIName, so two UI names that map to the same
    // view class share one live view.
    UIMediator* mediator = MediatorMgr::Instance()->GetMediator(type->name);
    if (mediator) {
        // A reopened view gets the new tag and callback before it opens, so its OnRegister sees
        // this visit's values. The path plays no part in this case.
        mediator->Tag = std::move(tag);
        mediator->onCloseEvent = std::move(onClose);
    } else {
        // Joined without a separator, so the path has to bring its own slash: "UI/" and "Shop"
        // give "UI/Shop".
        const std::string key = std::string(path) + std::string(UIName);
        engine::GameObject* original = GetTemplate(key);
        if (!original) {
            engine::Debug::LogWarning("Not exist obj : " + key);
            return nullptr;
        }
        engine::GameObject* view = CloneGameObj(*original);
        mediator = UIMediator::Attach(*view, *type, std::move(tag), std::move(onClose));
    }
    ToOpenUIMediator(*mediator);
    return mediator;
}

void WaterUIManager::CloseUI(std::string_view UIName) {
    const ViewType* type = GetUIType(UIName);
    if (!type) return;
    // Closing a view that was never opened, or is already destroyed, does nothing.
    if (UIMediator* mediator = MediatorMgr::Instance()->GetMediator(type->name)) mediator->ToCloseMenu();
}

void WaterUIManager::ToOpenUIMediator(UIMediator& mediator) {
    mediator.transform().SetAsLastSibling();
    mediator.ToOpenMenu();
}

engine::GameObject* WaterUIManager::GetTemplate(const std::string& path) {
    auto it = uiObjsDic.find(path);
    if (it == uiObjsDic.end())
        it = uiObjsDic.emplace(path, engine::Ref<engine::GameObject>(engine::Prefabs::Load(path))).first;
    return it->second.Get();
}

engine::GameObject* WaterUIManager::CloneGameObj(const engine::GameObject& original) {
    engine::GameObject* copy = engine::Instantiate(original, root());
    // Scale and position are set after parenting, so they are relative to the UI root. The name
    // must be in place before Attach, because Setup copies it to UIName and uses it as the root's
    // key in the node map.
    copy->transform().SetLocalScale(engine::Vector3::one());
    copy->transform().SetLocalPosition(engine::Vector3::zero());
    copy->SetName(original.name());
    return copy;
}

const ViewType* WaterUIManager::GetUIType(std::string_view UIName) const {
    auto it = uiTypesDic.find(UIName);
    return it == uiTypesDic.end() ? nullptr : &it->second;
}

void WaterUIManager::CloseAll() { MediatorMgr::Instance()->CloseAll(); }

void WaterUIManager::ShowLoading() {
    // Created on first use and kept across scene loads, so later calls just switch it on. If the
    // prefab could not be loaded, the next call tries again.
    if (!loadingObj) {
        if (engine::GameObject* original = engine::Prefabs::Load(kLoadingPath)) {
            loadingObj = engine::Instantiate(*original);
            engine::Object::DontDestroyOnLoad(loadingObj.Get());
        }
    }
    if (loadingObj) loadingObj->SetActive(true);
}

void WaterUIManager::HideLoading() {
    // Only hides the object, so the next ShowLoading reuses it. Before the first ShowLoading there
    // is nothing to hide.
    if (loadingObj) loadingObj->SetActive(false);
}

}  // namespace skorvel::waterball
