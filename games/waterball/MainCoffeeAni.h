#pragma once
// The start screen's decorative pour: water falling into a cup with a flower, in the selected
// water colour.
#include <any>
#include <map>
#include <memory>
#include <vector>

#include "games/waterball/FlowObject.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class KitTween;
class Material;
class SpriteRenderer;
}  // namespace engine

namespace skorvel::waterball {

class MainCoffeeAni : public engine::Behaviour {
public:
    static constexpr const char* kColorProperty = "_Color";

    std::shared_ptr<FlowEmissionInfo> emission = std::make_shared<FlowEmissionInfo>();
    bool isCanGeneratoring = false;
    engine::Ref<engine::Transform> particlesParent;
    std::map<uint32_t, engine::Ref<engine::GameObject>> allFlows;
    std::vector<engine::Ref<engine::KitTween>> tws;
    std::shared_ptr<engine::Material> waterMaterial;
    engine::Ref<engine::SpriteRenderer> picFlowerIcon;

    MainCoffeeAni() = default;
    // A copy pours from its own settings and starts without particles.
    MainCoffeeAni(const MainCoffeeAni& other);

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void StartGenerator();
    void PlayTw();
    void SetWaterColor(const std::any& value);
    void Clear();

private:
    bool _started = false;
};

}  // namespace skorvel::waterball
