#pragma once
// Turns a level text into the obstacle field of scene "Game": picks the file for the saved level,
// parses it, lays seven columns across the view, places objects and pattern pieces with their
// palette materials and "Friend"/"Enemy"/"Neutral" tags, and rebuilds for a continuation from the
// line where the last run ended.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
class Material;
class Transform;
struct PhysicMaterial;
}  // namespace engine

namespace skorvel::game {

class PlayerController;

// One obstacle cell's motion fields, as the builder hands them to CustomMotion.
struct MotionFields {
    float entryTime = 0.0f;
    int directionXY = 0;
    int directionZ = 0;
    int speed = 0;
    int friction = 0;
    int boomerang = 0;
    engine::Vector3 angularVelocity;
};

class LevelGenerator : public engine::Behaviour {
public:
    static constexpr int kPaletteCount = 19;
    static constexpr const char* kDefaultPalette = "#FFFFFF,#FF3714,#2E294E,#11191B";
    static constexpr const char* kEmptyOrderEntry = "700";
    // Ids the random fall-back draws from, and how often it tries before giving up on them.
    static constexpr int kFallbackFirstId = 700;
    static constexpr int kFallbackLastId = 738;
    static constexpr int kFallbackDraws = 64;
    static constexpr float kObstacleDepth = 3.5f;
    static constexpr float kWallClamp = 3.9074f;
    static constexpr int kGlassPatternMaterial = 4;
    static constexpr int kFloorLikeMaterial = 5;
    static constexpr float kFinishAbove = 4.0f;
    static constexpr float kMaxYAbove = 3.0f;

    static int gameOverLine;

    // Scene references.
    std::vector<engine::Ref<engine::GameObject>> obstacles;
    std::vector<engine::Ref<engine::GameObject>> fracturedObstacles;
    engine::Ref<PlayerController> playerController;
    engine::Ref<engine::Transform> finishLine;
    std::vector<std::shared_ptr<engine::Material>> materials;
    std::shared_ptr<engine::Material> floorMaterial;
    std::shared_ptr<engine::Material> holeMaterial;
    std::vector<std::shared_ptr<engine::PhysicMaterial>> physMats;

    std::vector<std::string> _themene;
    int regularCount = 7;
    bool laserActive = false;
    bool wallActive = false;
    bool holeActive = false;
    std::vector<std::string> levelOrder;
    std::string levelNumber;
    std::vector<std::vector<std::string>> data;
    int data_column_length = 0;
    int data_line_length = 0;
    float screen_width = 0.0f;
    float camHeight = 0.0f;
    float total_width = 0.0f;
    float gap_width = 0.0f;
    float obs_width = 0.0f;
    float step = 0.0f;
    float startPos_x = 0.0f;
    float startPos_y = 0.0f;
    int offset = 0;
    int colorSwapDif = 0;
    std::vector<engine::Color> themeColors;
    engine::Color playerColor;
    int playerColorIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> allObstacles;
    int bestHeight = 0;

    LevelGenerator();

    void Start() override;

    void CreateLevel();
    void destroyLevel();
    void SwapFriendEnemy(int curLine);
    void SortLevels();
    void OnLevelButtonClick();

    std::vector<std::vector<std::string>> getTextData(const std::string& level);
    std::string GetLevelFromResources(const std::string& levelNo);

    // The id the saved level number selects: entry (lvl - 1) mod count, "700" for an empty entry.
    static std::string LevelIdFor(const std::vector<std::string>& order, int lvl);
    // The grid of trimmed cells: rows are lines, columns the cells of line 0. A line with fewer
    // cells than line 0 raises std::out_of_range.
    static std::vector<std::vector<std::string>> ParseLevel(std::string_view text);
    // The obstacle template a shape letter selects: 0 for "K" and unknown letters, 13 for 0 with a
    // non-uniform scale.
    static int ShapeIndex(std::string_view letter, engine::Vector3 scale);
    // The motion part of a cell, its fields read in the order the motion is set up.
    static MotionFields ReadMotion(const std::vector<std::string>& fields, int cell, int line, const std::string& id);

private:
    void applyPalette();
    void createObstacles(bool isContinue);
    void buildLine(int j);
    void placeProgressMarks(int j);
    // The best height as a whole percentage of the level's lines.
    int bestPercentage() const;
    engine::GameObject* spawn(int shape, engine::Vector3 position, int line);
    void commonSteps(engine::GameObject& go, int n, engine::Vector3 scale, int angle, const std::vector<std::string>& pieces,
                     int cell, int line);
    void buildLanding();
    std::string crashInfo(std::string_view field, int cell, int line) const;
};

}  // namespace skorvel::game
