#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputInjector.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UI.h"

// A fresh world on the default 540x960 screen, with helpers that build UI in screen pixels and
// drive finger 0 the way the runner does.
class UITest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::Engine::Frame(1.0f / 60.0f);
    }

    static engine::Canvas* MakeCanvas(const std::string& name = "Canvas") {
        return engine::UI::Create(name)->AddComponent<engine::Canvas>();
    }

    // A child centred at a screen-pixel position of a full-screen parent (anchors at the bottom left).
    static engine::GameObject* Box(const std::string& name, engine::Component& parent, engine::Vector2 center,
                                   engine::Vector2 size) {
        engine::GameObject* go = engine::UI::Create(name, &parent.transform());
        engine::RectTransform& rt = engine::UI::EnsureRect(*go);
        rt.SetAnchors(engine::Vector2::zero(), engine::Vector2::zero());
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(center);
        return go;
    }

    static engine::GameObject* Box(const std::string& name, engine::GameObject& parent, engine::Vector2 center,
                                   engine::Vector2 size) {
        return Box(name, parent.transform(), center, size);
    }

    static engine::Image* Panel(const std::string& name, engine::Component& parent, engine::Vector2 center,
                                engine::Vector2 size) {
        return Box(name, parent, center, size)->AddComponent<engine::Image>();
    }

    static void Tap(engine::Vector2 at) {
        engine::InputInjector::FingerDown(0, at);
        Step();
        engine::InputInjector::FingerUp(0, at);
        Step();
    }

    // Began, then one Moved frame per step along the line, then Ended at the end point.
    static void Drag(engine::Vector2 from, engine::Vector2 to, int steps) {
        engine::InputInjector::FingerDown(0, from);
        Step();
        for (int i = 1; i <= steps; ++i) {
            engine::InputInjector::FingerMove(0, engine::Vector2::Lerp(from, to, static_cast<float>(i) / steps));
            Step();
        }
        engine::InputInjector::FingerUp(0, to);
        Step();
    }
};
