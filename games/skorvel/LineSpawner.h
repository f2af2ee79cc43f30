#pragma once
// A 2D trigger that strips the 2D collider from any "Creator" object entering it.
#include "platform/core/Component.h"

namespace skorvel::game {

class LineSpawner : public engine::Behaviour {
public:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace skorvel::game
