#pragma once
// Opens and closes WaterBall's views by name under the scene's UI root "Canvas". A view is cloned
// from its template on the first opening of a visit and only hidden and shown after that.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "games/waterball/framework/Singleton.h"
#include "games/waterball/framework/UIMediator.h"
#include "platform/math/Vector2.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace skorvel::waterball {

class WaterUIManager : public Singleton<WaterUIManager> {
public:
    // The game fills these when it registers: the openable views in registry order, and the
    // reference resolution its start-up works out from the screen.
    static std::vector<std::pair<std::string, ViewType>> viewTypes;
    static std::function<engine::Vector2()> referenceResolution;

    engine::Ref<engine::Transform> _root;
    std::map<std::string, ViewType, std::less<>> uiTypesDic;
    // A failed load is kept as an empty handle, so it is not tried again.
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> uiObjsDic;
    bool isStarted = false;
    static engine::Ref<engine::GameObject> loadingObj;

    void Awake() override;
    void RegisterType();
    engine::Transform* root();
    engine::RectTransform* rootRect();

    UIMediator* OpenUI(std::string_view UIName, std::string_view path, std::any tag = {},
                       std::function<void()> onClose = {});
    void CloseUI(std::string_view UIName);
    void ToOpenUIMediator(UIMediator& mediator);
    engine::GameObject* GetTemplate(const std::string& path);
    engine::GameObject* CloneGameObj(const engine::GameObject& original);
    const ViewType* GetUIType(std::string_view UIName) const;
    void CloseAll();
    void ShowTips(const std::string&) {}
    static void ShowLoading();
    static void HideLoading();
    template <class T>
    static std::vector<T*> GetComponentsInChildrenDeep(engine::GameObject& go) {
        return go.GetComponentsInChildren<T>(true);
    }

    // The live view of that name, if it was opened in this visit.
    template <class T>
    static T* Live(std::string_view UIName) {
        return dynamic_cast<T*>(MediatorMgr::Instance()->GetMediator(UIName));
    }
};

}  // namespace skorvel::waterball
