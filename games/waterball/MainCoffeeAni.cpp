/*
 * Drives the pour on the start screen: Update releases drops in timed bursts until the quota in
 * emission is used up, while tweens under the "flower" child play. Start subscribes to water
 * colour changes, starts the pour and applies the currently selected colour. StartGenerator begins
 * a new pour by clearing the old drops and their count first.
 */
#include "games/waterball/MainCoffeeAni.h"

#include "games/waterball/CommonTools.h"
#include "games/waterball/ItemTempDataModule.h"
#include "games/waterball/framework/EventDispatcher.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/Sprites.h"
#include "platform/ui/kit/KitTween.h"

namespace skorvel::waterball {

// emission is a shared pointer, so its contents are copied; sharing it would make two pours use up
// one quota. tws stays empty, so the copy collects its own tweens, and _started stays false until
// its own Start.
MainCoffeeAni::MainCoffeeAni(const MainCoffeeAni& other)
    : engine::Behaviour(other),
      emission(std::make_shared<FlowEmissionInfo>(*other.emission)),
      particlesParent(other.particlesParent),
      waterMaterial(other.waterMaterial),
      picFlowerIcon(other.picFlowerIcon) {}

void MainCoffeeAni::Start() {
    if (EventDispatcher* bus = Bus())
        bus->AddListenerTrigger(EventNameList::Event_SelectWaterColorChange, {this, &MainCoffeeAni::SetWaterColor});
    StartGenerator();
    PlayTw();
    const auto* items = Module<ItemTempDataModule>();
    const ItemTempData* water = items ? items->GetSelectData(ItemTempType::Water) : nullptr;
    SetWaterColor(water ? water->data->Icon : std::string());
    // Set last: an OnEnable before this point does nothing because Start plays the tweens itself,
    // and a later one replays them.
    _started = true;
}

void MainCoffeeAni::OnEnable() {
    if (_started) PlayTw();
}

void MainCoffeeAni::StartGenerator() {
    Clear();
    isCanGeneratoring = true;
    const auto* items = Module<ItemTempDataModule>();
    const ItemTempData* flower = items ? items->GetSelectData(ItemTempType::Flower) : nullptr;
    if (flower && picFlowerIcon) picFlowerIcon->SetSprite(engine::Sprites::Load("texture/" + flower->data->Icon));
}

void MainCoffeeAni::PlayTw() {
    // The tweens are collected on the first call that finds some and reused after that.
    if (tws.empty())
        if (engine::Transform* flower = transform().Find("flower"))
            for (engine::KitTween* tween : flower->gameObject().GetComponentsInChildren<engine::KitTween>(true))
                tws.emplace_back(tween);
    for (auto& tween : tws)
        if (engine::KitTween* t = tween.Get()) {
            t->SetEnabled(true);
            t->ResetToBeginning();
            t->PlayForward();
        }
}

void MainCoffeeAni::SetWaterColor(const std::any& value) {
    // A value that is not a std::string gives null here, and HexToColorOr then receives an empty
    // text.
    const auto* text = std::any_cast<std::string>(&value);
    if (waterMaterial) waterMaterial->SetColor(kColorProperty, CommonTools::HexToColorOr(text ? *text : std::string()));
}

void MainCoffeeAni::Clear() {
    for (auto& [slot, drop] : allFlows)
        if (drop) engine::Object::Destroy(drop.Get());
    allFlows.clear();
    // The count must go back to 0 with the drops, or Update would take the quota as already used.
    emission->SetSpawnedNum(0);
}

void MainCoffeeAni::Update() {
    if (!isCanGeneratoring) return;
    FlowEmissionInfo& e = *emission;
    const float now = engine::Time::time();
    if (now > e.lastSpawnTime + e.spawn_interval && e.spawnedNum < e.spawnNum) {
        engine::GameObject* original = engine::Prefabs::Load(FlowObject::kTemplate);
        if (!original) return;
        const int n = engine::Random::Range(e.minNumPer, e.maxNumPer + 1);
        // The quota also cuts a burst short: with spawnNum 60, 59 drops out and a draw of 3, one
        // drop is made.
        for (int i = 0; i < n && e.spawnedNum < e.spawnNum; ++i) {
            engine::GameObject* drop = engine::Instantiate(*original);
            if (auto* particle = drop->GetComponent<FlowObject>()) {
                particle->Init(emission);
                particle->SetState(e.particlesState);
            }
            if (engine::Transform* point = e.emissPoint.Get()) {
                // Placed at the emission point first, then hung under that point's parent with
                // true as the second argument, beside the point rather than below it.
                drop->transform().SetPosition(point->position());
                drop->transform().SetParent(point->parent(), true);
            }
            e.spawnedNum += 1;
            allFlows[drop->registrySlot()] = drop;
            e.lastSpawnTime = now;
        }
    } else if (e.spawnedNum >= e.spawnNum) {
        // Quota reached: Update returns at once until StartGenerator runs again.
        isCanGeneratoring = false;
    }
}

}  // namespace skorvel::waterball
