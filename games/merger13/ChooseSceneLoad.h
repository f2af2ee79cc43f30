#pragma once
// "FirstScene": picks an art variant at random for the A/B configuration and moves on to "_Game"
// half a second of real time later.
#include <memory>

#include "games/merger13/framework/ServicesConfig.h"
#include "platform/core/Component.h"

namespace skorvel::merger13 {

class ChooseSceneLoad : public engine::Behaviour {
public:
    static constexpr float kDelay = 0.5f;  // s, real time

    std::shared_ptr<ABTestConfig> m_TestArtConfig;
    int m_SceneOldArtId = 0;
    int m_SceneNewArtId = 1;

    void Start() override;

private:
    engine::Routine LoadGame();
};

}  // namespace skorvel::merger13
