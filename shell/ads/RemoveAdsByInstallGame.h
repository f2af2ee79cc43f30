#pragma once
// The install offer: install the first promoted app and full-screen ads are off for the rest of the run.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine {
class Image;
}

namespace skorvel {

class RemoveAdsByInstallGame : public engine::Behaviour {
public:
    static constexpr float _MAX_TIME = 3.0f;

    static engine::Ref<RemoveAdsByInstallGame> _current;

    engine::Ref<engine::Image> _IconGame;  // scene data
    float _timeCurent = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Handlers bound in scene data.
    void Show();
    void EnterLink();
    void CheckAppInstall();
    void Close();

private:
    void RefreshIcon();
};

}  // namespace skorvel
