#pragma once
// Marks its object persistent when created. It does not look for an earlier copy, so the scene
// holding it must be loaded once per run.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace skorvel {

class DontDestroyOnload : public engine::Behaviour {
public:
    void Awake() override { engine::Object::DontDestroyOnLoad(&gameObject()); }
};

}  // namespace skorvel
