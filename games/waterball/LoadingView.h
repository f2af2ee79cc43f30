#pragma once
// The loading screen of scene "main": it preloads the main template, the music and the start
// screen, fills its bar, creates the main template and opens the start screen.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/routine/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace skorvel::waterball {

// A bar that grows along one side to show a value from 0 to 1.
class ProcessItem : public engine::Behaviour {
public:
    enum class Dir { H = 0, V = 1 };
    Dir dir = Dir::H;
    engine::Ref<engine::Image> image_process;
    float maxValue = 100.0f;

    void SetValue(float process);
    float Process() const { return _process; }

private:
    float _process = 0.0f;
};

class LoadingView : public engine::Behaviour {
public:
    enum class ResKind { Template, Clip };
    struct ResInfo {
        std::string path;
        ResKind ty = ResKind::Template;
    };

    engine::Ref<ProcessItem> process;
    engine::Ref<engine::Text> processText;
    float totalTime = 1.0f;
    float nowTime = 0.0f;
    bool isEnd = false;
    std::vector<ResInfo> res;
    int curIndex = 0;
    int totalIndex = 0;

    void Start() override;
    void Update() override;
    float GetProcess() const;

private:
    void LoadStep();
    void RefreshLabel();
    engine::Routine StartGame();
};

}  // namespace skorvel::waterball
