/*
 * Builds a level's tower under m_objCore and answers questions about the rings in it. Build clears
 * the old tower, picks a settings record, lays stretches of rings through BuildSector and ends
 * with the finish and the column. Stretches share m_mask, which FillArrayWall redraws for each
 * one. The scans of m_objCore's children take their order as top to bottom, so rings must be
 * created in order of depth.
 */
#include "games/balldown/RoadBuilder.h"

#include <algorithm>
#include <cmath>

#include "games/balldown/Figure.h"
#include "games/balldown/SkinMan.h"
#include "platform/core/Debug.h"
#include "platform/core/Prefabs.h"
#include "platform/core/Random.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"

namespace skorvel::balldown {

using engine::GameObject;
using engine::Random;
using engine::Vector3;

namespace {

// Clear's children can still be listed while they wait to be destroyed, so scans made after a
// rebuild must pass over them.
bool Live(const engine::Transform* t) { return !t->gameObject().IsMarkedForDestroy(); }

}  // namespace

int RoadBuilder::Build(int iLevel, const Skin& skin, GameObject* shape) {
    // Set before any ring is made: PartsOfShape and CreateFigure both read it.
    m_currShape = shape;
    Clear();
    const RoadSettings s = GetSettings(iLevel);
    Vector3 last = Vector3::zero();
    auto sector = [&](int i, int len, int fill) {
        return BuildSector(i, len, s.length, iLevel, fill, skin.colObj1, skin.colObj2, skin.colWall);
    };
    // The wall-free top is not cut at the tower's length.
    if (s.startEmpty >= 1) sector(0, s.startEmpty, 0);
    // Random stretches with fillMain walls alternate with stretches of sectorFill walls. The first
    // kind may be empty, but sectorLenMin is at least 1, so every pass advances i and the loop
    // ends. Lengths are cut to the rings left: at i = 97 of 100, a draw of 8 lays 3.
    int i = s.startEmpty;
    while (i < s.length) {
        int n = std::min(Random::Range(0, s.sectorLenRandom), s.length - i);
        if (n >= 1) {
            last = sector(i, n, s.fillMain);
            i += n;
        }
        n = std::min(Random::Range(s.sectorLenMin, s.sectorLenMax), s.length - i);
        if (n >= 1) {
            last = sector(i, n, s.sectorFill);
            i += n;
        }
    }
    // One ring spacing below the last ring: with 100 rings at 0.28, the last lies at -27.72 and
    // the finish at -28.
    CreateFinish(last + Vector3::down() * m_offset);
    // For 100 rings h is 29.12. With a mesh two units tall, the column then runs from 0.84, three
    // spacings above the first ring, to -28.28, one spacing below the finish.
    const float h = m_offset * static_cast<float>(s.length + 4);
    if (m_objCylinder) {
        m_objCylinder->transform().SetLocalScale({1.0f, h / 2.0f, 1.0f});
        m_objCylinder->transform().SetLocalPosition({0.0f, -h / 2.0f + 3.0f * m_offset, 0.0f});
    }
    return s.length;
}

void RoadBuilder::UpdateVisible() {
    if (!m_objCore) return;
    // Reveals one child per call, the highest hidden one.
    for (engine::Transform* child : m_objCore->transform().children())
        if (Live(child) && !child->gameObject().activeSelf()) {
            child->gameObject().SetActive(true);
            return;
        }
}

// A broken ring has handed its parts to the tower, so a ring with children is unbroken.
Vector3 RoadBuilder::TopFigurePos() const {
    if (!m_objCore) return Vector3::zero();
    for (engine::Transform* child : m_objCore->transform().children())
        if (Live(child) && child->gameObject().activeSelf() && child->childCount() > 0) return child->position();
    return Vector3::zero();
}

void RoadBuilder::Clear() {
    if (!m_objCore) return;
    // The finish hangs under the same parent, so it goes with the rings.
    for (engine::Transform* child : m_objCore->transform().children()) Destroy(&child->gameObject());
}

void RoadBuilder::HideUnvisible() {
    if (!m_objCore) return;
    const auto& children = m_objCore->transform().children();
    for (size_t k = kVisibleRings; k < children.size(); ++k) children[k]->gameObject().SetActive(false);
}

RoadSettings& RoadBuilder::Checked(std::vector<RoadSettings>& list, size_t index, const char* listName) {
    RoadSettings& entry = list[index];
    const std::string problem = entry.Problem();
    if (!problem.empty()) {
        engine::Debug::LogWarning(std::string("BallDown: ") + listName + " entry " + std::to_string(index) +
                                  " refused (" + problem + "), using the default record");
        // The default replaces the entry in the list itself, so a bad record is reported once and
        // later reads find a valid one.
        entry = RoadSettings{};
    }
    return entry;
}

RoadSettings RoadBuilder::GetSettings(int i) {
    const int n = static_cast<int>(m_settings.size());
    const int loops = static_cast<int>(m_seetingsLoop.size());
    // A selected level overrides the game's level and indexes both lists as one: with 10 settings
    // entries, 12 means loop entry 2.
    if (m_selectLevel >= 0) {
        if (m_selectLevel < n) return Checked(m_settings, static_cast<size_t>(m_selectLevel), "settings");
        if (m_selectLevel - n < loops) return Checked(m_seetingsLoop, static_cast<size_t>(m_selectLevel - n), "loop");
        engine::Debug::LogWarning("BallDown: no settings entry " + std::to_string(m_selectLevel) + ", using the default");
        return RoadSettings{};
    }
    if (n > 0 && i < kLevelsPerEntry * n) {
        const int index = CycleIndex(i / kLevelsPerEntry, n);
        engine::Debug::LogWarning("SN= " + std::to_string(index));
        return Checked(m_settings, static_cast<size_t>(index), "settings");
    }
    // Levels past the settings list count from zero here. With 10 entries, level 27 gives k = 7
    // and a length of 114; from k = 50 the length stays at the 200 limit.
    const int k = i - kLevelsPerEntry * n;
    const int length = std::clamp(kLoopLengthStep * k + kLoopBaseLength, kLoopBaseLength, RoadSettings::kMaxLength);
    if (loops == 0) {
        engine::Debug::LogWarning("BallDown: no loop settings, using the default record");
        RoadSettings s;
        s.length = length;
        return s;
    }
    const int index = CycleIndex(k, loops);
    engine::Debug::LogWarning("SN2= " + std::to_string(index));
    RoadSettings& entry = Checked(m_seetingsLoop, static_cast<size_t>(index), "loop");
    // Written into the stored entry, which serves several levels. The length is worked out from k
    // on each visit, so it does not build up.
    entry.length = length;
    return entry;
}

int RoadBuilder::PartsOfShape() const {
    // Must choose the template as CreateFigure does, or the mask would be drawn for a different
    // number of parts.
    GameObject* shape = m_prefBrick ? m_prefBrick.Get() : m_currShape.Get();
    const Figure* figure = shape ? shape->GetComponent<Figure>() : nullptr;
    return figure ? Figure::PartCount(figure->m_numParts) : 1;
}

Vector3 RoadBuilder::BuildSector(int i, int len, int fullLen, int levelNum, int fill, engine::Color c1,
                                 engine::Color c2, engine::Color cW) {
    Vector3 last = Vector3::zero();
    if (len <= 0) return last;
    // One mask serves the whole stretch; its walled rings differ in rotation, not in layout.
    FillArrayWall(m_mask, PartsOfShape(), fill, static_cast<float>(i) / static_cast<float>(std::max(fullLen, 1)));
    const int pattern = Random::Range(0, 3);
    for (int k = 0; k < len; ++k) {
        const int idx = i + k;
        // Runs from 0 at the first ring to 1 at the last: ring 33 of 100 gets 33/99, a third of
        // the way from c1 to c2. The divisor needs at least two rings, and the clamp covers an
        // empty top longer than the tower.
        const float blend = fullLen > 1 ? static_cast<float>(idx) / static_cast<float>(fullLen - 1) : 0.0f;
        const engine::Color colour = engine::Color::Lerp(c1, c2, std::clamp(blend, 0.0f, 1.0f));
        Figure* ring = CreateFigure(Vector3::down() * (m_offset * static_cast<float>(idx)),
                                    m_rotateStep * static_cast<float>(idx));
        if (!ring) return last;
        // Pattern 0 gives each ring a 60 in 100 chance of walls, 1 walls every ring, and 2 walls
        // every other ring, starting with the first.
        const bool walls = pattern == 0 ? Random::Range(0, 100) < kWallChance : k % pattern == 0;
        if (walls) {
            ring->SetMask(m_mask, colour, cW);
        } else {
            ring->SetColors(colour, cW);
        }
        last = ring->transform().localPosition();
        ring->gameObject().SetActive(idx < kVisibleRings);
        ring->transform().SetLocalScale(Vector3::one() * GetScale(idx, fullLen, levelNum));
    }
    return last;
}

// Fills the first count slots, 1 for a wall and 0 for a gap. A percFill of 0 gives no walls, and a
// full set of walls has one slot reopened.
void RoadBuilder::FillArrayWall(std::vector<int>& mask, int count, int percFill, float depth) {
    count = std::min(count, static_cast<int>(mask.size()));
    if (count < 1) return;
    for (int k = 0; k < count; ++k) mask[size_t(k)] = Random::Range(0, 100) < percFill ? 1 : 0;
    if (std::all_of(mask.begin(), mask.begin() + count, [](int slot) { return slot == 1; }))
        mask[size_t(Random::Range(0, count))] = 0;
    // In the upper half of the tower, a lone gap calls for a second one apart from it. r starts at
    // the gap g, so at least one draw is made; with g = 3, draws of 2, 3 and 4 are rejected. The
    // tenth draw is taken whatever it is, which bounds the loop.
    if (depth < 0.5f && count >= 4 && std::count(mask.begin(), mask.begin() + count, 0) == 1) {
        engine::Debug::LogWarning("ADD RAND");
        const int g = static_cast<int>(std::find(mask.begin(), mask.begin() + count, 0) - mask.begin());
        int r = g;
        for (int draws = 0; draws < kAddGapDraws && r >= g - 1 && r <= g + 1; ++draws)
            r = Random::Range(0, static_cast<int>(mask.size()));
        mask[size_t(r)] = 0;
    }
}

Figure* RoadBuilder::CreateFigure(Vector3 pos, float rotate) {
    GameObject* shape = m_prefBrick ? m_prefBrick.Get() : m_currShape.Get();
    if (!shape || !m_objCore) return nullptr;
    GameObject* ring = engine::Instantiate(*shape, &m_objCore->transform());
    ring->transform().SetLocalPosition(pos);
    // The angle comes in radians: a step of 2 turns each ring about 114.6 degrees further.
    ring->transform().SetLocalRotation(engine::Quaternion::AngleAxis(rotate * engine::Mathf::Rad2Deg, Vector3::up()));
    return ring->GetComponent<Figure>();
}

void RoadBuilder::CreateFinish(Vector3 pos) {
    if (!m_prefFinish || !m_objCore) return;
    GameObject* finish = engine::Instantiate(*m_prefFinish, &m_objCore->transform());
    finish->transform().SetLocalPosition(pos);
    finish->SetActive(true);
}

// The profile depends on the level alone; the shared generator is left as it was found.
float RoadBuilder::GetScale(int i, int count, int level) const {
    const Random::State saved = Random::GetState();
    Random::InitState(level);
    // a and b must be drawn in this order straight after seeding, or every level's profile
    // changes. a sets how many half waves run down the tower, b where the wave starts.
    const float a = Random::Range(0.0f, 10.0f);
    const float b = Random::Range(0.0f, engine::Mathf::PI);
    Random::SetState(saved);
    const float along = count > 0 ? static_cast<float>(i) / static_cast<float>(count) : 0.0f;
    // Stays within 0.9 and 1.1; the ball's clearance in Prefabs.h counts on the 0.9. Since b lies
    // between 0 and pi, the first ring is no larger than 1.
    return 1.0f - 0.1f * std::sin(b + along * engine::Mathf::PI * a);
}

}  // namespace skorvel::balldown
