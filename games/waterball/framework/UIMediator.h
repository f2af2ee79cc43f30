#pragma once
// Every WaterBall screen is a view: an object tree cloned from a template under the UI root and
// driven by a UIMediator. A view is bound once per visit (BindElement), registers its handlers each
// time it opens (OnRegister) and removes them each time it closes (OnUnRegister); closing only
// hides it, so the next opening reuses the same objects.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "games/waterball/framework/EventDispatcher.h"
#include "games/waterball/framework/Singleton.h"
#include "games/waterball/framework/TypeName.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {
class Button;
class RectTransform;
}  // namespace engine

namespace skorvel::waterball {

class UIMediator;
class MediatorMgr;

// A view class the UI manager can attach: its registry name (the class name) and how to add it.
struct ViewType {
    std::string name;
    std::function<UIMediator*(engine::GameObject&)> add;

    template <class T>
    static ViewType Of() {
        return {ShortTypeName<T>(), [](engine::GameObject& go) -> UIMediator* { return go.AddComponent<T>(); }};
    }
};

class UIMediator : public engine::Behaviour {
public:
    std::any Tag;
    std::string UIName;
    bool IsOpened = false;
    bool DontDestroyOnPopAllDialog = false;
    std::function<void()> onCloseEvent;
    bool quitApplication = false;

    virtual engine::GameObject* ViewComponent() const { return m_viewComponent.Get(); }
    virtual void SetViewComponent(engine::GameObject* view) { m_viewComponent = view; }
    virtual const std::string& MediatorName() const { return m_mediatorName; }
    virtual void SetMediatorName(std::string name) { m_mediatorName = std::move(name); }
    virtual void BindElement() {}
    virtual void OnRegister() {}
    virtual void OnUnRegister() {}
    virtual void OnOpen();
    virtual void OnClose();
    virtual void ToOpenMenu();
    virtual void ToCloseMenu();
    void OnDestroy() override;
    virtual void OpenAgain();
    virtual void PlayOnCloseAction();
    virtual void Setup(engine::GameObject& go);

    void OnApplicationQuit() override { quitApplication = true; }

    // Adds the view class to the object (sizing it to the UI root first), binds it and registers it.
    static UIMediator* Attach(engine::GameObject& go, const ViewType& t, std::any tag = {},
                              std::function<void()> onCloseEvent = {});
    template <class T>
    static T* Attach(engine::GameObject& go) {
        T* mediator = go.AddComponent<T>();
        mediator->Setup(go);
        Register(ShortTypeName<T>(), mediator);
        return mediator;
    }

    // Every node of the view by object name; a later node of the same name wins.
    void FindEle(engine::Transform& node);
    void FindAllElement() { FindEle(transform()); }
    engine::GameObject* FindNode(std::string_view key) const;
    template <class T>
    T* FindComponet(std::string_view key) const {
        engine::GameObject* node = FindNode(key);
        return node ? node->GetComponent<T>() : nullptr;
    }

    // The handler name lets the runner press the button by it, as scene data would.
    static void SetBtnFunc(engine::Button* button, std::function<void()> action, bool isClear = true,
                           std::string handlerName = {});
    static void SetBtnFunc(engine::Button* button, std::function<void(const std::any&)> action, std::any obj,
                           bool isClear = true, std::string handlerName = {});
    template <class T>
    void SetBtnFunc(engine::Button* button, void (T::*handler)(), std::string_view handlerName) {
        SetBtnFunc(button, [ref = engine::Ref<T>(static_cast<T*>(this)), handler] {
            if (T* view = ref.Get()) (view->*handler)();
        }, true, std::string(handlerName));
    }

    static void SendEvent(std::string_view eName, const std::any& data = {});
    void RegisterEvent(std::string_view, const EventHandler&) {}
    void UnRegisterEvent(std::string_view, const EventHandler&) {}

    MediatorMgr* m_owner() const;
    engine::RectTransform* Root() const;
    template <class T>
    static T* GetMediator(std::string_view name);

    const std::map<std::string, engine::Ref<engine::Transform>, std::less<>>& elements() const { return allEleDic; }

protected:
    std::string m_mediatorName;
    engine::Ref<engine::GameObject> m_viewComponent;
    engine::Ref<engine::RectTransform> m_RectTran;
    std::map<std::string, engine::Ref<engine::Transform>, std::less<>> allEleDic;

private:
    static void Register(const std::string& id, UIMediator* mediator);
};

// One live mediator per view class, for the whole run; each view removes itself when destroyed.
class MediatorMgr : public SingletonClass<MediatorMgr> {
public:
    // An empty id is ignored, and so is an id whose view is still alive; a dead view's entry (left
    // by an earlier visit) is replaced.
    void Register(const std::string& id, UIMediator* mediator);
    void UnRegister(std::string_view id);
    UIMediator* GetMediator(std::string_view id) const;
    void CloseAll();
    void ShutDown();

    std::map<std::string, engine::Ref<UIMediator>, std::less<>> _mediatorMap;
};

template <class T>
T* UIMediator::GetMediator(std::string_view name) {
    return dynamic_cast<T*>(MediatorMgr::Instance()->GetMediator(name));
}

// A row of a list inside a view.
class ViewItemBase : public engine::Behaviour {
public:
    virtual void InitView() {}
    virtual void SetItemData(const std::any& /*data*/, int /*itemIndex*/) {}
};

}  // namespace skorvel::waterball
