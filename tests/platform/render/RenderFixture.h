/*
 * Shared base for the render tests. RenderTest resets the engine on both sides of a test and
 * offers frame stepping and camera creation, while ErrorLog gathers error text through a debug
 * sink so a test can count refusals.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Screen.h"
#include "platform/render/Camera.h"

// A fresh app per test on the default 540x960 screen; Step runs frames at 60 Hz.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Screen::SetInitialResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    }
    void TearDown() override { engine::Engine::Reset(); }
    // Runs whole engine frames one after another, so a single Step(30) covers half a second.
    static void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) engine::Engine::Frame(dt);
    }

    // A camera at position looking along +Z.
    static engine::Camera* MakeCamera(bool orthographic, engine::Vector3 position = {0.0f, 0.0f, -10.0f},
                                      const std::string& tag = "MainCamera") {
        auto* go = engine::GameObject::Create("Camera");
        go->SetTag(tag);
        go->transform().SetPosition(position);
        auto* camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographic(orthographic);
        return camera;
    }
};

// Collects error lines while alive.
class ErrorLog {
public:
    ErrorLog() {
        _token = engine::Debug::AddSink([this](engine::LogLevel level, std::string_view text, bool) {
            // The text arrives as a view, so it is copied into an owned string. Warnings and plain
            // logs are dropped.
            if (level == engine::LogLevel::Error || level == engine::LogLevel::Exception) lines.emplace_back(text);
        });
    }
    ~ErrorLog() { engine::Debug::RemoveSink(_token); }
    // The sink holds this object's address and the destructor removes one token, so a copy would
    // remove the same sink twice.
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    std::vector<std::string> lines;

private:
    int _token;
};
