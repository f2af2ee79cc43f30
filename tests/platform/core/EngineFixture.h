#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"

// A fresh world per test; Step runs frames at a 60 Hz frame time.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
    static void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) engine::Engine::Frame(dt);
    }
};

// Collects callback names in call order.
struct CallLog {
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    static void Add(std::string line) { Lines().push_back(std::move(line)); }
    static void Clear() { Lines().clear(); }
};
