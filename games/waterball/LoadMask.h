#pragma once
// The black fade every WaterBall screen change and level load passes through: it darkens, runs its
// action behind the fully black screen, and clears again on its own.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Image;
}

namespace skorvel::waterball {

class LoadMask : public engine::Behaviour {
public:
    static constexpr const char* kPath = "Prefabs/UI/LoadMask";
    static engine::Ref<LoadMask> instance;

    engine::Ref<engine::Image> picMask;
    std::function<void()> callBack;
    bool isPlay = false;
    bool isAdd = false;
    float alpha = 1.0f;
    float addTime = 0.5f;
    float reduceTime = 0.3f;

    // Makes the overlay of this scene when there is none, then plays it. A fade already running
    // starts over and its action is replaced.
    static void Load(std::function<void()> callBack);
    void Play(std::function<void()> callBack);
    void OnTweenFinish();
    void Update() override;

private:
    void Paint();
};

}  // namespace skorvel::waterball
