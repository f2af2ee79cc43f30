#pragma once
// Fetches the remote pacing values once per entry into the game. A failed fetch, or values that do
// not make a pacing table, leave the values in force.
#include <optional>
#include <string>

#include "games/waterball/GameConfigs.h"
#include "platform/core/Component.h"
#include "platform/routine/Routine.h"

namespace skorvel::waterball {

class WWWJsonData : public engine::Behaviour {
public:
    void Start() override;
    engine::Routine Fetch();
    // The pacing record in the text, or none (with the reason logged): both arrays of whole
    // numbers, at least one interval, no negative value, tiers rising.
    static std::optional<JsonData> Parse(const std::string& text);
};

}  // namespace skorvel::waterball
