#pragma once
// The few shapes the shell's scene builders are made of, so each builder reads as its layout:
// positions and sizes are in the 540x960 reference, relative to the parent's centre unless anchored
// to an edge. Canvases expand past the reference on other screen shapes (taller or wider, never
// smaller), so what is anchored to an edge stays on it and the middle stays whole.
#include <functional>
#include <string>

#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace skorvel::kit {

inline constexpr engine::Vector2 kReference{540.0f, 960.0f};
inline constexpr int kLabelSize = 30;
inline constexpr int kSmallLabelSize = 20;
inline constexpr int kMinLabelSize = 10;
inline constexpr engine::Color kInk{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.7f};

// A screen canvas scaled from the reference resolution; higher sort orders draw on top.
engine::GameObject* Canvas(const std::string& name, int sortOrder, engine::Transform* parent = nullptr);
// A part of a canvas drawn (and pressed) at its own sort order: a popup above the widgets.
engine::GameObject* Layer(engine::GameObject& parent, const std::string& name, int sortOrder);
// The same for an object already built: it keeps its rect and children.
engine::GameObject* RaiseToLayer(engine::GameObject& go, int sortOrder);

// Anchor points: positions are then offsets from that point of the parent.
inline constexpr engine::Vector2 kTop{0.5f, 1.0f};
inline constexpr engine::Vector2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vector2 kTopRight{1.0f, 1.0f};
inline constexpr engine::Vector2 kRight{1.0f, 0.5f};
void Anchor(engine::GameObject& go, engine::Vector2 anchor);
// Spans the parent's width at the bottom edge, height tall.
void BottomStrip(engine::GameObject& go, float height);
void MainCamera(engine::Color background);
void EventSystem();

engine::GameObject* Node(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                         engine::Vector2 size);
// Stretched over the whole parent.
engine::GameObject* FullScreen(engine::GameObject& parent, const std::string& name);
engine::Image* Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                       engine::Vector2 position, engine::Vector2 size,
                       engine::Color color = engine::Color::white());
// Labels never take a touch: the button or panel under them does. A label too long for its box
// shrinks to fit rather than spill over its edges.
engine::Text* Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                    engine::Vector2 position, engine::Vector2 size, int fontSize = kLabelSize,
                    engine::Color color = kInk);
// A picture with a label, bound to a handler by name as scene data binds it (when onClick is given).
engine::Button* Button(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                       const std::string& label, engine::Vector2 position, engine::Vector2 size,
                       const std::string& handler, std::function<void()> onClick,
                       engine::Color color = engine::Color::white());

// A handler on a scene object, as scene data binds one: it does nothing once the object is gone.
template <class T>
std::function<void()> Bind(T* target, void (T::*handler)()) {
    return [ref = engine::Ref<T>(target), handler] {
        if (T* t = ref.Get()) (t->*handler)();
    };
}

}  // namespace skorvel::kit
