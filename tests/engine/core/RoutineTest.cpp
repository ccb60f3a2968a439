// Routines: when each wait resumes, and that stopping, deactivating or destroying the owner
// destroys the coroutine frame with its locals and never resumes it again.
#include "../testing/FakeBackend.h"
#include "Recorder.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Engine;
using EngineTest::CallLog;

namespace {

// Records its destruction: shows that a stopped routine's locals are destroyed.
struct Witness {
    CallLog* log;
    const char* name;
    ~Witness() { log->push_back(std::string("~") + name); }
};

class Host : public Component {};

Routine WaitSeconds(CallLog* log, float seconds) {
    log->push_back("begin");
    co_await Seconds{seconds};
    log->push_back("end@" + std::to_string(Time::FrameCount()));
}

Routine Steps(CallLog* log) {
    Witness witness{log, "local"};
    for (int i = 0;; ++i) {
        log->push_back("step " + std::to_string(i));
        co_await NextFrame{};
    }
}

Routine Phases(CallLog* log) {
    for (int i = 0; i < 2; ++i) {
        co_await NextFrame{};
        log->push_back("frame");
        co_await EndOfFrame{};
        log->push_back("end of frame");
    }
}

Routine WaitUntil(CallLog* log, const bool* flag) {
    co_await Until{[flag] { return *flag; }};
    log->push_back("until@" + std::to_string(Time::FrameCount()));
}

Routine StopsItself(CallLog* log, SceneObject* self) {
    Witness witness{log, "local"};
    co_await NextFrame{};
    self->SetActive(false); // stops this very routine; it must not run past its next wait
    log->push_back("after deactivate");
    co_await NextFrame{};
    log->push_back("never");
}

Routine Throws(CallLog* log) {
    co_await NextFrame{};
    log->push_back("before throw");
    throw std::runtime_error("bad step");
}

class Routines : public ::testing::Test {
protected:
    CallLog log; // outlives the scene, whose teardown destroys routines that record
    EngineTest::FakeBackend backend;
    Scene scene{backend};
    SceneObject& object = scene.CreateObject("Owner");
    Host& host = object.AddComponent<Host>();

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Frame();
    }
};

// A wait resumes in the first frame whose clock has reached its time, whatever the frame
// lengths: long frames (beyond the delta cap) included.
TEST_F(Routines, SecondsResumeAtTheFirstFrameThatReachesTheirTime) {
    struct Case {
        const char* name;
        float seconds;
        std::vector<double> clocks; // clock of frames 2, 3, ...
        long long resumeFrame;
    };
    auto steady = [](int n) {
        std::vector<double> clocks;
        double t = 0;
        for (int i = 0; i < n; ++i)
            clocks.push_back(t += 1.0 / 60); // summed, as a real clock
        return clocks;
    };
    const Case cases[] = {
        {"60 fps", 0.18f, steady(20), 12}, // 11/60 = 0.1833 is the first reading past 0.18
        {"exact at 60 fps", 0.5f, steady(40), 31},
        {"one long frame", 0.5f, {2.0, 2.01, 2.02}, 2},
        {"short then long", 1.0f, {0.1, 0.2, 0.3, 5.3, 5.4}, 5},
        {"zero waits a frame", 0.0f, {0.0, 0.0}, 2},
    };
    for (const auto& k : cases) {
        CallLog l;
        EngineTest::FakeBackend b;
        b.step = 0;
        Scene s{b};
        auto& h = s.CreateObject("H").AddComponent<Host>();
        s.Frame(); // frame 1 at clock 0
        h.StartRoutine(WaitSeconds(&l, k.seconds));
        for (double clock : k.clocks) {
            b.clock = clock;
            s.Frame();
        }
        ASSERT_EQ(l.size(), 2u) << k.name;
        EXPECT_EQ(l[1], "end@" + std::to_string(k.resumeFrame)) << k.name;
    }
}

TEST_F(Routines, StartRunsToTheFirstWaitAndEachPhaseResumesInItsStep) {
    CallLog& l = log;
    auto& rec = object.AddComponent<EngineTest::Recorder>(l, "R");
    host.StartRoutine(Phases(&l));
    scene.Frame();
    scene.Frame();
    scene.Frame();
    // Started before frame 1, so its next frame is frame 1: each frame step runs after Update
    // and before LateUpdate, the end-of-frame step after LateUpdate.
    const CallLog expected{"Awake R",     "OnEnable R",   "Start R",      "Update R",
                           "frame",       "LateUpdate R", "end of frame", "Update R",
                           "frame",       "LateUpdate R", "end of frame", "Update R",
                           "LateUpdate R"};
    EXPECT_EQ(l, expected);
    EXPECT_EQ(scene.Routines().Count(), 0u);
    (void)rec;
}

TEST_F(Routines, UntilResumesInTheFirstFrameItsConditionHolds) {
    bool flag = false;
    scene.Frame();
    host.StartRoutine(WaitUntil(&log, &flag));
    Frames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    scene.Frame();
    EXPECT_EQ(log, (CallLog{"until@5"}));
}

struct StopCase {
    const char* name;
    void (*stop)(Host& host, RoutineHandle handle);
    bool stepsOnceMore; // destruction waits for the end of the frame
};

TEST_F(Routines, StoppingDestroysTheFrameAndItsLocals) {
    const StopCase cases[] = {
        {"StopRoutine", [](Host& h, RoutineHandle r) { h.StopRoutine(r); }, false},
        {"StopAllRoutines", [](Host& h, RoutineHandle) { h.StopAllRoutines(); }, false},
        {"deactivate object", [](Host& h, RoutineHandle) { h.Object().SetActive(false); }, false},
        {"deactivate parent", [](Host& h, RoutineHandle) { h.Object().Parent()->SetActive(false); },
         false},
        {"destroy object", [](Host& h, RoutineHandle) { Destroy(h.Object()); }, true},
    };
    for (const auto& k : cases) {
        CallLog l;
        EngineTest::FakeBackend b;
        Scene s{b};
        auto& h = s.CreateObject("Parent").CreateChild("Child").AddComponent<Host>();
        const RoutineHandle r = h.StartRoutine(Steps(&l)); // step 0 at once
        s.Frame();                                         // step 1
        ASSERT_EQ(l, (CallLog{"step 0", "step 1"})) << k.name;
        k.stop(h, r);
        s.Frame(); // destruction happens at the end of this frame at the latest
        s.Frame();
        const CallLog expected = k.stepsOnceMore ? CallLog{"step 0", "step 1", "step 2", "~local"}
                                                 : CallLog{"step 0", "step 1", "~local"};
        EXPECT_EQ(l, expected) << k.name;
        EXPECT_EQ(s.Routines().Count(), 0u) << k.name;
    }
}

TEST_F(Routines, DisablingTheComponentKeepsItsRoutinesRunning) {
    host.StartRoutine(Steps(&log));
    host.SetEnabled(false);
    Frames(2);
    EXPECT_EQ(log, (CallLog{"step 0", "step 1", "step 2"}));
}

TEST_F(Routines, RoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    host.StartRoutine(StopsItself(&log, &object));
    Frames(3);
    EXPECT_EQ(log, (CallLog{"after deactivate", "~local"}));
}

TEST_F(Routines, StartingOnAnInactiveObjectDoesNothing) {
    object.SetActive(false);
    Log::ClearCaptured();
    const RoutineHandle r = host.StartRoutine(Steps(&log));
    EXPECT_FALSE(r.Valid());
    Frames(2);
    EXPECT_TRUE(log.empty()) << "the body never runs, so no local was ever made";
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST_F(Routines, AnErrorEndsTheRoutineWithALogLine) {
    Log::ClearCaptured();
    host.StartRoutine(Throws(&log));
    Frames(3);
    EXPECT_EQ(log, (CallLog{"before throw"}));
    EXPECT_TRUE(Log::Contains(LogLevel::Error, "bad step"));
    EXPECT_EQ(scene.Routines().Count(), 0u);
}

TEST_F(Routines, RoutinesMayStartAndStopEachOtherWhileResuming) {
    RoutineHandle second;
    struct Starter {
        static Routine Run(Host* h, CallLog* l, RoutineHandle* other) {
            co_await NextFrame{};
            *other = h->StartRoutine(Steps(l)); // starts while this one is being resumed
            co_await NextFrame{};
            h->StopRoutine(*other);
            l->push_back("stopped other");
        }
    };
    host.StartRoutine(Starter::Run(&host, &log, &second));
    Frames(4);
    // Frame 1 starts the other routine (step 0); in frame 2 the starter, earlier in the list,
    // stops it before its turn.
    EXPECT_EQ(log, (CallLog{"step 0", "~local", "stopped other"}));
}

// ---- delayed calls ----------------------------------------------------------------------

TEST_F(Routines, InvokeFiresOnceAtItsTimeAndCanBeCancelledByName) {
    scene.Frame(); // clock 0
    host.Invoke("Hide", 0.1f, [&] { log.push_back("Hide@" + std::to_string(Time::FrameCount())); });
    host.Invoke("Other", 0.1f, [&] { log.push_back("Other"); });
    EXPECT_TRUE(host.IsInvoking("Hide"));
    host.CancelInvoke("Other");
    EXPECT_FALSE(host.IsInvoking("Other"));
    Frames(10);
    EXPECT_EQ(log, (CallLog{"Hide@7"})); // 6 steps of 1/60 = 0.1 s
    EXPECT_FALSE(host.IsInvoking());
}

TEST_F(Routines, InvokeSurvivesDeactivationButNotDestruction) {
    host.Invoke("A", 0.05f, [&] { log.push_back("A"); });
    object.SetActive(false);
    Frames(5);
    EXPECT_EQ(log, (CallLog{"A"}));

    object.SetActive(true);
    host.Invoke("B", 0.05f, [&] { log.push_back("B"); });
    Destroy(object);
    Frames(5);
    EXPECT_EQ(log, (CallLog{"A"}));
}

TEST_F(Routines, InvokesFireEarliestFirstAndInvokesMadeWhileFiringWait) {
    backend.step = 0;
    scene.Frame(); // clock 0
    host.Invoke("Late", 0.03f, [&] { log.push_back("Late"); });
    host.Invoke("Early", 0.01f, [&] {
        log.push_back("Early");
        host.Invoke("Again", 0.0f, [&] { log.push_back("Again"); });
    });
    backend.clock = 0.1;
    scene.Frame();
    EXPECT_EQ(log, (CallLog{"Early", "Late"}));
    scene.Frame();
    EXPECT_EQ(log, (CallLog{"Early", "Late", "Again"}));
}

} // namespace
