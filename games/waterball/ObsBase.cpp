/*
 * Level pieces move through enable and disable: enabling runs Register, disabling runs Unregister,
 * and in pieces with a body these two choose between falling and being held. Drops and cups also
 * listen for the flow start event between the two calls, and it turns their bodies dynamic. A
 * cup's face and flower follow the count passed to SetEnterNum, while a sponge ends the water
 * particles that reach it and changes colour once. A piece can also be written out as a JSON
 * record that points to its parent by index.
 */
#include "games/waterball/ObsBase.h"

#include <cmath>

#include "games/waterball/DrawLineManager.h"
#include "games/waterball/FlowObject.h"
#include "games/waterball/GameControl.h"
#include "games/waterball/ItemTempDataModule.h"
#include "games/waterball/JsonLinesPrompt.h"
#include "games/waterball/CommonTools.h"
#include "games/waterball/framework/EventDispatcher.h"
#include "games/waterball/framework/ResourceManager.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Collision2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/kit/KitTween.h"
#include "platform/ui/kit/TweenComponents.h"

namespace skorvel::waterball {

namespace {
constexpr const char* kTexture = "Texture/";

// The order must match ObjName one for one, because ObjNameText uses the enum value as the index.
// A name added to only one of the two lists shifts the text of those after it.
const char* const kObjNames[] = {
    "None", "Player", "Enemy", "Ground_1", "BloodSplatEffect", "Blood7_3", "ZiDan_Effect", "ZiDan_Effect_shouqiang",
    "QiangFire", "Blood_Splash_Sphere", "Blood_Myst_Cone", "Blood_Splash_Cone", "Blood_Explosion", "Eff_DeleteAllEnemy",
    "Eff_Jiatelinbeaten", "Eff_Jiatelinbeaten1", "Eff_Jiatelinbeaten2", "Eff_Jiatelinbeaten3", "Eff_Jiatelinbeaten4",
    "Eff_Jiatelinbeaten5", "Eff_energy_trail", "Eff_shoot_null", "Eff_Gift_Card", "Box", "Box1", "Box_topBox",
    "Eff_CollectAmmo", "PistolFire", "House", "UI_Gold", "UI_Sliver", "Blood_Splash05_Test", "Enemy1", "Enemy2",
    "Enemy3", "Enemy4", "Enemy5", "Supply_Box", "Supply_JiaTeLin",
};

std::string Vector(engine::Vector3 v) { return JsonTools::GetJsonStringForVector3(v); }

std::shared_ptr<engine::Sprite> TextureSprite(const std::string& name) {
    return ResourceManager::Load<engine::Sprite>(kTexture + name);
}
}  // namespace

const char* ObjNameText(ObjName name) {
    // The cast to an unsigned type turns a negative value into a huge one, so the single upper
    // bound check covers both ends. ObjName::Player is 1 and gives "Player".
    const auto i = static_cast<size_t>(name);
    return i < std::size(kObjNames) ? kObjNames[i] : "";
}

// --- ObsBase ---

std::string ObsBase::GetModelName() const {
    // typeid on a polymorphic object gives its real class, and the comparison is exact. A subclass
    // is not taken for its base: ObsDrop or ObsSponge matches no line here and gets the empty
    // name.
    const std::type_info& type = typeid(*this);
    if (type == typeid(ObsPoint)) return "Point";
    if (type == typeid(ObsCup)) return "Cup";
    if (type == typeid(ObsYellow)) return "Obs_yellow";
    if (type == typeid(ObsBule)) return "Obs_bule";
    if (type == typeid(ObsBase)) return "base";
    return "";
}

void ObsBase::EndLife() {
    // The flag is set before the component is disabled, so whatever disabling sets off already
    // sees the piece as ended.
    IsDiedObj = true;
    SetEnabled(false);
}

JsonMapElement ObsBase::GetJson() const {
    JsonMapElement record;
    record.name = GetModelName();
    record.index = index;
    const engine::Transform* parent = transform().parent();
    const ObsBase* parentPiece = parent ? parent->gameObject().GetComponent<ObsBase>() : nullptr;
    // Only the direct parent is looked at. Index 0 is written when there is no parent or the
    // parent carries no ObsBase, so it reads the same as a parent whose own index is 0.
    record.parentIndex = parentPiece ? parentPiece->index : 0;
    // Position, angles and scale are all local, so they only make sense together with the parent
    // named by parentIndex.
    record.pos = Vector(transform().localPosition());
    record.euler = Vector(transform().localEulerAngles());
    record.scale = Vector(transform().localScale());
    return record;
}

std::string ObsBase::GetJsonData() const { return GetJson().GetJsonData(); }

// --- ObsRigidbody ---

void ObsRigidbody::Register() {
    mbody2D = GetComponent<engine::Rigidbody2D>();
    // With onStartBody false, a body already on the object is held still here, and a missing one
    // is not added until the state is switched on.
    SetRigidbodyState(onStartBody);
}

void ObsRigidbody::Unregister() { SetRigidbodyState(false); }

// Switching on looks for an existing body before adding one, so repeated calls reuse the same
// body. Switching off without a body does nothing.
void ObsRigidbody::SetRigidbodyState(bool add) {
    if (add) {
        if (!mbody2D) mbody2D = gameObject().GetComponent<engine::Rigidbody2D>();
        if (!mbody2D) mbody2D = gameObject().AddComponent<engine::Rigidbody2D>();
        mbody2D->SetBodyType(engine::RigidbodyType2D::Dynamic);
    } else if (mbody2D) {
        mbody2D->SetBodyType(engine::RigidbodyType2D::Kinematic);
    }
}

// --- falling pieces and cups ---

void ObsDrop::Register() {
    // The base call sets the starting body state first, and only then can the flow event change
    // it.
    ObsRigidbody::Register();
    if (EventDispatcher* bus = Bus())
        bus->AddListenerTrigger(EventNameList::Event_StartGeneratorFlowObj, {this, &ObsDrop::OnFlowStart});
}

void ObsDrop::Unregister() {
    ObsRigidbody::Unregister();
    // Removal passes the same object and method pair as Register did, so the two calls have to be
    // changed together.
    if (EventDispatcher* bus = Bus())
        bus->RemoveListenerTrigger(EventNameList::Event_StartGeneratorFlowObj, {this, &ObsDrop::OnFlowStart});
}

void ObsDrop::OnFlowStart(const std::any&) { SetRigidbodyState(true); }

void ObsCup::Register() {
    ObsRigidbody::Register();
    if (EventDispatcher* bus = Bus())
        bus->AddListenerTrigger(EventNameList::Event_StartGeneratorFlowObj, {this, &ObsCup::OnFlowStart});
}

void ObsCup::Unregister() {
    ObsRigidbody::Unregister();
    if (EventDispatcher* bus = Bus())
        bus->RemoveListenerTrigger(EventNameList::Event_StartGeneratorFlowObj, {this, &ObsCup::OnFlowStart});
}

void ObsCup::OnFlowStart(const std::any&) { SetRigidbodyState(true); }

void ObsCup::Face(const char* sprite) {
    if (engine::SpriteRenderer* face = expression.Get()) face->SetSprite(TextureSprite(sprite));
}

// With succeedNum 20, a count of 0 or 1 picks its own face, 2 to 19 keep the face already shown,
// and 20 shows the full face and plays the flower. Later counts do not replay it, as isSucceed
// stays set even if the count drops. Because 0 and 1 are tested first, a cup can only become full
// from 2 upwards.
void ObsCup::SetEnterNum(int value) {
    enterNum = value;
    if (value == 0) {
        Face("UI_expression_2");
    } else if (value == 1) {
        Face("UI_expression_1");
    } else if (value >= succeedNum && !isSucceed) {
        Face("UI_expression_3");
        isSucceed = true;
        if (fi) fi->Play();
    }
}

void ObsCup::SetFlowerIcon(const std::string& iconName) {
    if (fi) fi->SetFlowerIcon(iconName);
}

void FlowerInfo::SetFlowerIcon(const std::string& iconName) {
    if (engine::SpriteRenderer* icon = picFlowerIcon.Get()) icon->SetSprite(TextureSprite(iconName));
}

void FlowerInfo::Play() {
    for (auto& [group, tweens] : tws)
        for (auto& tween : tweens)
            if (engine::KitTween* t = tween.Get()) {
                // The tweens wait disabled, so each is enabled and rewound before it plays. All
                // groups start within this one call.
                t->SetEnabled(true);
                t->ResetToBeginning();
                t->PlayForward();
            }
}

// --- sponge, boundary, markers ---

void ObsSponge::OnEnable() {
    ObsBase::OnEnable();
    // Clearing the flag lets a sponge that is enabled again change colour once more.
    isChange = false;
    const auto* items = Module<ItemTempDataModule>();
    const ItemTempData* water = items ? items->GetSelectData(ItemTempType::Water) : nullptr;
    const engine::Color target = CommonTools::HexToColorOr(water ? water->data->Icon : std::string());
    for (auto& tween : listChange) {
        engine::KitColorTween* t = tween.Get();
        if (!t) continue;
        // The tween starts from the colour the sprite has now, which avoids a jump at the start.
        // Without a renderer, the tween keeps its own start colour.
        if (auto* sprite = t->GetComponent<engine::SpriteRenderer>()) t->from = sprite->color();
        t->to = target;
    }
}

void ObsSponge::Swallow(engine::GameObject& other) {
    auto* particle = other.GetComponent<FlowObject>();
    // A particle already ended is skipped, so a second contact with it has no effect.
    if (!particle || particle->IsDiedObj) return;
    particle->EndLife();
    // Every live particle is ended above, but only the first one starts the colour change.
    if (isChange) return;
    isChange = true;
    for (auto& tween : listChange)
        if (engine::KitColorTween* t = tween.Get()) {
            t->SetEnabled(true);
            t->ResetToBeginning();
            t->PlayForward();
        }
}

void ObsSponge::OnTriggerEnter2D(engine::Collider2D& other) { Swallow(other.gameObject()); }

void ObsSponge::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject) Swallow(*collision.gameObject);
}

void ObsBoundRestartGame::OnTriggerEnter2D(engine::Collider2D& other) {
    const engine::Transform* parent = other.transform().parent();
    // The name tested is that of the parent of the touching collider, and any name containing
    // "Cup" matches, such as "Cup1". The match is case-sensitive.
    if (!parent || parent->gameObject().name().find("Cup") == std::string::npos) return;
    DrawLineManager* draw = DrawLineManager::Instance.Get();
    if (!draw || !draw->IsDrawLineEnable()) return;
    GameControl::Instance()->RestartGame();
}

void ObsBule::OnEnable() {
    // The base call still runs Register before the component switches itself off.
    ObsBase::OnEnable();
    SetEnabled(false);
}

void ObsGroup::OnEnable() {
    ObsBase::OnEnable();
    SetEnabled(false);
}

}  // namespace skorvel::waterball
