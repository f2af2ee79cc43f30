// One frame's worth of preference writes: 10,000 SetInt calls and the end-of-frame Flush.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/PlayerPrefs.h"

namespace {

constexpr int kKeysPerFrame = 10000;

class PrefsFolder {
public:
    PrefsFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "skorvel-prefs-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~PrefsFolder() {
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    std::string File() const { return (_path / "prefs.db").string(); }
    bool ok() const { return !_path.empty(); }

private:
    std::filesystem::path _path;
};

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    keys.reserve(kKeysPerFrame);
    for (int i = 0; i < kKeysPerFrame; ++i) keys.push_back("level_" + std::to_string(i) + "_best");
    return keys;
}

// Every frame changes every key, so every frame writes 10,000 rows.
void BM_FrameOf10000SetIntAndFlush(benchmark::State& state) {
    PrefsFolder folder;
    if (!folder.ok() || !engine::PlayerPrefs::OpenFile(folder.File())) {
        state.SkipWithError("cannot open the preference file");
        return;
    }
    const std::vector<std::string> keys = Keys();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (int i = 0; i < kKeysPerFrame; ++i) engine::PlayerPrefs::SetInt(keys[i], frame + i);
        engine::PlayerPrefs::Flush();
    }
    state.SetItemsProcessed(state.iterations() * kKeysPerFrame);
    state.SetLabel("time per frame");
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_FrameOf10000SetIntAndFlush)->Unit(benchmark::kMillisecond);

// The common frame: nothing changed, so the flush must cost next to nothing.
void BM_FrameWithNothingToFlush(benchmark::State& state) {
    PrefsFolder folder;
    if (!folder.ok() || !engine::PlayerPrefs::OpenFile(folder.File())) {
        state.SkipWithError("cannot open the preference file");
        return;
    }
    engine::PlayerPrefs::SetInt("coins", 1);
    engine::PlayerPrefs::Flush();
    for (auto _ : state) engine::PlayerPrefs::Flush();
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_FrameWithNothingToFlush);

}  // namespace

BENCHMARK_MAIN();
