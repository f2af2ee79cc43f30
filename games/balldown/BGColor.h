#pragma once
// The two-colour background: the material's "_Color0" and "_Color1", set at once or faded over a
// time. BGGradient draws them, top to bottom, through the backdrop mesh's vertex colours.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"

namespace engine {
class Material;
}

namespace skorvel::balldown {

class BGColor : public engine::Behaviour {
public:
    static constexpr const char* kTopProperty = "_Color0";
    static constexpr const char* kBottomProperty = "_Color1";
    static constexpr int kRandomColors = 999;
    static constexpr float kRandomFade = 2.0f;

    BGColor();
    BGColor(const BGColor& other);
    static BGColor* Instance() { return _instance.Get(); }
    static engine::Ref<BGColor> _instance;

    void Awake() override;
    void Update() override;

    void SetColor(engine::Color c1, engine::Color c2);
    void ChangeColor(engine::Color c1, engine::Color c2, float time);
    void RandColor();
    engine::Color GetC1(int id) const;
    engine::Color GetC2(int id) const;
    void Init() {}

    engine::Color c1() const { return _c1; }
    engine::Color c2() const { return _c2; }

private:
    std::shared_ptr<engine::Material> _mat;
    engine::Color _c1 = engine::Color::red();
    engine::Color _c2 = engine::Color::black();
    engine::Color _cNew1 = engine::Color::red();
    engine::Color _cNew2 = engine::Color::black();
    float _timeUpdate = 0.0f;
    float _lengthTime = 0.0f;
};

// Stands in for a gradient shader: copies the material's two colours to the mesh's upper and lower
// vertices whenever they change.
class BGGradient : public engine::Behaviour {
public:
    void LateUpdate() override;

private:
    engine::Color _top = engine::Color::clear();
    engine::Color _bottom = engine::Color::clear();
};

}  // namespace skorvel::balldown
