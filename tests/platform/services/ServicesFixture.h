/*
 * Shared ground for the service tests: a temporary folder that cleans up after itself, a file
 * reader, and a fixture that resets the engine around each test. The fixture installs a trace
 * writer that collects records in memory, and tests drive time by stepping fixed frames. Services
 * answer during those frames, so a test acts, steps, and then inspects the results or the
 * collected trace.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Trace.h"
#include "platform/services/Services.h"

// A fresh folder under the system temp folder, removed with its contents afterwards.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "skorvel-services-XXXXXX").string();
        // mkdtemp rewrites the trailing X characters in place, which is why it gets the string's
        // own buffer. If it fails, the path stays empty and the destructor removes nothing.
        if (mkdtemp(pattern.data())) _path = pattern;
    }
    ~TempDir() {
        // The overload taking an error code keeps a failed removal from throwing out of a
        // destructor.
        std::error_code ec;
        if (!_path.empty()) std::filesystem::remove_all(_path, ec);
    }
    // A copy would make two objects delete the same folder.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string path() const { return _path.string(); }
    std::string File(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh app per test, with the trace collected. Frames are 0.25 s so delays land on frame edges.
class ServicesTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;

    void SetUp() override {
        engine::Engine::Reset();
        // The writer captures this fixture, so TearDown has to take it away before the fixture is
        // destroyed.
        engine::Trace::SetWriter([this](const nlohmann::ordered_json& record) { trace.push_back(record); });
    }
    void TearDown() override {
        engine::Trace::SetWriter(nullptr);
        engine::Application::SetDataDirectory("");
        engine::Engine::Reset();
    }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Frame(kFrame);
    }

    // The trace records of one kind, without their time.
    std::vector<nlohmann::ordered_json> Traced(const std::string& kind) const {
        std::vector<nlohmann::ordered_json> out;
        // Iterates over copies on purpose: the fields erased below must stay in the collected
        // trace, which a test may query again.
        for (auto record : trace)
            if (record["kind"] == kind) {
                record.erase("t");
                record.erase("kind");
                out.push_back(record);
            }
        return out;
    }

    std::vector<nlohmann::ordered_json> trace;
};
