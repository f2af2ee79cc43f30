/*
 * Lays the track one grid line at a time as the view climbs, and returns items to their pool once
 * they drop below it. OnLoadGame resets the counters and draws the opening pickups; Update then
 * calls MakeLine until the lines reach the top of the window. MakeLine runs two nested countdowns,
 * lines to the next block line and block lines to the next barrage, while two phase flags override
 * what a line holds during the opening. Settings come from SpawnManager, items from the factories,
 * and block caps from the snake's current ball count.
 */
#include "games/coilrun/Spawner.h"

#include <vector>

#include "games/coilrun/BallSnake.h"
#include "games/coilrun/Factories.h"
#include "games/coilrun/TrackItems.h"
#include "games/coilrun/framework/SingletonSlot.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace skorvel::coilrun {

using engine::Random;
using engine::Vector3;
using GameFramework::Game;

engine::Ref<SpawnManager> SpawnManager::instance;
engine::Ref<Spawner> Spawner::instance;

namespace {

// Both bounds can come out.
int Inclusive(int lo, int hi) { return Random::Range(lo, hi + 1); }
bool Chance(float probability) { return Random::value() <= probability; }

}  // namespace

// --- SpawnItem -------------------------------------------------------------------------------------

float SpawnItem::Top() const { return transform().position().y + Extent(); }

void SpawnItem::Awake() {
    if (Game* game = Game::Instance()) {
        game->Register(this);
        registered = true;
    }
}

void SpawnItem::OnDestroy() {
    if (Game* game = Game::Instance(); game && registered) game->Unregister(this);
}

void SpawnItem::FixedUpdate() {
    // Top() uses the item's own Extent(), so a tall wall stays until its upper end has left the
    // view, not just its centre.
    if (const Spawner* spawner = Spawner::Instance(); spawner && Top() < spawner->Bottom()) DestroyPoolInstance();
}

// --- SpawnManager ----------------------------------------------------------------------------------

void SpawnManager::Awake() { oru::ClaimInstance(instance, this); }
void SpawnManager::OnDestroy() { oru::ReleaseInstance(instance, this); }

// --- Spawner ---------------------------------------------------------------------------------------

void Spawner::OnAwake() { oru::ClaimInstance(instance, this); }
void Spawner::OnAwakeEnd() { oru::ReleaseInstance(instance, this); }

float Spawner::Bottom() const { return transform().position().y + windowBottomOffset; }

float Spawner::LineBottom(int line) const {
    return beginLineBottom + startOffset + cellSize.y * static_cast<float>(line);
}

void Spawner::SelectNextIntervalHeight() {
    const SpawnManager* m = SpawnManager::Instance();
    SelectNextIntervalHeight(m ? Inclusive(m->intervalHeightMin, m->intervalHeightMax) : 1);
}

void Spawner::SelectNextIntervalHeight(int height) {
    currentIntervalHeight = height;
    // The extra one counts the block line itself: height 3 gives 4, so three interval lines pass
    // and the fourth line is the block line.
    lineRemainingBeforeNextBlockLine = height + 1;
}

void Spawner::SelectNextBarrage() {
    const SpawnManager* m = SpawnManager::Instance();
    const int period = m ? Inclusive(m->barragePeriodMin, m->barragePeriodMax) : 2;
    // With period 3 the counter starts at 4 and reads 3, 2, 1 on the regular block lines, then 0
    // on the next barrage.
    blockLineRemainingBeforeNextBarrage = period + 1;
    currentBlockLineCountBetweenBarrage = period;
}

void Spawner::OnLoadGame() {
    // A managed restart rebuilds the track from the same height.
    if (FirstLevelStart()) startOffset = transform().position().y;
    const SpawnManager* m = SpawnManager::Instance();
    const SpawnManager::StartingPhase opening = m ? m->startingPhase : SpawnManager::StartingPhase{};
    currentLine = 0;
    blockLineRemainingBeforeNextBarrage = 0;
    currentBlockLineCountBetweenBarrage = 0;
    startingPhase = true;
    secondPhase = false;
    SelectNextIntervalHeight(opening.intervalHeight);

    std::vector<Coordinates> cells;
    for (int r = 0; r < opening.intervalHeight; ++r)
        for (int c = 0; c < column; ++c) cells.push_back({r, c});
    startingPhaseBallCoordinates.clear();
    // Drawn cells are erased, so pickups land in distinct cells, and a count above the number of
    // cells just fills them.
    for (int k = 0; k < opening.ballCount && !cells.empty(); ++k) {
        const int index = Random::Range(0, static_cast<int>(cells.size()));
        startingPhaseBallCoordinates.insert(cells[static_cast<size_t>(index)]);
        cells.erase(cells.begin() + index);
    }
}

void Spawner::Update() {
    if (!HaveLevelStartAtLeastOnce()) return;
    const float top = transform().position().y + windowTopOffset;
    // A loop, because the view may climb past several lines in one frame.
    while (top >= LineBottom(currentLine)) {
        MakeLine();
        ++currentLine;
    }
}

void Spawner::MakeLine() {
    const SpawnManager* m = SpawnManager::Instance();
    if (!m) {
        engine::Debug::LogWarning("Spawner: the scene has no spawn manager");
        return;
    }
    bool blockLine = false, barrage = false;
    if (--lineRemainingBeforeNextBlockLine <= 0) {
        blockLine = true;
        // Picks the gap above this block line, which is the height MakeBar needs for walls
        // standing on it.
        SelectNextIntervalHeight();
        if (--blockLineRemainingBeforeNextBarrage <= 0) {
            SelectNextBarrage();
            barrage = true;
        }
    }

    // A regular block line never has two blocks side by side.
    std::vector<bool> marked(static_cast<size_t>(column), false);
    if (blockLine && !barrage) {
        const int n = Inclusive(m->blockLineCountMin, m->blockLineCountMax);
        std::vector<int> candidates;
        for (int c = 0; c < column; ++c) candidates.push_back(c);
        for (int pick = 0; n >= 1 && pick < n && !candidates.empty(); ++pick) {
            const int chosen = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
            marked[static_cast<size_t>(chosen)] = true;
            // Choosing column 2 removes 1, 2 and 3 and leaves 0 and 4; choosing 1 leaves 3 and 4,
            // so a line can end up with fewer than n blocks.
            std::erase_if(candidates, [chosen](int c) { return c >= chosen - 1 && c <= chosen + 1; });
        }
    }

    int weakColumn = -1;
    float capFactor = m->minBarrageBlockValueFactor;
    bool edgeLine = false;
    if (barrage) {
        weakColumn = Random::Range(0, column);
    } else if (blockLine) {
        // The first and last block lines between two barrages are capped by their own factor: with
        // period 3, those where the counter reads 3 and 1.
        edgeLine = blockLineRemainingBeforeNextBarrage == 1 ||
                   blockLineRemainingBeforeNextBarrage == currentBlockLineCountBetweenBarrage;
        if (edgeLine) capFactor = m->minFirstAndLastBlockLineValueFactor;
    }

    const float lineBottom = LineBottom(currentLine);
    const bool walls = blockLine && !startingPhase && !secondPhase;
    for (int c = 0; c < column; ++c) {
        const Vector3 centre(-(static_cast<float>(column) - 1.0f) * cellSize.x / 2.0f + cellSize.x * static_cast<float>(c),
                             lineBottom + cellSize.y / 2.0f, 0.0f);
        if (barrage) {
            // The weak column keeps a barrage passable: its value is at most capFactor times the
            // snake's length. In the opening barrage the other columns are capped too.
            MakeBlock(centre, c == weakColumn || startingPhase, capFactor);
        } else if (startingPhase) {
            if (startingPhaseBallCoordinates.contains({currentLine, c})) MakeBallItem(centre);
        } else if (secondPhase) {
        } else if (blockLine) {
            if (marked[static_cast<size_t>(c)])
                MakeBlock(centre, edgeLine, capFactor);
            else if (Chance(m->intervalBallProbability))
                MakeBallItem(centre);
        } else if (Chance(m->intervalBallProbability)) {
            MakeBallItem(centre);
        }
        if (walls && c < column - 1 && Chance(m->barProbability)) MakeBar(centre);
    }

    if (startingPhase && barrage) {
        startingPhase = false;
        secondPhase = true;
        SelectNextIntervalHeight(m->secondPhase.intervalHeight);
    } else if (secondPhase && blockLine) {
        secondPhase = false;
    }
}

// Needs a spawn manager, which MakeLine has checked. With factor 0.5 and 7 balls the cap is 3, so
// the default range shrinks to 1 to 3; with one ball the cap is 0 and the cell stays empty.
void Spawner::MakeBlock(Vector3 position, bool capped, float capFactor) {
    const SpawnManager* m = SpawnManager::Instance();
    int lo = m->minBlockValue, hi = m->maxBlockValue;
    if (capped) {
        const BallSnake* snake = BallSnake::Instance();
        const int cap = static_cast<int>(capFactor * static_cast<float>(snake ? snake->BallCount() : 0));
        lo = std::min(lo, cap);
        hi = std::min(hi, cap);
    }
    if (hi < 1) return;
    BlockFactory* factory = BlockFactory::Instance();
    if (!factory) return;
    Block* block = factory->CreateBlock();
    block->SetValue(Inclusive(lo, hi));
    block->transform().SetPosition(position);
}

void Spawner::MakeBallItem(Vector3 position) {
    const SpawnManager* m = SpawnManager::Instance();
    BallItemFactory* factory = BallItemFactory::Instance();
    if (!factory) return;
    BallItem* item = factory->CreateBallItem();
    item->SetValue(Inclusive(m->minBallValue, m->maxBallValue));
    item->transform().SetPosition(position);
}

// Stands on the block line just right of the column and reaches the next block line.
void Spawner::MakeBar(Vector3 cellCentre) {
    BarFactory* factory = BarFactory::Instance();
    if (!factory) return;
    Bar* bar = factory->CreateBar();
    // Set first because the position below uses it: three interval lines give height 6 and a
    // centre 4 above the cell's, so the wall runs from this line's top edge to the bottom of the
    // next block line.
    bar->SetHeight(cellSize.y * static_cast<float>(currentIntervalHeight));
    bar->transform().SetPosition(cellCentre +
                                 Vector3((cellSize.x + bar->Width()) / 2.0f, (cellSize.y + bar->Height()) / 2.0f, 0.0f));
}

}  // namespace skorvel::coilrun
