// Preference writes at the end of a frame: the Set calls and the Flush the engine makes.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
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

std::vector<std::string> Keys(int count) {
    std::vector<std::string> keys;
    keys.reserve(count);
    for (int i = 0; i < count; ++i) keys.push_back("level_" + std::to_string(i) + "_best");
    return keys;
}

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Every frame changes every key, so every frame writes that many values (10,000 and 100,000: the
// cost per key must stay flat). The frames that compact the journal fall among them as they would
// in a game; the slowest frame is the worst_ms counter.
void BM_FrameOfSetIntAndFlush(benchmark::State& state) {
    const int keyCount = static_cast<int>(state.range(0));
    PrefsFolder folder;
    if (!folder.ok() || !engine::PlayerPrefs::OpenFile(folder.File())) {
        state.SkipWithError("cannot open the preference file");
        return;
    }
    const std::vector<std::string> keys = Keys(keyCount);
    int frame = 0;
    double worst = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        ++frame;
        for (int i = 0; i < keyCount; ++i) engine::PlayerPrefs::SetInt(keys[i], frame + i);
        engine::PlayerPrefs::Flush();
        worst = std::max(worst, Milliseconds(std::chrono::steady_clock::now() - start));
    }
    state.SetItemsProcessed(state.iterations() * keyCount);
    state.counters["worst_ms"] = worst;
    state.SetLabel("time per frame");
    engine::PlayerPrefs::Close();
}
BENCHMARK(BM_FrameOfSetIntAndFlush)->Arg(kKeysPerFrame)->Arg(10 * kKeysPerFrame)->Unit(benchmark::kMillisecond);

// Times only the frames whose flush compacts the journal. They are told apart by the journal's
// row count, read between frames from a second connection: a compaction leaves one frame or none
// where any other flush adds one. The set-up is in the table before the first frame, as after a
// reopen.
void TimeCompactingFrames(benchmark::State& state, const std::function<void()>& setUp,
                          const std::function<void(int frame)>& frame) {
    PrefsFolder folder;
    if (folder.ok() && engine::PlayerPrefs::OpenFile(folder.File())) {
        setUp();
        engine::PlayerPrefs::Close();
    }
    sqlite3* reader = nullptr;
    sqlite3_stmt* count = nullptr;
    if (!folder.ok() || !engine::PlayerPrefs::OpenFile(folder.File()) ||
        sqlite3_open_v2(folder.File().c_str(), &reader, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(reader, "SELECT count(*) FROM prefs_journal", -1, &count, nullptr) != SQLITE_OK) {
        state.SkipWithError("cannot open the preference file");
        sqlite3_close(reader);
        return;
    }
    auto journalRows = [&] {
        sqlite3_step(count);
        const int rows = sqlite3_column_int(count, 0);
        sqlite3_reset(count);
        return rows;
    };
    int n = 0, rows = journalRows();
    for (auto _ : state) {
        for (;;) {
            const auto start = std::chrono::steady_clock::now();
            frame(++n);
            engine::PlayerPrefs::Flush();
            const auto took = std::chrono::steady_clock::now() - start;
            const int before = rows;
            rows = journalRows();
            if (rows <= before) {
                state.SetIterationTime(std::chrono::duration<double>(took).count());
                break;
            }
        }
    }
    state.counters["frames_between"] = double(n) / double(std::max<int64_t>(state.iterations(), 1));
    sqlite3_finalize(count);
    sqlite3_close(reader);
    engine::PlayerPrefs::Close();
}

// Most keys changing (10,000 and 100,000): the compaction restates every value as one frame.
void BM_CompactingFrameOfSetInt(benchmark::State& state) {
    const int keyCount = static_cast<int>(state.range(0));
    const std::vector<std::string> keys = Keys(keyCount);
    auto frame = [&](int n) {
        for (int i = 0; i < keyCount; ++i) engine::PlayerPrefs::SetInt(keys[i], n + i);
    };
    TimeCompactingFrames(
        state, [&] { frame(0); }, frame);
}
BENCHMARK(BM_CompactingFrameOfSetInt)->Arg(kKeysPerFrame)->Arg(10 * kKeysPerFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

// A few keys churning in a store of 10,000: the compaction folds them into the table. 400 strings
// of 256 bytes a frame fill the journal's first megabyte in about ten frames.
void BM_CompactingFrameOf400SetStringIn10000(benchmark::State& state) {
    constexpr int kChurned = 400;
    const std::vector<std::string> keys = Keys(kKeysPerFrame);
    auto setUp = [&] {
        for (int i = 0; i < kKeysPerFrame; ++i) engine::PlayerPrefs::SetInt(keys[i], i);
    };
    auto frame = [&](int n) {
        const std::string text(256, char('a' + n % 26));
        for (int i = 0; i < kChurned; ++i) engine::PlayerPrefs::SetString(keys[i], text);
    };
    TimeCompactingFrames(state, setUp, frame);
}
BENCHMARK(BM_CompactingFrameOf400SetStringIn10000)->UseManualTime()->Unit(benchmark::kMillisecond);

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
