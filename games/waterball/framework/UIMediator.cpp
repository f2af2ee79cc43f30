/*
 * Takes a view from attachment to destruction. Attach adds the mediator, Setup indexes the object
 * tree and binds it, and MediatorMgr then keeps it under its class name so that it can be found
 * and reopened. IsOpened pairs each OnRegister with one OnUnRegister, whichever way the view is
 * opened, closed or destroyed.
 */
#include "games/waterball/framework/UIMediator.h"

#include "games/waterball/framework/UIAdaptive.h"
#include "games/waterball/framework/WaterUIManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace skorvel::waterball {

void UIMediator::OnOpen() {
    // Opening a view that is already open registers no second set of handlers.
    if (!IsOpened) OnRegister();
    IsOpened = true;
}

void UIMediator::OnClose() {
    if (IsOpened) OnUnRegister();
    IsOpened = false;
}

void UIMediator::ToOpenMenu() {
    if (engine::GameObject* view = ViewComponent()) view->SetActive(true);
    OnOpen();
}

void UIMediator::ToCloseMenu() {
    engine::GameObject* view = ViewComponent();
    // A view that is being destroyed is left alone here; its OnDestroy calls OnClose, which
    // removes the handlers.
    if (!view || IsMarkedForDestroy()) return;
    view->SetActive(false);
    OnClose();
}

void UIMediator::OnDestroy() {
    // During shutdown the handlers and the registry entry are left as they are, so the singleton
    // is not asked for again.
    if (quitApplication) return;
    OnClose();
    // A mediator that Register turned away was given no name there. Empty ids are not stored, so
    // its destruction does not remove the entry of the live view that holds the id.
    MediatorMgr::Instance()->UnRegister(MediatorName());
}

void UIMediator::OpenAgain() {
    transform().SetAsLastSibling();
    ToOpenMenu();
}

void UIMediator::PlayOnCloseAction() {
    if (onCloseEvent) onCloseEvent();
}

void UIMediator::Setup(engine::GameObject& go) {
    UIName = go.name();
    m_viewComponent = &go;
    // The node map has to be filled before BindElement, since FindNode and FindComponet look names
    // up in it.
    FindEle(transform());
    BindElement();
}

UIMediator* UIMediator::Attach(engine::GameObject& go, const ViewType& t, std::any tag,
                               std::function<void()> onCloseEvent) {
    // A view that already carries the component keeps its size.
    if (!go.GetComponent<UIAdaptivePoivt>()) {
        auto* adaptive = go.AddComponent<UIAdaptivePoivt>();
        adaptive->AdaptiveToObject(WaterUIManager::Instance()->rootRect());
    }
    UIMediator* mediator = t.add(go);
    // The tag and callback are set before Setup so that BindElement can already read them.
    // Registration comes last, when the view is bound.
    mediator->Tag = std::move(tag);
    mediator->onCloseEvent = std::move(onCloseEvent);
    mediator->Setup(go);
    Register(t.name, mediator);
    return mediator;
}

void UIMediator::Register(const std::string& id, UIMediator* mediator) { MediatorMgr::Instance()->Register(id, mediator); }

void UIMediator::FindEle(engine::Transform& node) {
    allEleDic[node.gameObject().name()] = &node;
    for (engine::Transform* child : node.children()) FindEle(*child);
}

engine::GameObject* UIMediator::FindNode(std::string_view key) const {
    auto it = allEleDic.find(key);
    // Null for an unknown name and also for a node that has been destroyed since it was indexed.
    if (it == allEleDic.end() || !it->second) return nullptr;
    return &it->second->gameObject();
}

void UIMediator::SetBtnFunc(engine::Button* button, std::function<void()> action, bool isClear,
                            std::string handlerName) {
    if (!button) return;
    // Clearing first lets the same button be bound again without one press running the action
    // twice. Pass false to add an action beside the existing ones.
    if (isClear) button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(handlerName), std::move(action));
}

void UIMediator::SetBtnFunc(engine::Button* button, std::function<void(const std::any&)> action, std::any obj,
                            bool isClear, std::string handlerName) {
    // The object is stored with the listener, so each press passes the same value that was given
    // at binding.
    SetBtnFunc(button, [action = std::move(action), obj = std::move(obj)] { action(obj); }, isClear,
               std::move(handlerName));
}

void UIMediator::SendEvent(std::string_view eName, const std::any& data) {
    if (EventDispatcher* bus = Bus()) bus->InvokeTrigger(eName, data);
}

MediatorMgr* UIMediator::m_owner() const { return MediatorMgr::Instance(); }

engine::RectTransform* UIMediator::Root() const { return WaterUIManager::Instance()->rootRect(); }

// --- MediatorMgr ---

void MediatorMgr::Register(const std::string& id, UIMediator* mediator) {
    if (id.empty()) return;
    if (auto it = _mediatorMap.find(id); it != _mediatorMap.end() && it->second) return;
    _mediatorMap[id] = mediator;
    mediator->SetMediatorName(id);
}

void MediatorMgr::UnRegister(std::string_view id) {
    if (auto it = _mediatorMap.find(id); it != _mediatorMap.end()) _mediatorMap.erase(it);
}

UIMediator* MediatorMgr::GetMediator(std::string_view id) const {
    auto it = _mediatorMap.find(id);
    return it == _mediatorMap.end() ? nullptr : it->second.Get();
}

void MediatorMgr::CloseAll() {
    // Works on a copy because closing runs view code, which may open or destroy views and so
    // change the map in mid-loop. The references still read as null for a view destroyed
    // meanwhile.
    const auto map = _mediatorMap;
    for (const auto& [id, mediator] : map)
        if (UIMediator* m = mediator.Get()) m->ToCloseMenu();
}

void MediatorMgr::ShutDown() {
    for (const auto& [id, mediator] : _mediatorMap)
        if (UIMediator* m = mediator.Get())
            if (engine::GameObject* view = m->ViewComponent()) engine::Object::Destroy(view);
    // A view that unregisters after this finds no entry, and that is harmless.
    _mediatorMap.clear();
}

}  // namespace skorvel::waterball
