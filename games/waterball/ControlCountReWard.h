#pragma once
// The hint button's counter of free hints: three at first install, counted down across levels and
// visits; at none the button shows the video sign.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Text;
}

namespace skorvel::waterball {

class ControlCountReWard : public engine::Behaviour {
public:
    static constexpr const char* GlassVideoCount = "GlassVideoCount";
    static constexpr int kFreeHints = 3;
    static engine::Ref<ControlCountReWard> _current;

    engine::Ref<engine::GameObject> _CountReward;
    engine::Ref<engine::GameObject> _VideoReward;
    engine::Ref<engine::Text> txt;

    int CountRewar() const { return StoredCount(); }
    void SetCountRewar(int value) { SetStoredCount(value); }
    static int StoredCount();
    static void SetStoredCount(int value);

    void Awake() override;
    void Start() override { SetCount(); }
    void SetCount();
};

}  // namespace skorvel::waterball
