/*
 * Turns the designer's typed numbers and clicks into ring patterns. Text from the input fields
 * passes through EditorInput first, and a refused value ends the action before any state is
 * touched. Each cell part finds its ring and cell number from the names of its parents, then
 * writes clicks through the static instance into the array that Cells hands out. That array
 * belongs either to the editor's own RingList or to the loaded pattern, and _loaded decides which.
 * GenerateDesignPresets reads the same arrays back to build a new pattern object.
 */
#include "games/fireball/CircleGenerator_Editor.h"

#include <nlohmann/json.hpp>

#include "games/fireball/Keys.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/StaticState.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

namespace skorvel::fireball {

using engine::GameObject;

engine::Ref<CircleGenerator_Editor> CircleGenerator_Editor::instance;

namespace {

// The bool exists so that the registration runs during static initialisation; its value is not
// read.
[[maybe_unused]] const bool kReset = engine::StaticState::Register([] { CircleGenerator_Editor::instance = nullptr; });

// Scale added per ring: ring 0 is drawn at 1.0, ring 1 at 1.2 and ring 4 at 1.8.
constexpr float kRingGrowth = 0.2f;

std::string Typed(const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }

}  // namespace

// --- typed input -----------------------------------------------------------------------------

std::optional<int> EditorInput::Number(std::string_view text, std::string_view field) {
    int32_t value = 0;
    if (!engine::Format::TryParseInt(text, value)) {
        engine::Debug::LogError(std::string(field) + ": \"" + std::string(text) + "\" is not a whole number");
        return std::nullopt;
    }
    return value;
}

// Text that is no number was already logged by Number, so the range test is skipped and one
// mistake gives one log line. "6" parses but is refused. The message spells out the limits, so it
// must change together with kMinRings and kMaxRings.
std::optional<int> EditorInput::RingCount(std::string_view text) {
    auto n = Number(text, "Ring count");
    if (n && (*n < kMinRings || *n > kMaxRings)) {
        engine::Debug::LogError("Ring count: " + std::to_string(*n) + " is outside 1 to 5");
        return std::nullopt;
    }
    return n;
}

// Valid indexes run from 0 to presetCount - 1: with 3 patterns "2" passes and "3" is refused. With
// no patterns every index is refused.
std::optional<int> EditorInput::PresetIndex(std::string_view text, int presetCount) {
    auto i = Number(text, "Pattern index");
    if (i && (*i < 0 || *i >= presetCount)) {
        engine::Debug::LogError("Pattern index: " + std::to_string(*i) + " is not one of the " +
                                std::to_string(presetCount) + " patterns");
        return std::nullopt;
    }
    return i;
}

std::optional<int> EditorInput::Duration(std::string_view text) {
    auto d = Number(text, "Duration");
    if (d && *d <= 0) {
        engine::Debug::LogError("Duration: " + std::to_string(*d) + " must be above 0");
        return std::nullopt;
    }
    return d;
}

// Uses the keys that Pool in Data.cpp reads: name, rings, cells and duration. ordered_json keeps
// them in insertion order, so the name comes before the rings. rotationType is not written, and
// Pool reads no such key.
std::string EditorInput::PatternJson(const PresetPattern& pattern) {
    nlohmann::ordered_json rings = nlohmann::ordered_json::array();
    for (const Parts& ring : pattern.RingList) {
        std::string cells;
        for (int cell : ring.partArray) cells += cell == 1 ? '1' : '0';
        rings.push_back({{"cells", cells}, {"duration", ring.rotationDuration}});
    }
    nlohmann::ordered_json out = {{"name", pattern.gameObject().name()}, {"rings", rings}};
    return out.dump();
}

// --- one cell --------------------------------------------------------------------------------

void PartElement_Editor::ReadNames() {
    // Runs once, on whichever call comes first. LoadRing calls LoadColor right after creating a
    // ring, which may be before Start, so each entry point calls this itself. A parent renamed
    // later is not noticed.
    if (_read) return;
    _read = true;
    if (!image) image = GetComponent<engine::Image>();
    engine::Transform* cell = transform().parent();
    engine::Transform* ring = cell ? cell->parent() : nullptr;
    // The expected nesting is ring, cell, then this part: under cell "17" of ring "2", myNumber is
    // 17 and myParentNumber is 2. A missing parent or a name that is no number gives 0.
    myNumber = cell ? engine::Format::ParseIntOr(cell->gameObject().name(), 0) : 0;
    myParentNumber = ring ? engine::Format::ParseIntOr(ring->gameObject().name(), 0) : 0;
}

void PartElement_Editor::Start() { ReadNames(); }

void PartElement_Editor::ClickOnMe() {
    ReadNames();
    engine::Transform* cell = transform().parent();
    engine::Debug::Log("Clicl me " + (cell ? cell->gameObject().name() : gameObject().name()));
    isHighLight = !isHighLight;
    SetColor(isHighLight);
}

// Paints the cell and stores its state in the edited ring. Without an editor instance only the
// colour changes.
void PartElement_Editor::SetColor(bool _isHighLight) {
    ReadNames();
    if (image) image->SetColor(_isHighLight ? highLightColor : dimColor);
    CircleGenerator_Editor* editor = CircleGenerator_Editor::instance.Get();
    if (!editor) return;
    // Cells returns null for a ring outside the edited set, and the cell number is checked
    // separately because it comes from an object name and indexes a fixed array.
    if (auto* cells = editor->Cells(myParentNumber); cells && myNumber >= 0 && myNumber < kCellsPerRing)
        (*cells)[static_cast<size_t>(myNumber)] = _isHighLight ? 1 : 0;
}

// Paints from data that is already stored, so unlike SetColor it writes nothing back through
// Cells. The motion screen relies on this to show a pattern without touching this editor's rings.
void PartElement_Editor::LoadColor(int _number) {
    ReadNames();
    if (image) image->SetColor(_number == 1 ? highLightColor : dimColor);
}

// --- the cell screen -------------------------------------------------------------------------

void CircleGenerator_Editor::Awake() {
    // The first editor to wake keeps the slot; a later one does not replace it.
    if (!instance) instance = this;
}

GameObject* CircleGenerator_Editor::DisplayRing(GameObject& ringTemplate, engine::Transform& parent, int i) {
    GameObject* ring = engine::Instantiate(ringTemplate, &parent);
    ring->SetActive(true);
    // ReadNames parses this name to learn the ring number, so it has to be set before any part of
    // the ring is used.
    ring->SetName(std::to_string(i));
    ring->transform().SetLocalPosition(engine::Vector3::zero());
    const float scale = 1.0f + kRingGrowth * static_cast<float>(i);
    ring->transform().SetLocalScale({scale, scale, 1.0f});
    return ring;
}

// Returns a pointer into live data: while a pattern is loaded, clicks edit that pattern itself and
// not a copy. The pointer must not be kept across GenerateRings or LoadRing, which can replace or
// switch the storage.
std::array<int, kCellsPerRing>* CircleGenerator_Editor::Cells(int ring) {
    if (ring < 0) return nullptr;
    if (_loaded) {
        if (ring >= static_cast<int>(_loaded->RingList.size())) return nullptr;
        return &_loaded->RingList[static_cast<size_t>(ring)].partArray;
    }
    if (ring >= static_cast<int>(RingList.size())) return nullptr;
    return &RingList[static_cast<size_t>(ring)];
}

// Picks its source by the same test as Cells, so Cells is non-null for each index below this
// count.
int CircleGenerator_Editor::ringCount() const {
    return _loaded ? static_cast<int>(_loaded->RingList.size()) : static_cast<int>(RingList.size());
}

void CircleGenerator_Editor::GenerateRings() {
    const auto n = EditorInput::RingCount(Typed(RingInputField));
    if (!n) return;
    ClearRings();
    _loaded = nullptr;
    // Every cell starts at 0. This happens before the template check, so the data exists even when
    // there is nothing to display it with.
    RingList.assign(static_cast<size_t>(*n), {});
    if (!ringTemplate || !RingParent) return;
    for (int i = 0; i < *n; ++i) DisplayRing(*ringTemplate, *RingParent, i);
}

void CircleGenerator_Editor::LoadRing() {
    const auto i = EditorInput::PresetIndex(Typed(LoadPatternInput), static_cast<int>(presetsDesignArray.size()));
    if (!i) return;
    PresetPattern* pattern = presetsDesignArray[static_cast<size_t>(*i)].Get();
    if (!pattern) return;
    engine::Debug::Log(std::to_string(pattern->RingList.size()));
    ClearRings();
    _loaded = pattern;
    // From here Cells serves the loaded pattern, so the editor's own rings are dropped.
    RingList.clear();
    if (!ringTemplate || !RingParent) return;
    for (int r = 0; r < static_cast<int>(pattern->RingList.size()); ++r) {
        GameObject* ring = DisplayRing(*ringTemplate, *RingParent, r);
        const auto& cells = pattern->RingList[static_cast<size_t>(r)].partArray;
        for (int c = 0; c < kCellsPerRing; ++c) {
            // Cells are looked up by name, "0" to "35", and the clickable part is the cell's first
            // child. A template lacking either is skipped for that cell.
            engine::Transform* cell = ring->transform().Find(std::to_string(c));
            if (!cell || cell->childCount() == 0) continue;
            if (auto* part = cell->GetChild(0)->gameObject().GetComponent<PartElement_Editor>())
                part->LoadColor(cells[static_cast<size_t>(c)]);
        }
    }
}

PresetPattern* CircleGenerator_Editor::GenerateDesignPresets() {
    const int n = ringCount();
    if (n == 0) return nullptr;
    GameObject* object = GameObject::Create("Pattern");
    auto* pattern = object->AddComponent<PresetPattern>();
    for (int r = 0; r < n; ++r) {
        Parts ring;
        // Only the cells are copied; the motion values keep the defaults of Parts.
        ring.partArray = *Cells(r);
        pattern->RingList.push_back(ring);
    }
    const char* prefix = n == 1 ? "Single_" : n == 2 ? "Double_" : n == 3 ? "Tripple_" : "Single";
    const int number = engine::PlayerPrefs::GetInt(keys::Number, 0);
    // The number comes from stored preferences and goes up by one per pattern: two rings with a
    // stored 7 give "Double_7" and leave 8. The name must be set before PatternJson runs, because
    // the JSON includes it.
    object->SetName(prefix + std::to_string(number));
    engine::PlayerPrefs::SetInt(keys::Number, number + 1);
    engine::Debug::Log(EditorInput::PatternJson(*pattern));
    return pattern;
}

// Destroys the displayed objects only. RingList and _loaded are untouched, so GenerateRings and
// LoadRing set those themselves.
void CircleGenerator_Editor::ClearRings() {
    if (!RingParent) return;
    for (engine::Transform* child : RingParent->children()) engine::Object::Destroy(&child->gameObject());
}

void CircleGenerator_Editor::ClearAll() {
    ClearRings();
    if (RingInputField) RingInputField->SetText("");
    if (LoadPatternInput) LoadPatternInput->SetText("");
}

}  // namespace skorvel::fireball
