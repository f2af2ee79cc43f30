#pragma once
// Speed-line particles streaming past the view, slow or fast.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class ParticleSystem;
}

namespace skorvel::game {

class SpeedLine : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> m_Particle;

    void SetType(bool fast);
};

}  // namespace skorvel::game
