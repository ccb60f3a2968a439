#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using Engine::Event;
using Engine::EventConnection;
using Engine::ScopedConnection;

TEST(Event, RaisesHandlersInOrderAndRemoveTakesOneBack) {
    Event<int> e;
    std::vector<int> calls;
    e.Add([&](int v) { calls.push_back(v); });
    auto second = e.Add([&](int v) { calls.push_back(v * 10); });
    e.Raise(1);
    e.Remove(second);
    e.Remove(second); // twice is harmless
    e.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 2}));
}

TEST(Event, HandlersMayAddAndRemoveDuringRaise) {
    Event<> e;
    std::vector<char> calls;
    EventConnection b;
    e.Add([&] {
        calls.push_back('a');
        e.Remove(b);                          // b removed before its turn: not called
        e.Add([&] { calls.push_back('c'); }); // added during the raise: not called by it
    });
    b = e.Add([&] { calls.push_back('b'); });
    e.Raise();
    EXPECT_EQ(calls, (std::vector<char>{'a'}));
    calls.clear();
    e.Raise();
    EXPECT_EQ(calls, (std::vector<char>{'a', 'c'}));
}

TEST(Event, AHandlerMayRaiseItsOwnEventAgain) {
    // The inner raise walks its own copy: the outer one goes on with the handlers it had.
    Event<int> e;
    std::vector<int> calls;
    e.Add([&](int depth) {
        calls.push_back(depth);
        if (depth == 0)
            e.Raise(1);
    });
    e.Add([&](int depth) { calls.push_back(10 + depth); });
    e.Raise(0);
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 11, 10}));
}

TEST(Event, ScopedConnectionDisconnectsAndSurvivesTheEvent) {
    int count = 0;
    {
        Event<> e;
        {
            ScopedConnection c(e, e.Add([&] { ++count; }));
            e.Raise();
        }
        e.Raise();
        EXPECT_EQ(count, 1);
        EXPECT_EQ(e.Count(), 0u);
    }
    std::optional<ScopedConnection> outlives;
    {
        Event<> e;
        outlives.emplace(e, e.Add([&] { ++count; }));
    }
    outlives.reset(); // the event is gone; disconnecting must not touch it
    EXPECT_EQ(count, 1);
}
