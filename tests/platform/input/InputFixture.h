/*
 * Resets the engine before and after each input test and lets tests advance it by whole frames.
 */
#pragma once
#include <gtest/gtest.h>

#include "platform/core/Engine.h"

class InputTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
    static void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) engine::Engine::Frame(dt);
    }
};
