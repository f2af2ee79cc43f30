#pragma once
// The pattern editor's cell screen: the designer sets a ring count and clicks the 36 cells of each
// ring on or off, or loads a pattern to edit it, then generates a new pattern object in the running
// scene. Typed text is checked before use: a count or index that is not a number, or out of range,
// is refused with a log line and changes nothing.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/fireball/PresetPattern.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"

namespace engine {
class GameObject;
class Image;
class InputField;
class Transform;
}  // namespace engine

namespace skorvel::fireball {

// The checks on what the designer types.
struct EditorInput {
    static constexpr int kMinRings = 1;
    static constexpr int kMaxRings = 5;

    // A decimal int32, or none (with the reason logged) for anything else.
    static std::optional<int> Number(std::string_view text, std::string_view field);
    static std::optional<int> RingCount(std::string_view text);
    static std::optional<int> PresetIndex(std::string_view text, int presetCount);
    // A base duration in hundredths of a second, above 0.
    static std::optional<int> Duration(std::string_view text);

    // The pattern as the pool file writes it, so a designed pattern can be kept.
    static std::string PatternJson(const PresetPattern& pattern);
};

class PartElement_Editor : public engine::Behaviour {
public:
    bool isHighLight = false;
    engine::Color highLightColor{0.95f, 0.3f, 0.25f, 1.0f};
    engine::Color dimColor{0.3f, 0.32f, 0.38f, 1.0f};
    engine::Ref<engine::Image> image;
    int myParentNumber = 0;
    int myNumber = 0;

    void Start() override;
    void ClickOnMe();
    void SetColor(bool _isHighLight);
    void LoadColor(int _number);

private:
    void ReadNames();
    bool _read = false;
};

class CircleGenerator_Editor : public engine::Behaviour {
public:
    static engine::Ref<CircleGenerator_Editor> instance;

    engine::Ref<engine::InputField> RingInputField;
    engine::Ref<engine::InputField> LoadPatternInput;
    engine::Ref<engine::Transform> RingParent;
    engine::Ref<engine::GameObject> ringTemplate;
    std::vector<engine::Ref<PresetPattern>> presetsDesignArray;
    // The rings being edited, innermost first: the editor's own, or those of the loaded pattern.
    std::vector<std::array<int, kCellsPerRing>> RingList;

    void Awake() override;

    void GenerateRings();
    void LoadRing();
    // The new pattern, or null when there is nothing to make.
    PresetPattern* GenerateDesignPresets();
    void ClearRings();
    void ClearAll();

    std::array<int, kCellsPerRing>* Cells(int ring);
    int ringCount() const;

    // Ring i of the display, named with its number and scaled to sit around the smaller ones.
    static engine::GameObject* DisplayRing(engine::GameObject& ringTemplate, engine::Transform& parent, int i);

private:
    engine::Ref<PresetPattern> _loaded;
};

}  // namespace skorvel::fireball
