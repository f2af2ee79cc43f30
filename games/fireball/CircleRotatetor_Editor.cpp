/*
 * Previews ring motion for a loaded pattern and stores the chosen values in it. LoadRing builds
 * one displayed ring and one input row per ring of the pattern, and from then on rows, rings and
 * pattern entries are matched by position. The row setters turn typed text into numbers, Rotate
 * applies those numbers to the rings and writes them into the pattern, and SaveToPreset copies the
 * result into a new object. Rotate and SaveToPreset do nothing until a pattern is loaded.
 */
#include "games/fireball/CircleRotatetor_Editor.h"

#include "games/fireball/CircleGenerator_Editor.h"
#include "games/fireball/PresetPattern.h"
#include "games/fireball/RotateRing_Editor.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/StaticState.h"
#include "platform/ui/InputField.h"

namespace skorvel::fireball {

using engine::GameObject;

engine::Ref<CircleRotatetor_Editor> CircleRotatetor_Editor::instance;

namespace {

[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { CircleRotatetor_Editor::instance = nullptr; });

std::string Typed(const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }

}  // namespace

// Refused text leaves the previous number in place; the same holds for the two setters below.
void RotateInputData::SetRingNumber() {
    if (auto n = EditorInput::Number(Typed(ringInput), "Ring number")) ringNumber = *n;
}

void RotateInputData::SetRotationType() {
    if (auto n = EditorInput::Number(Typed(rotationTypeInput), "Rotation type")) rotationType = *n;
}

// Goes through the stricter Duration check, so this setter stores only values above 0. The initial
// 0 therefore marks a row whose duration has not been set, which Rotate tests for.
void RotateInputData::SetDuration() {
    if (auto n = EditorInput::Duration(Typed(durationInput))) duration = *n;
}

void CircleRotatetor_Editor::Awake() {
    if (!instance) instance = this;
}

void CircleRotatetor_Editor::LoadRing() {
    const auto i = EditorInput::PresetIndex(Typed(LoadPatternInput), static_cast<int>(presetsDesignArray.size()));
    if (!i) return;
    presetPattern = presetsDesignArray[static_cast<size_t>(*i)];
    if (!presetPattern) return;
    ClearRings();
    ClearInputs();
    const int rings = static_cast<int>(presetPattern->RingList.size());
    // The template and parent are tested in the loop condition, so a missing one shows no rings
    // but still lets the input rows be built.
    for (int r = 0; r < rings && ringTemplate && RingParent; ++r) {
        GameObject* ring = CircleGenerator_Editor::DisplayRing(*ringTemplate, *RingParent, r);
        const auto& cells = presetPattern->RingList[static_cast<size_t>(r)].partArray;
        for (int c = 0; c < kCellsPerRing; ++c) {
            engine::Transform* cell = ring->transform().Find(std::to_string(c));
            if (!cell || cell->childCount() == 0) continue;
            if (auto* part = cell->GetChild(0)->gameObject().GetComponent<PartElement_Editor>())
                part->LoadColor(cells[static_cast<size_t>(c)]);
        }
    }
    for (int k = 0; k < rings && inputRowTemplate && RotateInputParent; ++k) {
        GameObject* row = engine::Instantiate(*inputRowTemplate, RotateInputParent.Get());
        row->SetActive(true);
        row->transform().SetLocalScale(engine::Vector3::one());
        // Rows are spread along x from -90 in steps of 90: rows 0, 1 and 2 sit at -90, 0 and 90.
        row->transform().SetLocalPosition({-kRowSpacing + kRowSpacing * static_cast<float>(k), 0.0f, 0.0f});
        // An entry is added for each row, even if its component is missing, so that index k keeps
        // meaning ring k. Rotate skips such entries.
        InputList.emplace_back(row->GetComponent<RotateInputData>());
    }
}

void CircleRotatetor_Editor::Rotate() {
    if (!presetPattern || !RingParent) return;
    for (size_t k = 0; k < InputList.size(); ++k) {
        RotateInputData* row = InputList[k].Get();
        if (!row || static_cast<int>(k) >= RingParent->childCount()) continue;
        // A motion of no length would be an endless tween that never advances.
        if (row->duration <= 0) {
            engine::Debug::LogError("Ring " + std::to_string(k) + ": set a duration above 0 first");
            // Only this ring is skipped; the remaining rows are still applied.
            continue;
        }
        auto* motion = RingParent->GetChild(static_cast<int>(k))->gameObject().GetComponent<RotateRing_Editor>();
        if (motion) {
            // Ends a preview that may still be running before the new one starts, so that pressing
            // again replaces the motion.
            motion->StopRotation();
            motion->StartRotatation(row->rotationType, row->duration);
        }
        if (k < presetPattern->RingList.size()) {
            // Writes into the loaded pattern itself, and does so even if the ring has no motion
            // component. This is how the typed values reach SaveToPreset.
            presetPattern->RingList[k].rotationType = row->rotationType;
            presetPattern->RingList[k].rotationDuration = row->duration;
        }
    }
}

PresetPattern* CircleRotatetor_Editor::SaveToPreset() {
    if (!presetPattern) return nullptr;
    GameObject* object = GameObject::Create("0");
    auto* copy = object->AddComponent<PresetPattern>();
    // Copies the whole ring list by value, motion included, so later previews on the source do not
    // alter the saved object. The logged JSON holds less, since PatternJson leaves rotationType
    // out.
    copy->RingList = presetPattern->RingList;
    engine::Debug::Log(EditorInput::PatternJson(*copy));
    return copy;
}

void CircleRotatetor_Editor::ClearRings() {
    if (!RingParent) return;
    for (engine::Transform* child : RingParent->children()) engine::Object::Destroy(&child->gameObject());
}

void CircleRotatetor_Editor::ClearInputs() {
    if (RotateInputParent)
        for (engine::Transform* child : RotateInputParent->children()) engine::Object::Destroy(&child->gameObject());
    // Drops the references together with the rows they point to, so the next load starts again at
    // index 0.
    InputList.clear();
}

void CircleRotatetor_Editor::ClearAll() {
    ClearRings();
    ClearInputs();
    if (LoadPatternInput) LoadPatternInput->SetText("");
    // With no pattern held, Rotate and SaveToPreset return at once until the next load.
    presetPattern = nullptr;
}

}  // namespace skorvel::fireball
