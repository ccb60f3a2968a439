// Toggles and toggle groups: value-changed events, and exactly one toggle on in a group.
#include "UiFixture.h"

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace Engine;

namespace {

class Toggles : public EngineTest::UiFixture {
protected:
    // Filled by all the toggles of a group, so the order of "off" and "on" between two toggles can
    // be checked.
    std::vector<std::string> events;
    Ui::ToggleGroup* group = nullptr;
    std::vector<Ui::Toggle*> toggles;

    void MakeGroup(int count, bool allowSwitchOff) {
        auto& holder = AddRect("Themes");
        group = &holder.Object().AddComponent<Ui::ToggleGroup>();
        // Must be set before the first frame, because the group's Start goes by it when it decides
        // whether to turn the first toggle on.
        group->allowSwitchOff = allowSwitchOff;
        for (int i = 0; i < count; ++i) {
            auto& image = AddImage("Toggle", &holder.Object());
            auto& t = image.Object().AddComponent<Ui::Toggle>();
            auto& check = AddImage("Checkmark", &image.Object());
            t.graphic = &check;
            // The group is joined before the listener is added, so joining puts nothing in the
            // event list.
            t.SetGroup(group);
            // The index is captured by value, since the loop variable is gone by the time the
            // event is raised.
            t.onValueChanged.Add([this, i](bool on) {
                events.push_back(std::to_string(i) + (on ? " on" : " off"));
            });
            toggles.push_back(&t);
        }
    }
    // One digit per toggle in the order they were made: "0100" means only the second is on.
    std::string States() const {
        std::string s;
        for (auto* t : toggles)
            s += t->IsOn() ? '1' : '0';
        return s;
    }
};

TEST_F(Toggles, GroupKeepsExactlyOneOn) {
    struct Step {
        int toggle;
        bool value;
        const char* states;
        std::vector<std::string> events;
    };
    // The steps build on each other, each starting from the state the last one left. Turning 1 on
    // while 0 is on gives "0 off" first and "1 on" after it.
    const Step steps[] = {
        {1, true, "0100", {"0 off", "1 on"}}, // after the start, the first one was on
        {3, true, "0001", {"1 off", "3 on"}},
        {3, false, "0001", {}}, // the only one on cannot go off
        {3, true, "0001", {}},  // no change, no event
    };
    MakeGroup(4, false);
    scene.Frame(); // the group's Start turns the first toggle on
    EXPECT_EQ(States(), "1000");
    events.clear();
    for (const auto& s : steps) {
        events.clear();
        toggles[static_cast<std::size_t>(s.toggle)]->SetIsOn(s.value);
        EXPECT_EQ(States(), s.states) << s.toggle << " " << s.value;
        EXPECT_EQ(events, s.events) << s.toggle << " " << s.value;
    }
}

TEST_F(Toggles, GroupThatAllowsSwitchingOffMayHaveNoneOn) {
    MakeGroup(3, true);
    scene.Frame();
    // With switching off allowed, Start leaves all of them off. The final event list holds only
    // the two calls below, so it raised nothing either.
    EXPECT_EQ(States(), "000");
    toggles[2]->SetIsOn(true);
    toggles[2]->SetIsOn(false);
    EXPECT_EQ(States(), "000");
    EXPECT_EQ(events, (std::vector<std::string>{"2 on", "2 off"}));
}

TEST_F(Toggles, CheckmarkFollowsTheValueAndSilentSetsRaiseNothing) {
    auto& image = AddImage("Music");
    auto& t = image.Object().AddComponent<Ui::Toggle>();
    auto& check = AddImage("Checkmark", &image.Object());
    t.graphic = &check;
    int changes = 0;
    t.onValueChanged.Add([&](bool) { ++changes; });
    scene.Frame();
    EXPECT_FALSE(check.Enabled());
    // The checkmark has to follow at once, with no frame in between, though no listener is told.
    t.SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check.Enabled());
    EXPECT_EQ(changes, 0);
    // Called directly, without pointer routing. The toggle was on, so the click turns it off and
    // raises the one event counted.
    t.OnClick({});
    EXPECT_FALSE(t.IsOn());
    EXPECT_EQ(changes, 1);
}

} // namespace
