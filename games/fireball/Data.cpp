/*
 * Loads the game's JSON assets into typed structures and rejects bad content at load time. Each
 * loader gets the text from Resources, parses it without exceptions and reads fields through small
 * helpers that check presence, type or range. Problems end in a std::runtime_error, and those
 * raised through Fail start with the file name. Loaders whose helpers convert values unchecked
 * also catch the JSON library's exceptions and pass them to Fail, so callers have one exception
 * type to handle.
 */
#include "games/fireball/Data.h"

#include <array>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/resources/Resources.h"

namespace skorvel::fireball::data {

using nlohmann::json;

namespace {

// Position is meaning: StackTypeFromName casts the index to the enum, so "Round" at index 7
// becomes the enumerator with value 7. Keep the order equal to StackElementType. A name too many
// does not compile, but one too few leaves a null pointer that the comparison there must not meet.
// Spelling and case have to match the data files exactly.
constexpr std::array<const char*, kStackElementTypeCount> kShapeNames = {
    "RoundRing", "TriangleRing", "SquareRing", "PentagonRing", "HexagonRing", "SeptagonRing", "OctagonRing", "Round",
    "Triangle", "Square", "Pentagon", "Hexagon", "Septagon", "Octagon", "Oval", "Rectangle", "DiamondRing", "OvalRing",
    "Apple", "Cloud", "Gear", "Heart", "Plus", "RoundedPlus", "Strawberry", "Building_1", "Building_2", "Building_3",
    "Bread", "Building_4", "Cutter_1", "Cutter_2", "Leaf", "CurveSquare", "Cutter3", "Dollar", "Fan", "Building_5",
    "Round_Shape_1", "star", "LeafSingle", "Leaf8", "Fish", "CenterRound"};

// Being noreturn lets value-returning functions end in a call to this without a return statement.
[[noreturn]] void Fail(const std::string& file, const std::string& what) {
    throw std::runtime_error(file + ": " + what);
}

json Read(const std::string& path) {
    const auto asset = engine::Resources::LoadText(path);
    if (!asset) Fail(path, "file not found");
    // The false turns parse exceptions off; a syntax error comes back as a discarded value, which
    // the next line tests.
    json doc = json::parse(asset->text, nullptr, false);
    if (doc.is_discarded()) Fail(path, "not valid JSON");
    return doc;
}

// Returns a reference into the given document, so the document must outlive the result. An entry
// that is not an object at all is reported as missing the key.
const json& Member(const json& object, const char* key, const std::string& file) {
    if (!object.is_object() || !object.contains(key)) Fail(file, std::string("missing \"") + key + "\"");
    return object.at(key);
}

engine::Color32 ColorOf(const json& value, const std::string& file) {
    engine::Color color;
    if (!value.is_string() || !engine::ColorUtility::TryParseHtmlString(value.get<std::string>(), color))
        Fail(file, "a colour is not \"#RRGGBB\": " + value.dump());
    return engine::Color32(color);
}

std::vector<int> Ints(const json& value, const std::string& file) {
    if (!value.is_array()) Fail(file, "a list of numbers expected: " + value.dump());
    std::vector<int> out;
    for (const json& v : value) {
        // Checks the stored type, not the value, so 3 is accepted while 3.0 and "3" are refused.
        if (!v.is_number_integer()) Fail(file, "not a whole number: " + v.dump());
        out.push_back(v.get<int>());
    }
    return out;
}

// Reads one difficulty's list of patterns. A name that is not a string makes the library throw, so
// callers need to catch json::exception, as ParsePatterns does.
std::vector<Pattern> Pool(const json& doc, const char* key, const std::string& file) {
    std::vector<Pattern> pool;
    for (const json& entry : Member(doc, key, file)) {
        Pattern p;
        p.name = Member(entry, "name", file).get<std::string>();
        for (const json& ring : Member(entry, "rings", file)) {
            Parts part;
            const json& cells = Member(ring, "cells", file);
            // The length is checked before the loop because the loop indexes the text up to
            // kCellsPerRing without a test of its own.
            if (!cells.is_string() || cells.get<std::string>().size() != kCellsPerRing)
                Fail(file, p.name + ": a ring needs 36 cells of 0 and 1");
            const std::string text = cells.get<std::string>();
            for (int c = 0; c < kCellsPerRing; ++c) {
                if (text[static_cast<size_t>(c)] != '0' && text[static_cast<size_t>(c)] != '1')
                    Fail(file, p.name + ": a cell is neither 0 nor 1");
                // Characters become numbers in order, so text starting "110" sets cells 0 and 1 to
                // 1 and cell 2 to 0.
                part.partArray[static_cast<size_t>(c)] = text[static_cast<size_t>(c)] == '1' ? 1 : 0;
            }
            const json& duration = Member(ring, "duration", file);
            // The type test comes first, so get is reached only for an integer. A duration of 0 is
            // refused here, just as the editor's Duration check refuses it.
            if (!duration.is_number_integer() || duration.get<int>() <= 0)
                Fail(file, p.name + ": a ring's duration must be a whole number above 0");
            part.rotationDuration = duration.get<int>();
            p.rings.push_back(part);
        }
        // Only a pattern without rings is refused; a pool without patterns is returned empty.
        if (p.rings.empty()) Fail(file, p.name + ": a pattern needs a ring");
        pool.push_back(std::move(p));
    }
    return pool;
}

std::vector<StackTower> Towers(const json& doc, const char* key, const std::string& file) {
    std::vector<StackTower> set;
    for (const json& entry : Member(doc, key, file)) {
        StackTower tower;
        tower.StackType = StackTypeFromName(Member(entry, "type", file).get<std::string>());
        // A position is a pair of x and z with the height fixed at 0: [1.5, -2] becomes (1.5, 0,
        // -2). A pair that is too short makes at() throw, which LoadTowers turns into a failure
        // naming the file; extra numbers are ignored.
        for (const json& p : Member(entry, "positions", file))
            tower.PositionArray.emplace_back(p.at(0).get<float>(), 0.0f, p.at(1).get<float>());
        for (const json& s : Member(entry, "scales", file))
            tower.ScaleArray.emplace_back(s.at(0).get<float>(), s.at(1).get<float>(), s.at(2).get<float>());
        tower.AngleY = Member(entry, "angleY", file).get<float>();
        set.push_back(std::move(tower));
    }
    return set;
}

// Every key is required, so a palette cannot silently keep a default white. Some keys differ from
// the field they fill: "track" sets ColliderParentColor, "ball" sets PlayerBallColor and "ui" sets
// UIColor1.
ColorClass Palette(const json& p, const std::string& file) {
    ColorClass c;
    c.FogColor = ColorOf(Member(p, "fog", file), file);
    c.BaseColor = ColorOf(Member(p, "base", file), file);
    c.PillarColor = ColorOf(Member(p, "pillar", file), file);
    c.StoneColor = ColorOf(Member(p, "stone", file), file);
    c.WaterColor = ColorOf(Member(p, "water", file), file);
    c.GroundColor = ColorOf(Member(p, "ground", file), file);
    c.LightColor = ColorOf(Member(p, "light", file), file);
    c.ColliderParentColor = ColorOf(Member(p, "track", file), file);
    c.PlayerColor = ColorOf(Member(p, "player", file), file);
    c.PlayerBallColor = ColorOf(Member(p, "ball", file), file);
    c.UIColor1 = ColorOf(Member(p, "ui", file), file);
    for (const json& s : Member(p, "stack", file)) c.StackArray.push_back(ColorOf(s, file));
    return c;
}

// Names are matched exactly, and an unknown one stops the load instead of falling back to a
// default kind. A new enumerator needs a line here before data can use it.
LockBased LockFromName(const std::string& name, const std::string& file) {
    if (name == "GemBased") return LockBased::GemBased;
    if (name == "AchievementBased") return LockBased::AchievementBased;
    if (name == "SpecialPackage") return LockBased::SpecialPackage;
    if (name == "GemOrAchievement") return LockBased::GemOrAchievement;
    Fail(file, "unknown unlock kind " + name);
}

CharacterBehaviour BehaviourFromName(const std::string& name, const std::string& file) {
    if (name == "NoMovement") return CharacterBehaviour::NoMovement;
    if (name == "Jumping") return CharacterBehaviour::Jumping;
    if (name == "Flying") return CharacterBehaviour::Flying;
    Fail(file, "unknown movement " + name);
}

}  // namespace

StackElementType StackTypeFromName(const std::string& name) {
    for (size_t i = 0; i < kShapeNames.size(); ++i)
        if (name == kShapeNames[i]) return static_cast<StackElementType>(i);
    throw std::runtime_error("unknown tower shape " + name);
}

// Works on text already in memory; name serves only to label errors.
PatternPools ParsePatterns(const std::string& text, const std::string& name) {
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) Fail(name, "not valid JSON");
    try {
        // The values fill PatternPools by position, so this order has to follow its member order.
        // Braced lists are evaluated left to right, so the first bad pool is the one reported.
        return {Pool(doc, "easy", name), Pool(doc, "medium", name), Pool(doc, "hard", name), Pool(doc, "expert", name)};
    } catch (const json::exception& e) {
        Fail(name, e.what());
    }
}

PatternPools LoadPatterns(const std::string& path) {
    const auto asset = engine::Resources::LoadText(path);
    if (!asset) Fail(path, "file not found");
    return ParsePatterns(asset->text, path);
}

TowerSets LoadTowers(const std::string& path) {
    const json doc = Read(path);
    try {
        return {Towers(doc, "fruit", path), Towers(doc, "other", path), Towers(doc, "sharp", path)};
    } catch (const json::exception& e) {
        Fail(path, e.what());
    }
}

// Has no try block because ColorOf and Ints test a value's type before converting it.
Palettes LoadPalettes(const std::string& path) {
    const json doc = Read(path);
    Palettes out;
    for (const json& p : Member(doc, "palettes", path)) out.all.push_back(Palette(p, path));
    out.order = Ints(Member(doc, "order", path), path);
    // Entries are indexes into the palettes read above, so those must be loaded first: with 4
    // palettes 0 to 3 pass and 4 fails. Repeats are allowed, so one palette can serve several
    // places in the order.
    for (int i : out.order)
        if (i < 0 || i >= static_cast<int>(out.all.size())) Fail(path, "the order names no palette " + std::to_string(i));
    if (out.order.empty()) Fail(path, "the order needs an entry");
    out.boost = Palette(Member(doc, "boost", path), path);
    return out;
}

Skins LoadSkins(const std::string& path) {
    const json doc = Read(path);
    Skins out;
    try {
        for (const json& s : Member(doc, "skins", path)) {
            Skin skin;
            skin.name = Member(s, "name", path).get<std::string>();
            skin.animated = Member(s, "animated", path).get<bool>();
            skin.behaviour = BehaviourFromName(Member(s, "movement", path).get<std::string>(), path);
            skin.body = ColorOf(Member(s, "body", path), path);
            skin.accent = ColorOf(Member(s, "accent", path), path);
            const json& unlock = Member(s, "unlock", path);
            skin.unlock.lockBase = LockFromName(Member(unlock, "kind", path).get<std::string>(), path);
            // These three are optional and become 0 when the key is absent, since not every unlock
            // kind needs each of them. A present value of the wrong type, such as a string, still
            // throws and is reported below.
            skin.unlock.GemCount = unlock.value("gems", 0);
            skin.unlock.AchvmentArrayNumber = unlock.value("achievement", 0);
            skin.unlock.AchvmentValue = unlock.value("target", 0);
            out.models.push_back(std::move(skin));
        }
        out.defaultList = Ints(Member(doc, "defaultList", path), path);
        out.newList = Ints(Member(doc, "newList", path), path);
        out.v13List = Ints(Member(doc, "v13List", path), path);
        for (const json& key : Member(doc, "achievementKeys", path)) out.achievementKeys.push_back(key.get<std::string>());
    } catch (const json::exception& e) {
        Fail(path, e.what());
    }
    // Checked after the whole file is read, when the number of skins is final. An empty list
    // passes; an index outside the skins stops the load.
    for (const auto* list : {&out.defaultList, &out.newList, &out.v13List})
        for (int i : *list)
            if (i < 0 || i >= static_cast<int>(out.models.size())) Fail(path, "a skin list names no skin " + std::to_string(i));
    return out;
}

std::vector<MapWorld> LoadWorlds(const std::string& path) {
    const json doc = Read(path);
    std::vector<MapWorld> out;
    try {
        for (const json& w : Member(doc, "worlds", path)) {
            MapWorld world;
            world.themeName = Member(w, "theme", path).get<std::string>();
            world.ground = ColorOf(Member(w, "ground", path), path);
            world.accent = ColorOf(Member(w, "accent", path), path);
            // Each base is a pair of numbers. A shorter entry makes at() throw, and the catch
            // below reports it with the path.
            for (const json& b : Member(w, "bases", path))
                world.bases.emplace_back(b.at(0).get<float>(), b.at(1).get<float>());
            out.push_back(std::move(world));
        }
    } catch (const json::exception& e) {
        Fail(path, e.what());
    }
    return out;
}

}  // namespace skorvel::fireball::data
