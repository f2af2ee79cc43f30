#pragma once
// Hint lines and map records as JSON: a hint file names its map and lists its lines, each a list of
// point texts {"x":X,"y":Y} in the play field's frame, rounded to two decimals.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/waterball/framework/Singleton.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace skorvel::waterball {

class JsonBase {
public:
    virtual ~JsonBase() = default;
    std::string name;

    virtual std::string GetJsonData() const;
    virtual std::string GetJsonPath() const;
    virtual std::string GetJsonFilePath() const;
    virtual std::string GetJsonResourcePath() const { return "Json"; }
};

class JsonLinesPrompt : public JsonBase {
public:
    struct LinePoint {
        std::vector<std::string> points;
    };
    std::vector<LinePoint> lines;

    // Throws on text that is not a hint record.
    static std::shared_ptr<JsonLinesPrompt> Parse(const std::string& text);
    // Parsed on first use; a point text that does not parse is left out.
    const std::vector<std::vector<engine::Vector2>>& Data();

    std::string GetJsonData() const override;
    std::string GetJsonPath() const override;
    std::string GetJsonFilePath() const override;
    std::string GetJsonResourcePath() const override;

private:
    std::optional<std::vector<std::vector<engine::Vector2>>> _data;
};

class JsonMapElement : public JsonBase {
public:
    int index = 0;
    int parentIndex = 0;
    std::string pos;
    std::string euler;
    std::string scale;

    engine::Vector3 Pos() const;
    engine::Vector3 Euler() const;
    engine::Vector3 Scale() const;
    std::string GetJsonData() const override;
};

class MapJson {
public:
    std::vector<JsonMapElement> data;
};

class JsonTools {
public:
    static std::string GetJsonStringForVector2(engine::Vector2 v);
    static std::string GetJsonStringForVector3(engine::Vector3 v);
    static std::optional<engine::Vector2> GetVector2ForJsonString(const std::string& text);
    static std::optional<engine::Vector3> GetVector3ForJsonString(const std::string& text);
    static bool SaveFile(const std::string& path, const std::string& fileName, const std::string& text);
    static bool SaveFile(const std::string& filePath, const std::string& text);
    static void CheckPath(const std::string& path);
    // Hint authoring writes nothing in the game.
    static void SaveJsonData(const JsonBase&) {}
};

class JsonControl : public SingletonClass<JsonControl> {
public:
    static constexpr const char* mapJsonPath = "Json/Map";
    static constexpr const char* kLinePromptFolder = "Json/LinePrompt";

    std::shared_ptr<JsonLinesPrompt> GetLinePrompt(int mapID);
    std::vector<std::shared_ptr<JsonLinesPrompt>> GetAllLinePrompt();
    void SaveAllLinePrompt(const std::vector<std::shared_ptr<JsonLinesPrompt>>& list);
};

}  // namespace skorvel::waterball
