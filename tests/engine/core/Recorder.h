// A component that writes every hook it receives into a shared list ("Awake A", "Update B"),
// so that a test can compare the order of hooks with the documented lifecycle.
#pragma once

#include "engine/core/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace EngineTest {

using CallLog = std::vector<std::string>;

class Recorder : public Engine::Component {
public:
    Recorder(CallLog& log, std::string id) : _log(&log), _id(std::move(id)) {}

    // Optional extra behaviour per hook, run after the hook is recorded.
    std::function<void()> onAwake, onEnable, onStart, onUpdate, onDisable, onDestroy;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", nullptr); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume", nullptr); }
    void OnApplicationFocus(bool focused) override {
        Note(focused ? "FocusGained" : "FocusLost", nullptr);
    }
    void OnApplicationQuit() override { Note("Quit", nullptr); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

private:
    void Note(const char* hook, const std::function<void()>& then) {
        _log->push_back(std::string(hook) + " " + _id);
        if (then)
            then();
    }
    CallLog* _log;
    std::string _id;
};

} // namespace EngineTest
