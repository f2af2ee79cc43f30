/*
 * Turns what the audio code tells the device and the trace into short strings that tests can
 * compare. Device calls go to backendLog and audio trace records to trace, two lists the fixture
 * owns and the hooks borrow. SetUp connects the hooks after the engine reset, and TearDown
 * disconnects them before the lists are destroyed.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Trace.h"
#include "tests/platform/core/EngineFixture.h"

// Writes what the model tells the device as short lines ("play hit", "paused 1 on").
struct RecordingBackend : engine::AudioBackend {
    explicit RecordingBackend(std::vector<std::string>& log) : log(log) {}
    void Play(const engine::AudioVoice& v) override {
        log.push_back("play " + v.clip->name() + (v.paused ? " paused" : ""));
    }
    void Stop(int id) override { log.push_back("stop " + std::to_string(id)); }
    void SetPaused(int id, bool paused) override {
        log.push_back("paused " + std::to_string(id) + (paused ? " on" : " off"));
    }
    void SetGain(int id, float gain) override {
        log.push_back("gain " + std::to_string(id) + " " + Num(gain));
    }
    void SetMasterVolume(float volume) override { log.push_back("master " + Num(volume)); }
    static std::string Num(float v) {
        std::string s = std::to_string(v);
        // to_string prints six decimals and the cut keeps two without rounding: for 0.5 the point
        // is at index 1, so four characters of "0.500000" leave "0.50".
        return s.substr(0, s.find('.') + 3);
    }
    std::vector<std::string>& log;
};

class AudioTest : public EngineTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        EngineTest::SetUp();
        engine::AudioBackend::Install(std::make_unique<RecordingBackend>(backendLog));
        // Install itself sends the master volume, so the log is emptied to let tests start from
        // nothing.
        backendLog.clear();
        engine::Trace::SetWriter([this](const nlohmann::ordered_json& r) {
            if (r["kind"] == "audio")
                trace.push_back(r["op"].get<std::string>() + " " + r["clip"].get<std::string>() + " @" +
                                r["source"].get<std::string>());
        });
    }
    void TearDown() override {
        // The writer captures this, so it has to go before the fixture does.
        engine::Trace::SetWriter(nullptr);
        EngineTest::TearDown();
        // Replaced last, so the reset above still has a backend to talk to, and while backendLog
        // is still alive.
        engine::AudioBackend::Install(nullptr);
    }

    engine::AudioSource* Source(const std::string& name, float seconds, bool loop = false) {
        auto* source = engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
        source->SetClip(engine::AudioClip::CreateTone(name + "-clip", seconds, 440.0f));
        source->SetLoop(loop);
        return source;
    }

    std::vector<std::string> backendLog;
    std::vector<std::string> trace;
};
