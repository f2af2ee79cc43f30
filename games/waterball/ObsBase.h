#pragma once
// The pieces a level map is made of: cups to fill (with the flower that grows out of a full cup),
// pieces that hang still until the water starts, sponges, the boundary that restarts the level when
// a cup falls out, and plain markers. Activation registers a piece, deactivation unregisters it.
#include <any>
#include <map>
#include <string>
#include <vector>

#include "games/waterball/ObjName.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
class KitTween;
class KitColorTween;
}  // namespace engine

namespace skorvel::waterball {

class JsonMapElement;
class ObsCup;

class ObjModel : public engine::Behaviour {
public:
    ObjName objName = ObjName::None;

    template <class T>
    T* GetParentObj() const {
        return GetComponentInParent<T>(true);
    }
};

class ObsBase : public ObjModel {
public:
    int index = 0;
    bool IsDiedObj = false;

    virtual std::string GetModelName() const;
    virtual void Register() {}
    virtual void Unregister() {}
    virtual void Init(const std::any& /*data*/) {}
    virtual void EndLife();

    void OnEnable() override { Register(); }
    void OnDisable() override { Unregister(); }

    JsonMapElement GetJson() const;
    std::string GetJsonData() const;
};

class ObsRigidbody : public ObsBase {
public:
    bool onStartBody = false;
    engine::Ref<engine::Rigidbody2D> mbody2D;

    void Register() override;
    void Unregister() override;
    // On: a dynamic body (added when missing). Off: an existing body is held in place.
    void SetRigidbodyState(bool add);
};

// A piece that falls once the water starts.
class ObsDrop : public ObsRigidbody {
public:
    void Register() override;
    void Unregister() override;
    void OnFlowStart(const std::any& data);
};

enum class CupType { Cup1 = 0, Cup2 = 1, Cup3 = 2 };

// The flower of one cup: disabled tweens that play once the cup is first full.
class FlowerInfo {
public:
    static constexpr const char* kTemplate = "Prefabs/Obs/flower";
    static constexpr const char* kIconNode = "hua (2)";

    engine::Ref<ObsCup> own;
    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::SpriteRenderer> picFlowerIcon;
    std::map<int, std::vector<engine::Ref<engine::KitTween>>> tws;

    void SetFlowerIcon(const std::string& iconName);
    void Play();
};

class ObsCup : public ObsRigidbody {
public:
    engine::Ref<engine::SpriteRenderer> expression;
    int succeedNum = 20;
    int enterNum = 0;
    CupType cupType = CupType::Cup1;
    engine::Vector3 lastPos{10000.0f, 10000.0f, 10000.0f};
    FlowerInfo* fi = nullptr;
    bool isSucceed = false;

    int EnterNum() const { return enterNum; }
    // Shows the face for 0 and 1 particles, and the happy face (with the flower) once first full.
    void SetEnterNum(int value);
    void SetFlower(FlowerInfo* flower) { fi = flower; }
    void SetFlowerIcon(const std::string& iconName);

    void Register() override;
    void Unregister() override;
    void OnFlowStart(const std::any& data);

private:
    void Face(const char* sprite);
};

class ObsFlower : public ObsRigidbody {};

class ObsSponge : public ObsBase {
public:
    bool isChange = false;
    std::vector<engine::Ref<engine::KitColorTween>> listChange;

    void OnEnable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Swallow(engine::GameObject& other);
};

class ObsBoundRestartGame : public ObsBase {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class ObsBule : public ObsBase {
public:
    void OnEnable() override;
};
class ObsGroup : public ObsBase {
public:
    void OnEnable() override;
};
class ObsYellow : public ObsBase {};
class ObsPoint : public ObsBase {};

}  // namespace skorvel::waterball
