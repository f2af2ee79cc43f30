/*
 * Turns a level text into the objects of the scene. Start measures the view and loads the level
 * order; CreateLevel then picks the id, parses the text into a grid, paints the shared materials
 * and builds the rows from the finish down to the start. The colour state colorSwapDif flips at
 * every gate built along the way, so its final value is the ball's starting colour. Spawned
 * objects are named after their row and listed in allObstacles, which destroyLevel walks to remove
 * the old level before building again.
 */
#include "games/skorvel/LevelGenerator.h"

#include <cmath>
#include <stdexcept>

#include "games/skorvel/BuildManager.h"
#include "games/skorvel/CameraController.h"
#include "games/skorvel/ColorSwap.h"
#include "games/skorvel/CustomMotion.h"
#include "games/skorvel/ExtensionMethods.h"
#include "games/skorvel/GameManager.h"
#include "games/skorvel/Glass.h"
#include "games/skorvel/Hole.h"
#include "games/skorvel/PlayerController.h"
#include "games/skorvel/SaveLoadManager.h"
#include "games/skorvel/UIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Random.h"
#include "platform/core/StaticState.h"
#include "platform/math/Mathf.h"
#include "platform/physics3d/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/resources/Resources.h"

namespace skorvel::game {

using engine::GameObject;
using engine::Vector3;

// One past the row where a hole ended the run, as HoleTrigger stores it, or the row count after a
// fresh build. A continue rebuilds the rows numbered under it.
int LevelGenerator::gameOverLine = 0;

namespace {

[[maybe_unused]] const bool kStaticsRegistered = engine::StaticState::Register([] { LevelGenerator::gameOverLine = 0; });

// What a level may ask for. Level texts also come from the build panel: a field past these is
// refused as a bad number is, before anything is spawned for it.
constexpr int kMaxScale = 100;      // a wall of 8 x 32 units is 32; a hole 30
constexpr int kMaxDegrees = 360;
constexpr int kMaxShift = 100;      // tenths of a column: ten columns either way
constexpr size_t kMaxPattern = 100; // a 10-by-10 sub-grid: one object per character
constexpr size_t kQuotedPattern = 20;
constexpr float kMaxEntryTime = 600.0f;  // tenths of a second: a minute
constexpr int kMaxSpeed = 200;
constexpr int kMaxFriction = 100;
constexpr int kMaxBoomerang = 200;
constexpr int kMaxSpin = 720;

// Reading past the end of a row, a cell or a field list stops the build, as the data's own
// index errors would.
template <class List>
const auto& At(const List& list, size_t index) {
    if (index >= list.size()) throw std::out_of_range("Index was outside the bounds of the array.");
    return list[index];
}

template <class List>
const auto& At(const List& list, int index) {
    if (index < 0) throw std::out_of_range("Index was outside the bounds of the array.");
    return At(list, static_cast<size_t>(index));
}

bool IsOdd(int n) { return n % 2 != 0; }

}  // namespace

LevelGenerator::LevelGenerator() {
    _themene = {
        "#FFFFFF,#E6D20C,#232323,#522288", "#FFFFFF,#FFCE00,#92F0FF,#527FFF", "#FFFFFF,#EFE922,#380589,#DA0037",
        "#FFFFFF,#15D328,#FF00E1,#232323", "#FFFFFF,#FF65DF,#BBE333,#35393C", "#FFFFFF,#2618F2,#F49000,#FFD833",
        "#FFFFFF,#EFE922,#1F47CC,#150366", "#FFFFFF,#D80055,#4F0058,#EACFED", "#FFFFFF,#5920F6,#DC335E,#232323",
        "#FFFFFF,#D52300,#522288,#232323", "#FFFFFF,#EEE10C,#BB1CAB,#313131", "#FFFFFF,#F3342C,#FA6921,#232323",
        "#FFFFFF,#E6D20C,#232323,#522288", "#FFFFFF,#FF7300,#1F47CC,#3DB0FF", "#FFFFFF,#E50607,#2A2D34,#FFE533",
        "#FFFFFF,#C70027,#9DD9D2,#FEEECD", "#FFFFFF,#E51500,#3ED2FF,#232323", "#FFFFFF,#F9D500,#1C1C1C,#ED4B0C",
        "#FFFFFF,#232323,#FFE533,#E50607",
    };
}

// The view is measured first because createObstacles derives the whole layout from camHeight and
// screen_width; without a camera they keep their earlier values.
void LevelGenerator::Start() {
    engine::Camera* cam = GameManager::instance && GameManager::instance->cameraController
                              ? GameManager::instance->cameraController->mainCam.Get()
                              : engine::Camera::main();
    if (cam) {
        camHeight = cam->orthographicSize();
        screen_width = 2.0f * camHeight * cam->aspect();
    }
    levelOrder = ExtensionMethods::TrimSplit(SaveLoadManager::getLevelOrder(), ',');
    CreateLevel();
    if (GameManager::instance) GameManager::instance->FirstLaunchProcess();
}

// Levels count from 1 and wrap round the order: with 5 ids, level 6 gives index 0. Adding count
// before the second remainder keeps lower numbers in range, so level 0 gives index 4. An empty
// list or entry yields kEmptyOrderEntry.
std::string LevelGenerator::LevelIdFor(const std::vector<std::string>& order, int lvl) {
    if (order.empty()) return kEmptyOrderEntry;
    const int count = static_cast<int>(order.size());
    const int index = ((lvl - 1) % count + count) % count;
    const std::string& id = order[static_cast<size_t>(index)];
    return id.empty() ? std::string(kEmptyOrderEntry) : id;
}

// The first line fixes the width of the grid. A later line with fewer cells throws from At; extra
// cells on a longer one are dropped.
std::vector<std::vector<std::string>> LevelGenerator::ParseLevel(std::string_view text) {
    const std::vector<std::string> lines = ExtensionMethods::TrimSplit(text, '\n');
    const size_t columns = ExtensionMethods::TrimSplit(lines.front(), ';').size();
    std::vector<std::vector<std::string>> grid(lines.size(), std::vector<std::string>(columns));
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> cells = ExtensionMethods::TrimSplit(lines[i], ';');
        for (size_t j = 0; j < columns; ++j) grid[i][j] = At(cells, j);
    }
    return grid;
}

// A letter outside the table is shape 0 when its three scales match and shape 13 when they differ,
// so 10, 10, 10 gives 0 and 20, 10, 10 gives 13. A listed letter keeps its index at any scale.
int LevelGenerator::ShapeIndex(std::string_view letter, Vector3 scale) {
    static constexpr struct {
        const char* letter;
        int index;
    } kShapes[] = {{"C", 1},  {"D", 2},  {"U", 3},  {"S", 4},  {"H", 5},  {"X", 6},  {"A", 7},  {"W", 8},
                   {"Z", 9},  {"Q", 10}, {"G", 11}, {"P", 12}, {"L", 14}, {"R", 15}, {"E", 16}};
    int index = 0;
    for (const auto& shape : kShapes)
        if (letter == shape.letter) index = shape.index;
    const bool uniform =
        engine::Mathf::Approximately(scale.x, scale.y) && engine::Mathf::Approximately(scale.x, scale.z);
    if (index == 0 && !uniform) index = 13;
    return index;
}

// Needs nine fields; At throws at the first missing one. The text holds delay, two directions,
// speed, friction, boomerang and three spins, which is not the reading order here, and the reading
// order decides which bad field is reported first.
MotionFields LevelGenerator::ReadMotion(const std::vector<std::string>& fields, int cell, int line,
                                        const std::string& id) {
    auto info = [&](std::string_view name) {
        return std::string(name) + " of L: " + std::to_string(cell) + " C: " + std::to_string(line) +
               " in CSV: " + id;
    };
    using E = ExtensionMethods;
    MotionFields m;
    // The order the motion is set up in: delay, speed vector, spin, then swing or friction.
    m.entryTime = E::ToFloatIn(At(fields, 0), info("entryTime"), 0.0f, kMaxEntryTime);
    m.speed = E::ToIntIn(At(fields, 3), info("speed"), 0, kMaxSpeed);
    m.directionXY = E::ToIntIn(At(fields, 1), info("directionXY"), -kMaxDegrees, kMaxDegrees);
    m.directionZ = E::ToIntIn(At(fields, 2), info("directionZ"), -kMaxDegrees, kMaxDegrees);
    m.angularVelocity.x = static_cast<float>(E::ToIntIn(At(fields, 6), info("angularVelocity.x"), -kMaxSpin, kMaxSpin));
    m.angularVelocity.y = static_cast<float>(E::ToIntIn(At(fields, 7), info("angularVelocity.y"), -kMaxSpin, kMaxSpin));
    m.angularVelocity.z = static_cast<float>(E::ToIntIn(At(fields, 8), info("angularVelocity.z"), -kMaxSpin, kMaxSpin));
    m.boomerang = E::ToIntIn(At(fields, 5), info("boomerang"), 0, kMaxBoomerang);
    m.friction = E::ToIntIn(At(fields, 4), info("friction"), 0, kMaxFriction);
    return m;
}

// L carries the cell index and C the row index, so L: 3 C: 12 points at data[12][3].
std::string LevelGenerator::crashInfo(std::string_view field, int cell, int line) const {
    return std::string(field) + " of L: " + std::to_string(cell) + " C: " + std::to_string(line) +
           " in CSV: " + levelNumber;
}

std::vector<std::vector<std::string>> LevelGenerator::getTextData(const std::string& level) {
    const std::string text = BuildManager::isBuildModeActive ? BuildManager::csvText : GetLevelFromResources(level);
    return ParseLevel(text);
}

// Tries the file chosen by the device setting, then the underscore variant, then random ids, then
// the default order from its start. A substitute id is written to levelNumber, so later error
// messages name the level really built. With no file at all the result is an empty string.
std::string LevelGenerator::GetLevelFromResources(const std::string& levelNo) {
    const std::string prefix = SaveLoadManager::getHighEndDevice() != 0 ? "_" : "l";
    auto text = engine::Resources::LoadText("Levels/" + prefix + levelNo);
    if (!text && prefix == "l") text = engine::Resources::LoadText("Levels/_" + levelNo);
    // Any shipped id of the main range will do; a bounded number of draws, so a broken install
    // cannot hang the scene.
    for (int draw = 0; !text && draw < kFallbackDraws; ++draw) {
        levelNumber = engine::Format::Number(engine::Random::Range(kFallbackFirstId, kFallbackLastId + 1), "000");
        text = engine::Resources::LoadText("Levels/_" + levelNumber);
    }
    if (!text) {
        for (const std::string& id : ExtensionMethods::TrimSplit(SaveLoadManager::kDefaultOrder, ',')) {
            text = engine::Resources::LoadText("Levels/_" + id);
            if (text) {
                engine::Debug::LogWarning("Level " + levelNo + ": no file and none from 700 to 738; building " + id);
                levelNumber = id;
                break;
            }
        }
    }
    if (!text) {
        engine::Debug::LogError("Level " + levelNo + ": no level file found at all");
        return std::string();
    }
    return text->text;
}

// The palette comes before the ball's colour, which is looked up in themeColors. Old objects are
// not destroyed here, just dropped from the list; destroyLevel removes them first.
void LevelGenerator::CreateLevel() {
    allObstacles.clear();
    const int lvl = SaveLoadManager::getLevel();
    levelNumber = LevelIdFor(levelOrder, lvl);
    UIManager* ui = GameManager::instance ? GameManager::instance->uiManager.Get() : nullptr;
    if (ui) ui->setLevelTexts(lvl);
    data = getTextData(levelNumber);
    applyPalette();
    createObstacles(GameManager::isContinueUsed);
    // Read after the build: rows go in from the finish down, so colorSwapDif now holds the state
    // at the lowest row, where the run begins.
    playerColorIndex = colorSwapDif;
    playerColor = At(themeColors, colorSwapDif);
    if (playerController) playerController->setColorAndShape(playerColor, colorSwapDif);
    if (ui) {
        ui->percentage = bestPercentage();
        ui->setSuccessRateText();
    }
}

// Truncates to whole percent: 14 of 40 rows gives 35 and 13 of 40 gives 32. The 0.001 keeps a
// quotient a hair under a whole number from losing a point. With no rows the result is 0, which
// avoids dividing by zero.
int LevelGenerator::bestPercentage() const {
    if (data_column_length <= 0) return 0;
    return static_cast<int>(static_cast<float>(bestHeight * 100) / static_cast<float>(data_column_length) + 0.001f);
}

void LevelGenerator::applyPalette() {
    const std::string& palette = _themene.at(static_cast<size_t>(engine::Random::Range(0, kPaletteCount)));
    std::vector<engine::Color> colors;
    if (!palette.empty())
        for (const std::string& code : ExtensionMethods::TrimSplit(palette, ','))
            colors.push_back(ExtensionMethods::ToColor(code));
    // The indexing below needs at least four colours; a shorter palette is replaced as a whole.
    if (colors.size() < 4) {
        colors.clear();
        for (const std::string& code : ExtensionMethods::TrimSplit(kDefaultPalette, ','))
            colors.push_back(ExtensionMethods::ToColor(code));
    }
    themeColors = colors;
    const size_t k = colors.size();
    const engine::Color& c0 = colors[0];
    const engine::Color& c1 = colors[1];
    At(materials, 0)->SetColor(c0);
    At(materials, 1)->SetColor(c1);
    // Objects built with colorSwapDif at 2 use materials 2 and 3. With fewer than six colours
    // these repeat the first two crosswise, so a swap exchanges the obstacle colours instead of
    // adding new ones.
    At(materials, 2)->SetColor(k >= 6 ? colors[2] : c1);
    At(materials, 3)->SetColor(k >= 6 ? colors[3] : c0);
    const engine::Color floorFar = colors[k - 1];
    // The last full pair gives the near floor and the background: 4 colours pick indexes 3 and 2,
    // while 7 colours pick 5 and 4 and leave 6 to the far floor.
    const engine::Color floorNear = colors[2 * (k / 2) - 1];
    for (const auto& m : {floorMaterial, holeMaterial, At(materials, kFloorLikeMaterial)}) {
        if (!m) continue;
        m->SetColor("_Color2", floorFar);
        m->SetColor("_Color1", floorNear);
        // Our shaders draw "_Color": give it the platform's colour.
        m->SetColor(floorFar);
    }
    if (GameManager::instance && GameManager::instance->cameraController &&
        GameManager::instance->cameraController->mainCam)
        GameManager::instance->cameraController->mainCam->SetBackgroundColor(colors[2 * (k / 2) - 2]);
}

void LevelGenerator::createObstacles(bool isContinue) {
    const int n = static_cast<int>(data.size());
    const int c = data.empty() ? 0 : static_cast<int>(data[0].size());
    data_column_length = n;
    data_line_length = c - 1;

    total_width = screen_width * 0.125f * 7.0f;
    gap_width = (screen_width - total_width) / 7.0f;
    obs_width = total_width / 7.0f;
    // Works out to a seventh of the screen width: 0.125 of it for the obstacle plus 0.125 / 7 for
    // the gap.
    step = gap_width + obs_width;
    // Uses the width without column 0, so it has to be computed before data_line_length is set to
    // c further down. A text of 10 columns gives (9 - 7) / 2 = 1, which shifts the cells one
    // column left.
    offset = (data_line_length - 7) / 2;
    startPos_x = 0.5f * step - static_cast<float>(regularCount / 2) * step;
    // In a fresh 40-row level row 39 ends up 2 steps above camHeight. A continue with gameOverLine
    // 26 gives m = 28, so row 25 lies 4 steps above it and leaves room for the landing blocks.
    const int m = isContinue ? gameOverLine + 2 : n;
    startPos_y = camHeight + step * static_cast<float>(m);

    if (finishLine) {
        finishLine->SetPosition({0.0f, startPos_y + kFinishAbove, finishLine->position().z});
        Vector3 local = finishLine->localPosition();
        local.z = 0.0f;
        finishLine->SetLocalPosition(local);
    }
    UIManager::max_Y = startPos_y + kMaxYAbove;
    const int height = static_cast<int>(startPos_y) + 2;
    if (floorMaterial) floorMaterial->SetInt("_Height", height);
    At(materials, kFloorLikeMaterial)->SetInt("_Height", height);

    if (!isContinue) gameOverLine = n;
    colorSwapDif = 0;
    if (laserActive) {
        const std::string& header = At(At(data, 0), 4);
        // The second character of header cell 4 is the colour state at the finish, from which the
        // rows below are worked out.
        colorSwapDif = ExtensionMethods::ToInt(std::string(1, At(header, 1)), "Initial colorSwapDif in CSV: " + levelNumber);
    }
    data_line_length = c;

    // The quarter marks give way to BEST by this figure, so it has to be this level's before they are placed.
    UIManager* ui = GameManager::instance ? GameManager::instance->uiManager.Get() : nullptr;
    if (ui) ui->percentage = bestPercentage();
    // Row 0 is the header and is not built. Rows stop before gameOverLine, so a continue still
    // contains the row where the run ended; the test against n keeps a larger gameOverLine from
    // indexing past the data.
    for (int j = 1; j < gameOverLine && (!isContinue || j < n); ++j) {
        buildLine(j);
        placeProgressMarks(j);
    }
    if (isContinue) buildLanding();
}

// The name is the row number that HoleTrigger and SwapFriendEnemy read back. Spawning row by row
// appends these children in rising row order. An empty template slot throws as a bad index does.
GameObject* LevelGenerator::spawn(int shape, Vector3 position, int line) {
    const engine::Ref<GameObject>& original = At(obstacles, shape);
    if (!original) throw std::out_of_range("Index was outside the bounds of the array.");
    GameObject* go = engine::Instantiate(*original, position, transform().rotation(), &transform());
    go->SetName(std::to_string(line));
    allObstacles.emplace_back(go);
    return go;
}

// A cell holds shape, colour, three scales, angle, three displacements, type and pattern, split by
// bars, then optional motion fields after an at sign. An empty cell, an empty shape or colour -1
// builds nothing.
void LevelGenerator::buildLine(int j) {
    using E = ExtensionMethods;
    const std::vector<std::string>& row = At(data, j);
    for (int h = 1; h < data_line_length; ++h) {
        const std::string& cell = At(row, h);
        if (cell.empty()) continue;
        const std::vector<std::string> parts = E::TrimSplit(cell, '@');
        const std::vector<std::string> f = E::TrimSplit(parts[0], '|');
        if (At(f, 0).empty()) continue;
        if (At(f, 1) == "-1") continue;
        const int colour = E::ToInt(f[1], crashInfo("colorIndex", h, j));
        const int type = E::ToInt(At(f, 9), crashInfo("objectType", h, j));
        if ((type == 6 && !holeActive) || (type == 5 && !laserActive) || (type == 4 && !wallActive)) continue;

        // One field at a time: the first bad one is the one reported.
        Vector3 scale;
        scale.x = static_cast<float>(E::ToIntIn(At(f, 2), crashInfo("scale.x", h, j), 0, kMaxScale));
        scale.y = static_cast<float>(E::ToIntIn(At(f, 3), crashInfo("scale.y", h, j), 0, kMaxScale));
        scale.z = static_cast<float>(E::ToIntIn(At(f, 4), crashInfo("scale.z", h, j), 0, kMaxScale));
        const int shape = ShapeIndex(f[0], scale);
        const int angle = E::ToIntIn(At(f, 5), "no additional info", -kMaxDegrees, kMaxDegrees);
        Vector3 d;
        // Displacements are tenths of a step, so 5 moves the object half a column; z is negated.
        d.x = step * static_cast<float>(E::ToIntIn(At(f, 6), crashInfo("displacement.x", h, j), -kMaxShift, kMaxShift)) / 10.0f;
        d.y = step * static_cast<float>(E::ToIntIn(At(f, 7), crashInfo("displacement.y", h, j), -kMaxShift, kMaxShift)) / 10.0f;
        d.z = -step * static_cast<float>(E::ToIntIn(At(f, 8), crashInfo("displacement.z", h, j), -kMaxShift, kMaxShift)) / 10.0f;
        const std::string& pattern = At(f, 10);
        if (pattern.size() > kMaxPattern)
            throw ArgumentException("Invalid conversion: string (\"" + pattern.substr(0, kQuotedPattern) +
                                    "...\") to pattern (" + crashInfo("pattern", h, j) + "): " +
                                    std::to_string(pattern.size()) + " characters, at most " +
                                    std::to_string(kMaxPattern));
        // Side of the sub-grid. The 0.1 keeps a perfect square from rounding down: 9 characters
        // give floor(3.02) = 3. Up to 3 characters give less than 2, which means a single object.
        const int v = static_cast<int>(std::floor(std::sqrt(static_cast<double>(pattern.size()) + 0.1)));
        std::vector<std::string> motion;
        if (parts.size() > 1 && !parts[1].empty()) motion = E::TrimSplit(parts[1], '|');

        const float columnX = startPos_x + step * (static_cast<float>(h - offset) - 1.5f);
        const float lineY = startPos_y - step * static_cast<float>(j - 1);

        if (v < 2) {
            const Vector3 p = Vector3(columnX, lineY, kObstacleDepth) + d;
            GameObject* go = spawn(shape, p, j);
            // Flipping colorSwapDif between 0 and 2 changes the material but not the parity:
            // colour 1 becomes 3, still odd and still an enemy.
            int n = colour + colorSwapDif;
            go->SetTag(IsOdd(n) ? "Enemy" : "Friend");
            switch (type) {
                case 1:
                    if (auto* rb = go->GetComponent<engine::Rigidbody>()) rb->SetIsKinematic(true);
                    break;
                case 2:
                    // The shape index also selects the entry in fracturedObstacles, so both
                    // template lists have to keep the same order.
                    go->AddComponent<Glass>()->glassType = shape;
                    go->SetTag("Neutral");
                    n = colour;
                    break;
                case 4:
                    // Wall scales are in eighths, so 32 becomes 4. Below, x is clamped after the
                    // displacement has been added.
                    scale /= 8.0f;
                    go->SetTag("Neutral");
                    ExtensionMethods::SetPositionX(go->transform(), engine::Mathf::Clamp(p.x, -kWallClamp, kWallClamp));
                    n = colour;
                    break;
                case 5: {
                    ColorSwap* gate = go->GetComponent<ColorSwap>();
                    if (!gate) throw std::logic_error("Template " + std::to_string(shape) + " is no colour-swap gate");
                    // The gate keeps the state of the rows above it, which are already built; the
                    // flip then applies to what is built next. With 0 on entry the gate stores 0
                    // and lower rows use 2.
                    gate->color = colorSwapDif;
                    colorSwapDif = 2 - colorSwapDif;
                    go->SetTag("Neutral");
                    continue;
                }
                case 6: {
                    Hole* hole = go->GetComponent<Hole>();
                    if (!hole) throw std::logic_error("Template " + std::to_string(shape) + " is no hole");
                    // SetAppearance does the hole's own scaling and rotation, so commonSteps is
                    // skipped; it would apply both again.
                    hole->SetAppearance(scale, p, angle);
                    go->SetTag("Neutral");
                    continue;
                }
                default:
                    break;
            }
            commonSteps(*go, n, scale, angle, motion, h, j);
            continue;
        }

        scale /= static_cast<float>(v);
        const float half = static_cast<float>(v - 1) / 2.0f;
        for (size_t s = 0; s < pattern.size(); ++s) {
            // Characters run left to right from the top row, and 4 is a gap. With 0410, v is 2:
            // colour 0 top left, nothing top right, then 1 and 0 below, each a quarter step off
            // centre in x and y.
            if (pattern[s] == '4') continue;
            const int pieceColour = E::ToInt(std::string(1, pattern[s]), crashInfo("colorIndex", h, j));
            const float dx = static_cast<float>(static_cast<int>(s) % v) - half;
            const float dy = static_cast<float>(static_cast<int>(s) / v) - half;
            const Vector3 p = Vector3(columnX + step * dx / static_cast<float>(v),
                                      lineY - step * dy / static_cast<float>(v), kObstacleDepth) +
                              d;
            GameObject* go = spawn(shape, p, j);
            int n = pieceColour + colorSwapDif;
            go->SetTag(IsOdd(n) ? "Enemy" : "Friend");
            if (type == 1) {
                if (auto* rb = go->GetComponent<engine::Rigidbody>()) rb->SetIsKinematic(true);
            } else if (type == 2) {
                go->AddComponent<Glass>()->glassType = shape;
                n = kGlassPatternMaterial;
            }
            commonSteps(*go, n, scale, angle, motion, h, j);
        }
    }
}

void LevelGenerator::commonSteps(GameObject& go, int n, Vector3 scale, int angle,
                                 const std::vector<std::string>& motion, int cell, int line) {
    const std::shared_ptr<engine::Material>& material = At(materials, n);
    for (engine::MeshRenderer* r : go.GetComponentsInChildren<engine::MeshRenderer>(true)) r->SetSharedMaterial(material);
    go.transform().Rotate(Vector3(0.0f, 0.0f, static_cast<float>(angle)), engine::Space::Self);
    go.transform().SetLocalScale(scale);
    // Mass grows with the length of the scale vector, not with the volume: scale 2, 2, 1 triples
    // it.
    if (auto* rb = go.GetComponent<engine::Rigidbody>()) rb->SetMass(rb->mass() * scale.magnitude());
    if (motion.empty()) return;
    const MotionFields m = ReadMotion(motion, cell, line, levelNumber);
    auto* cm = go.AddComponent<CustomMotion>();
    cm->setDelay(m.entryTime);
    cm->setSpeedVector(m.speed, m.directionXY, m.directionZ);
    cm->setAngularVelocity(m.angularVelocity);
    cm->setBoomerangOrFriction(m.boomerang, m.friction);
}

// Rows count down from the finish, so in a 40-row level row 10 marks 75 percent, row 20 marks 50
// and row 30 marks 25. The line lies half a step under its row. A best height of 14 goes to 40 - 1
// - 14 = row 25, the row whose hole recorded it.
void LevelGenerator::placeProgressMarks(int j) {
    UIManager* ui = GameManager::instance ? GameManager::instance->uiManager.Get() : nullptr;
    if (!ui) return;
    const int n = data_column_length;
    const float y = startPos_y - (static_cast<float>(j) - 0.5f) * step;
    const float width = screen_width / 2.0f;
    if (j == n / 4) {
        ui->set75LineHeight(y, width);
    } else if (j == (2 * n) / 4) {
        ui->set50LineHeight(y, width);
    } else if (j == (3 * n) / 4) {
        ui->set25LineHeight(y, width);
    }
    if (bestHeight >= 1 && j == n - 1 - bestHeight) ui->setBestLineHeight(y, playerColor, width);
}

// Places three blocks side by side below the last row built. With 8 columns h runs 3.5, 2.5, 1.5,
// centred on column 4. Their material index is colorSwapDif, the one CreateLevel uses for the
// ball, so the rows must be built first.
void LevelGenerator::buildLanding() {
    const GameObject* block = At(obstacles, 0).Get();
    if (!block) return;
    for (int g = -1; g <= 1; ++g) {
        const float h = IsOdd(data_line_length) ? static_cast<float>(4 - g) : static_cast<float>(4 - g) - 1.5f;
        const Vector3 p(startPos_x + step * h, startPos_y - step * static_cast<float>(gameOverLine + 1) - 1.0f, 0.0f);
        GameObject* go = engine::Instantiate(*block, p, engine::Quaternion::identity(), &transform());
        go->SetName(std::to_string(g));
        allObstacles.emplace_back(go);
        for (engine::MeshRenderer* r : go->GetComponentsInChildren<engine::MeshRenderer>(true))
            r->SetSharedMaterial(At(materials, colorSwapDif));
        go->SetTag("Friend");
    }
}

void LevelGenerator::destroyLevel() {
    for (const engine::Ref<GameObject>& go : allObstacles) {
        if (!go) continue;
        // Out of the physics world at once: the new level is built before the end of the frame.
        go->SetActive(false);
        engine::Object::Destroy(go.Get());
    }
    CreateLevel();
}

// Binary search for the first child whose row number exceeds curLine; from there on Friend and
// Enemy tags are exchanged. It needs numeric child names in rising order. With rows 1, 1, 2, 4, 4
// and curLine 2, lo ends at 3 and the last two change. Materials are not touched.
void LevelGenerator::SwapFriendEnemy(int curLine) {
    const engine::Transform& parent = transform();
    const int count = parent.childCount();
    int lo = 0;
    int hi = count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const int line = ExtensionMethods::ToInt(parent.GetChild(mid)->gameObject().name(), "no additional info");
        if (line > curLine) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    for (int i = lo; i < count; ++i) {
        GameObject& go = parent.GetChild(i)->gameObject();
        if (go.CompareTag("Neutral")) continue;
        go.SetTag(go.CompareTag("Friend") ? "Enemy" : "Friend");
    }
}

// Reloads the saved order without sorting or rebuilding; it takes effect at the next CreateLevel.
void LevelGenerator::SortLevels() { levelOrder = ExtensionMethods::TrimSplit(SaveLoadManager::getLevelOrder(), ','); }

void LevelGenerator::OnLevelButtonClick() { SaveLoadManager::increaseLevel(); }

}  // namespace skorvel::game
