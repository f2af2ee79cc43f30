#pragma once
// The shapes the play scene's builders are made of, in the 540x960 reference, relative to the
// parent's centre: nodes, flat coloured pictures, labels bound to string ids and buttons.
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace skorvel::building2048::scene {

namespace palette {
inline constexpr engine::Color kPanel{0.13f, 0.17f, 0.26f, 0.96f};
inline constexpr engine::Color kCard{0.96f, 0.94f, 0.89f, 1.0f};
inline constexpr engine::Color kInk{0.16f, 0.18f, 0.24f, 1.0f};
inline constexpr engine::Color kLight{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kBlue{0.22f, 0.6f, 0.9f, 1.0f};
inline constexpr engine::Color kRed{0.92f, 0.38f, 0.3f, 1.0f};
inline constexpr engine::Color kGold{0.98f, 0.72f, 0.12f, 1.0f};
inline constexpr engine::Color kGreen{0.3f, 0.72f, 0.45f, 1.0f};
inline constexpr engine::Color kSlate{0.3f, 0.36f, 0.48f, 1.0f};
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace palette

engine::GameObject* Node(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                         engine::Vector2 size);
// Stretched over the parent, at (0, 0).
engine::GameObject* Stretch(engine::GameObject& parent, const std::string& name);
// Anchored to a point of the parent (0..1 each axis) instead of its centre.
engine::GameObject* Anchored(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                             engine::Vector2 position, engine::Vector2 size);
engine::Image* Fill(engine::GameObject& node, engine::Color color, bool raycast = false);
engine::Image* Picture(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                       engine::Vector2 size, engine::Color color);
// A label whose text is the string id's in the loaded language (set at scene start).
engine::Text* Text(engine::GameObject& parent, const std::string& name, const std::string& id,
                   engine::Vector2 position, engine::Vector2 size, int fontSize, engine::Color color,
                   bool bold = true);
// A label with fixed or code-written text.
engine::Text* Plain(engine::GameObject& parent, const std::string& name, const std::string& text,
                    engine::Vector2 position, engine::Vector2 size, int fontSize, engine::Color color);
// A coloured button with a "Text" child bound to the id (none when the id is empty).
engine::Button* Button(engine::GameObject& parent, const std::string& name, const std::string& id,
                       engine::Vector2 position, engine::Vector2 size, engine::Color color,
                       int fontSize = 22, engine::Color ink = palette::kLight);
// A full-screen popup: a dim cover and a card "BackgroundImage" of the given size.
engine::GameObject* Popup(engine::GameObject& canvas, const std::string& name, engine::Vector2 cardSize,
                          engine::GameObject** card);

}  // namespace skorvel::building2048::scene
