/*
 * Lowers alpha by the frame's share of kFadeSeconds and tints the material to match. Starting from
 * 1, the object is destroyed after about 1.43 seconds, once alpha drops under 0.05.
 */
#include "games/skorvel/ShellFadeOut.h"

#include "games/skorvel/ExtensionMethods.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"

namespace skorvel::game {

void ShellFadeOut::Update() {
    alpha -= engine::Time::deltaTime() / kFadeSeconds;
    if (alpha < kGoneAlpha) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    if (fractureMat) fractureMat->SetColor(ExtensionMethods::WithAlpha(color, alpha));
}

}  // namespace skorvel::game
