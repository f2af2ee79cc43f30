/*
 * Keeps the ordered list of sorting layers that the methods here search or change. An id comes
 * from a counter and identifies a layer, while its value is its index in the list, so reordering
 * changes values but not the ids of names that stay. SetLayers replaces the list and Define
 * appends to it.
 */
#include "platform/render/SortingLayer.h"

#include <algorithm>

#include "platform/core/StaticState.h"

namespace engine {

namespace {

struct Layer {
    std::string name;
    int id;
};

struct Layers {
    std::vector<Layer> order{{SortingLayer::kDefaultName, SortingLayer::kDefaultId}};
    int nextId = SortingLayer::kDefaultId + 1;
};

Layers& L() {
    static Layers layers;
    return layers;
}

[[maybe_unused]] const bool kLayersReset = StaticState::Register([] { L() = Layers{}; });

// The pointer leads into the list, so it is good only until the list next changes.
const Layer* ByName(std::string_view name) {
    for (const Layer& layer : L().order)
        if (layer.name == name) return &layer;
    return nullptr;
}

}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& namesInOrder) {
    Layers& l = L();
    // Built apart from the current list, because ByName must still find the old ids there. From a
    // fresh start, Back, Default, Front get ids 1, 0, 2; a later call with Front, Back keeps 2 and
    // 1 and has Default put in front.
    std::vector<Layer> order;
    for (const std::string& name : namesInOrder) {
        if (std::any_of(order.begin(), order.end(), [&](const Layer& x) { return x.name == name; })) continue;
        // A name keeps the id it had, so renderers set earlier stay on their layer.
        const Layer* known = ByName(name);
        order.push_back({name, known ? known->id : (name == kDefaultName ? kDefaultId : l.nextId++)});
    }
    if (std::none_of(order.begin(), order.end(), [](const Layer& x) { return x.id == kDefaultId; }))
        order.insert(order.begin(), Layer{kDefaultName, kDefaultId});
    l.order = std::move(order);
}

int SortingLayer::Define(std::string_view name) {
    if (const Layer* known = ByName(name)) return known->id;
    Layers& l = L();
    l.order.push_back({std::string(name), l.nextId});
    return l.nextId++;
}

int SortingLayer::NameToID(std::string_view name) {
    const Layer* layer = ByName(name);
    return layer ? layer->id : -1;
}

std::string SortingLayer::IDToName(int id) {
    for (const Layer& layer : L().order)
        if (layer.id == id) return layer.name;
    return {};
}

bool SortingLayer::IsValid(int id) { return GetLayerValueFromID(id) >= 0; }

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& order = L().order;
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i].id == id) return static_cast<int>(i);
    return -1;
}

// An unknown name becomes id -1, which no layer has, so the result is -1 too.
int SortingLayer::GetLayerValueFromName(std::string_view name) { return GetLayerValueFromID(NameToID(name)); }

std::vector<std::string> SortingLayer::layerNames() {
    std::vector<std::string> names;
    for (const Layer& layer : L().order) names.push_back(layer.name);
    return names;
}

}  // namespace engine
