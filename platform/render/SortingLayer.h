#pragma once
// Named sorting layers, drawn in list order, "Default" among them. Ids stay fixed for a name for the
// app run; a layer's value is its place in the list. Scene set-up declares the project's layers.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayer {
public:
    static constexpr int kDefaultId = 0;
    static constexpr const char* kDefaultName = "Default";

    // The whole drawing order; "Default" is put first when the list lacks it.
    static void SetLayers(const std::vector<std::string>& namesInOrder);
    // Appends a layer after the existing ones (no-op for a known name); returns its id.
    static int Define(std::string_view name);

    // -1 for a name no layer has.
    static int NameToID(std::string_view name);
    // "" for an unknown id.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name);
    static std::vector<std::string> layerNames();
};

}  // namespace engine
