#pragma once
// Conducts the play scene "PlayScene": sets it up (frame rate, camera size by screen shape,
// seasonal theme, back key), builds the first board, prepares each new game, turns swipes, arrow
// keys and the pad into moves and runs each turn: move, short wait, spawn, score, the blocked-board
// test and the Santa roll. It also reads the wand's tap and runs the wonder zoom.
#include "games/building2048/TileController.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace engine {
class GameObject;
}

namespace skorvel::building2048 {

class SpriteChangeController;

class PlaySceneManager : public engine::Behaviour {
public:
    enum class Theme { Normal = 0, SantaVill = 1 };

    static constexpr int kTargetFrameRate = 60;
    static constexpr float kTallAspect = 0.5622189f;
    static constexpr float kSwipeThreshold = 50.0f;
    static constexpr float kTurnWait = 0.15f;
    static constexpr const char* kMoveSound = "Sounds/SFX/move_d";
    static constexpr const char* kWandSound = "Sounds/SFX/battle_card_reward";
    static constexpr const char* kWonderSound = "Sounds/SFX/makewonder";

    static engine::Ref<PlaySceneManager> _sharedInstance;

    engine::Vector3 _startPos;
    engine::Vector3 _oldPos;
    bool _isSwipeStart = false;
    bool _isEvolveMode = false;
    engine::Ref<TileController> _touchedTile;
    bool _isUseItemNoti = false;
    float _gameCameraSize = 6.67f;
    float _zoomCameraSize = 2.0f;
    bool _isInputEnable = true;
    engine::Ref<SpriteChangeController> _bgImage;
    Theme _theme = Theme::Normal;
    int _santaCoolTime = 0;
    int _moveCount = 0;
    float _santaPercentage = 0.5f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void RegenerateGame();
    void ProcessSwipe(Direction dir);
    void PointerDown();
    void PointerUp();
    void OnDrag();
    void SetOnOffInput(bool enabled) { _isInputEnable = enabled; }
    void SetOnOffEvolveMode(bool isEvolveMode);
    void StartSantaCoolTime();
    void SetZoom(engine::GameObject* node, bool unused);
    static Theme GetTheme();
    void BackButtonEvent() {}
    // Slides the one-time sort offer in, once per game; nothing in the game calls it.
    void SetOnSortUI();

    // The direction of a drag step on screen: along the diagonals, which are the board's axes.
    static Direction SwipeDirection(float dx, float dy);
    // Keys and the pad move the board only while nothing covers it: no result screen, and no
    // panel's handler above the scene's own on the back-key stack.
    static bool IsBoardInFront();
    // The camera size for a screen shape: taller than 9:16 widens the view.
    static float CameraSizeFor(float aspect, float sceneSize);

private:
    void StartTurn(Direction dir);
    engine::Routine Turn(Direction dir);
    void ReadWandTap();
    engine::Routine Zoom(engine::Ref<engine::GameObject> node);
    static bool SantaMonths();
};

}  // namespace skorvel::building2048
