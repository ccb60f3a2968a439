// The alert dialog: menus and their texts, pooled buttons, clicks, connection-only buttons,
// stars and their animations, messages.
#include "DialogScene.h"

#include "Script/Model/TextID.h"
#include "Script/View/AlertButtonView.h"
#include "Script/View/AlertView.h"
#include "scene/dialogs/AlertViewBuilder.h"

#include "engine/render/BuiltinSprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <cmath>

namespace {

using namespace Stackfall;
using Engine::SceneObject;
using View::AlertButtonView;
using View::AlertView;

// Builds the real dialog on the canvas of the scene, with a default localization. The tests drive
// it through its public calls and through clicks.
class AlertViewTest : public Testing::DialogScene {
protected:
    // Must stand before alert: Build hands its address to the dialog while the members are being
    // initialized.
    Model::LocalizationProvider localization{std::make_shared<Model::Localization>()};
    AlertView& alert = Build();
    int clicks = 0;

    AlertView& Build() {
        Dialogs::DialogArt art;
        art.localizationProvider = &localization;
        // One sprite for each of the three stars; the star tests read three children from the row.
        art.stars = {Engine::BuiltinSprites::White(), Engine::BuiltinSprites::White(),
                     Engine::BuiltinSprites::White()};
        return Dialogs::AlertViewBuilder::Build(canvas, art);
    }
    // Follows the order the view is used in: clear the old buttons, set the title, add the new
    // ones, show. The empty argument stands for the press action, which these menus do not have.
    void OpenMenu(std::initializer_list<std::string_view> ids, bool closeOnClick = true) {
        alert.ClearButtons();
        alert.SetTitle(Model::TextID::GamePaused);
        for (auto id : ids)
            alert.AddButton(
                id, [this] { ++clicks; }, {}, closeOnClick);
        alert.Show();
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (auto* b : alert.Buttons())
            out.push_back(b->Text()->text);
        return out;
    }
    // Showing and hiding switch the dialog's own object, so its active flag tells whether it is
    // open.
    bool Open() const { return alert.Object().ActiveSelf(); }
};

TEST_F(AlertViewTest, StartsHiddenAndShowsTitleAndButtonsInOrder) {
    Frames();
    EXPECT_FALSE(Open());
    OpenMenu({"resume", "new-game", "settings", "backgrounds"});
    EXPECT_TRUE(Open());
    EXPECT_EQ(alert.titleText->text, "GAME PAUSED");
    EXPECT_EQ(Labels(),
              (std::vector<std::string>{"RESUME", "NEW GAME", "SETTINGS", "BACKGROUNDS"}));
    // Laid out in the frame they were added in: top to bottom in the order added.
    float previousY = 1e9f;
    // Screen y grows upwards, so each button further down must have a smaller y. No frame has run
    // since the menu was opened, which means the layout is already done here.
    for (auto* b : alert.Buttons()) {
        const float y = b->Rect()->ScreenRect().y;
        EXPECT_LT(y, previousY);
        previousY = y;
    }
}

TEST_F(AlertViewTest, TextsComeFromTheLocalizationOrAreShownAsGiven) {
    // A record in which one known text is empty, to tell an empty text apart from an unknown id.
    auto emptyVibration = std::make_shared<Model::Localization>();
    emptyVibration->vibration.clear();
    // The last column shows the rule: a known id gives its text and an unknown id gives "<null>",
    // while an empty text, a missing record or a missing provider falls back to the id itself.
    struct Case {
        const char* name;
        std::shared_ptr<const Model::Localization> record;
        bool provider;
        std::string_view id;
        std::string shown;
    };
    const Case cases[] = {
        {"known", std::make_shared<Model::Localization>(), true, "extra-life", "CONTINUE WITH AD"},
        {"unknown", std::make_shared<Model::Localization>(), true, "background-5", "<null>"},
        {"empty text", emptyVibration, true, "vibration", "vibration"},
        {"no record", nullptr, true, "play-again", "play-again"},
        {"no provider", nullptr, false, "play-again", "play-again"},
    };
    for (const Case& c : cases) {
        // Both are set in every round, since each case changes what the next one would otherwise
        // inherit. Title and buttons are then checked against the same text, as both follow one
        // rule.
        localization.currentLocalization = c.record;
        alert.localizationProvider = c.provider ? &localization : nullptr;
        alert.ClearButtons();
        alert.SetTitle(c.id);
        alert.AddButton(c.id, {});
        EXPECT_EQ(alert.titleText->text, c.shown) << c.name;
        EXPECT_EQ(Labels(), std::vector<std::string>{c.shown}) << c.name;
    }
}

TEST_F(AlertViewTest, HidingReturnsButtonsToThePoolForTheNextMenu) {
    OpenMenu({"resume", "new-game", "settings"});
    // A copy, because Hide empties the dialog's own list.
    const std::vector<AlertButtonView*> first = alert.Buttons();
    alert.Hide();
    EXPECT_TRUE(alert.Buttons().empty());
    for (auto* b : first)
        EXPECT_FALSE(b->Object().ActiveSelf());

    OpenMenu({"yes", "no"});
    const std::vector<AlertButtonView*> second = alert.Buttons();
    ASSERT_EQ(second.size(), 2u);
    // Only membership is checked; which of the three old buttons comes back first is left open.
    for (auto* b : second)
        EXPECT_NE(std::find(first.begin(), first.end(), b), first.end()) << "a new button was made";
    // Still three: hidden buttons stay in the container, and the menu of two added none.
    EXPECT_EQ(alert.buttonsContainer->Object().ChildCount(), 3u);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"YES", "NO"}));
    // The reused buttons carry only the new menu's listeners.
    Click(second[0]->Object());
    // A listener left over from the first menu would make this 2.
    EXPECT_EQ(clicks, 1);
}

TEST_F(AlertViewTest, AClickRunsTheActionAndClosesUnlessAskedNotTo) {
    // The second round reuses the button of the first, so the choice to close must be set anew
    // each time a button is added.
    for (bool closeOnClick : {true, false}) {
        clicks = 0;
        OpenMenu({"resume"}, closeOnClick);
        // Lets a frame pass before the click.
        Frames();
        Click(alert.Buttons()[0]->Object());
        EXPECT_EQ(clicks, 1) << closeOnClick;
        EXPECT_EQ(Open(), !closeOnClick) << closeOnClick;
    }
}

TEST_F(AlertViewTest, AnActionThatOpensTheNextMenuAtOnceKeepsItOpen) {
    // The play-offline "yes" with no lives left brings the game-over dialog straight back.
    alert.ClearButtons();
    // The action takes away the very button whose click is still being handled and opens a new
    // menu. A close carried out after the action would shut that new menu.
    alert.AddButton("yes", [this] {
        alert.Hide();
        OpenMenu({"extra-life", "play-again"});
    });
    alert.Show();
    Frames();
    Click(alert.Buttons()[0]->Object());
    EXPECT_TRUE(Open());
    // The labels belong to the second menu, so the dialog was not just left open with its old
    // button.
    EXPECT_EQ(Labels(), (std::vector<std::string>{"CONTINUE WITH AD", "PLAY AGAIN"}));
}

TEST_F(AlertViewTest, AConnectionOnlyButtonIgnoresClicksWhileOffline) {
    // Offline before the buttons are added, since a connection-only button settles whether it can
    // be clicked when it is built.
    Engine::Device::OverrideReachability(Engine::NetworkReachability::NotReachable);
    int extraLife = 0, playAgain = 0;
    alert.ClearButtons();
    // The last two arguments are closeOnClick and the mark for connection-only. Closing is asked
    // for, so the dialog staying open below shows that the click was ignored altogether.
    alert.AddButton(
        "extra-life", [&] { ++extraLife; }, {}, true, true);
    alert.AddButton("play-again", [&] { ++playAgain; });
    alert.Show();
    Frames();
    // Coming back online does not wake a button that was built offline.
    Engine::Device::OverrideReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto buttons = alert.Buttons();
    EXPECT_FALSE(buttons[0]->Button()->interactable);
    Click(buttons[0]->Object());
    EXPECT_EQ(extraLife, 0);
    EXPECT_TRUE(Open());
    // The ordinary button next to it was built offline too and still works.
    Click(buttons[1]->Object());
    EXPECT_EQ(playAgain, 1);
}

TEST_F(AlertViewTest, ThePointerDownActionComesOnThePress) {
    int downs = 0;
    alert.ClearButtons();
    alert.AddButton(
        "resume", [this] { ++clicks; }, [&] { ++downs; });
    alert.Show();
    Frames();
    const Engine::RectF r = alert.Buttons()[0]->Rect()->ScreenRect();
    // Pressed in the middle of the button and never released, so a click cannot follow; the press
    // action must have run by itself.
    backend.PointerDown({r.x + r.w / 2, r.y + r.h / 2});
    Frames();
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(clicks, 0);
}

TEST_F(AlertViewTest, ButtonsGetTheDefaultLookOnTheirOwnImage) {
    OpenMenu({"resume"});
    AlertButtonView& button = *alert.Buttons()[0];
    auto* own = button.GetComponent<Engine::Ui::Image>();
    // The background is the image on the button's own object, not one on a child.
    ASSERT_EQ(button.BackgroundImage(), own);
    EXPECT_EQ(own->sprite, Engine::BuiltinSprites::UiBackground());
    EXPECT_EQ(own->type, Engine::Ui::ImageType::Sliced);
    EXPECT_EQ(own->color, Engine::Color::White());
}

TEST_F(AlertViewTest, WithoutATemplateOnlyAWarningIsLogged) {
    // An empty template leaves the dialog nothing to make buttons from. Title and opening must
    // work all the same, so the player still sees the dialog.
    alert.buttonPrefab = {};
    alert.ClearButtons();
    alert.SetTitle("game-finished");
    alert.AddButton("play-again", {});
    alert.Show();
    EXPECT_TRUE(Engine::Log::Contains(Engine::LogLevel::Warning, AlertView::NoPrefabWarning));
    EXPECT_TRUE(alert.Buttons().empty());
    EXPECT_TRUE(Open());
    EXPECT_EQ(alert.titleText->text, "GAME OVER");
}

// Both lists run in the order of the container's children, so one index means the same star in
// each.
struct StarRow {
    std::vector<float> alpha, scale;
};

class AlertViewStarsTest : public AlertViewTest {
protected:
    // Reads through starsContainer, so it may be called only while a row exists; after Hide that
    // pointer is null.
    StarRow Stars() const {
        StarRow row;
        const SceneObject& container = alert.starsContainer->Object();
        for (const auto& star : container.Children()) {
            row.alpha.push_back(star->GetComponent<Engine::Ui::Image>()->color.a);
            row.scale.push_back(star->localScale.x);
        }
        return row;
    }
    // Stars are shown after the dialog and before the buttons, the order in which a finished level
    // presents them.
    void ShowLevelComplete(int stars) {
        alert.ClearButtons();
        alert.ClearStars();
        alert.SetTitle("level-complete");
        alert.Show();
        alert.ShowStars(stars);
        alert.AddButton("next-level", {});
        alert.AddButton("restart-level", {});
    }
};

TEST_F(AlertViewStarsTest, EarnedStarsShineAndPulseTheOthersStayDimAndStill) {
    struct Case {
        int earned;
        std::vector<float> alpha;
    };
    // Dim stars have an alpha of 0.25 and earned ones 1. Seven earned stars light all three and no
    // more.
    const Case cases[] = {
        {0, {0.25f, 0.25f, 0.25f}}, {2, {1, 1, 0.25f}}, {3, {1, 1, 1}}, {7, {1, 1, 1}}};
    for (const Case& c : cases) {
        ShowLevelComplete(c.earned);
        EXPECT_EQ(Stars().scale, (std::vector<float>{0, 0, 0})) << c.earned << ": start unseen";
        // Early enough that only the start of the row has begun to grow. Unearned stars grow in as
        // well, so the first one is above 0 even with none earned.
        Seconds(0.15);
        const StarRow growing = Stars();
        EXPECT_GT(growing.scale[0], 0.0f) << c.earned;
        EXPECT_EQ(growing.scale[2], 0.0f) << c.earned << ": the third waits 0.4 s";
        // 0.9 s since the row was shown, well past the 0.4 s that the third star waits.
        Seconds(0.75); // every star has grown
        const StarRow a = Stars();
        // Two readings half a second apart tell a pulse from a star at rest. A pulse whose period
        // fits evenly into 0.5 s would read the same twice, so a new period may need a new gap.
        Seconds(0.5);
        const StarRow b = Stars();
        EXPECT_EQ(a.alpha, c.alpha) << c.earned;
        for (std::size_t i = 0; i < 3; ++i) {
            const bool earned = int(i) < c.earned;
            if (earned) {
                EXPECT_NE(a.scale[i], b.scale[i]) << c.earned << " star " << i << " pulses";
                // The pulse stays within a tenth of full size; the small extra allows for float
                // rounding.
                EXPECT_NEAR(a.scale[i], 1.0f, 0.1f + 1e-5f);
            } else {
                EXPECT_EQ(a.scale[i], 1.0f) << c.earned << " star " << i;
                EXPECT_EQ(b.scale[i], 1.0f) << c.earned << " star " << i;
            }
        }
        alert.Hide();
        // Hiding drops the row, so the next round starts with a new one.
        EXPECT_FALSE(alert.starsContainer);
    }
}

TEST_F(AlertViewStarsTest, ASecondRowReplacesTheFirstMidAnimation) {
    ShowLevelComplete(3);
    Seconds(0.2);
    // Kept only to look at the old row right after it is replaced. It must not be used once time
    // has run on, because the object is gone by then.
    const SceneObject* first = &alert.starsContainer->Object();
    alert.ShowStars(1); // while the first row is still growing
    EXPECT_FALSE(first->ActiveSelf()) << "the old row is not drawn in this frame";
    Seconds(1.2); // the old row is gone; its sequences must not touch it
    // Counted by name among all children, since starsContainer shows the newest row only and would
    // not reveal an old one left behind.
    std::vector<const SceneObject*> containers;
    for (const auto& child : alert.Object().Children())
        if (child->Name() == "StarsContainer")
            containers.push_back(child.get());
    ASSERT_EQ(containers.size(), 1u);
    // One earned star, so these are the values of the second row; the first had all three lit.
    EXPECT_EQ(Stars().alpha, (std::vector<float>{1, 0.25f, 0.25f}));
    EXPECT_EQ(Stars().scale[2], 1.0f);
}

TEST_F(AlertViewTest, ATemporaryMessageHidesTheButtonsForOneAndAHalfSeconds) {
    OpenMenu({"resume", "new-game"});
    // True only if every button is active.
    auto buttonsShown = [&] {
        for (auto* b : alert.Buttons())
            if (!b->Object().ActiveSelf())
                return false;
        return true;
    };
    alert.ShowTemporaryMessage("no-internet");
    // A temporary message skips the lookup: the same id given to SetMessage comes out as "NO
    // INTERNET CONNECTION".
    EXPECT_EQ(alert.messageText->text, "no-internet") << "shown as given";
    EXPECT_TRUE(alert.messageText->Object().ActiveSelf());
    EXPECT_FALSE(buttonsShown());
    Seconds(1.0);
    // Now at 1.0 s, so the end moves from 1.5 to 2.5 s.
    alert.ShowTemporaryMessage("again"); // restarts the 1.5 seconds
    // At 2.4 s the buttons are still hidden, which they would not be if the first message's timer
    // were still running. At 2.6 s they are back.
    Seconds(1.4);
    EXPECT_FALSE(buttonsShown());
    Seconds(0.2);
    EXPECT_TRUE(buttonsShown());
    EXPECT_FALSE(alert.messageText->Object().ActiveSelf());
    // The buttons were only hidden for the message and not returned to the pool.
    EXPECT_EQ(alert.Buttons().size(), 2u);
}

TEST_F(AlertViewTest, ClosingEndsATemporaryMessageForGood) {
    OpenMenu({"resume"});
    alert.ShowTemporaryMessage("wait");
    // Closing has to cancel the timer as well. Left running, it would fire at 1.5 s, inside the
    // next menu, and hide that menu's message.
    alert.Hide();
    Seconds(1.0);
    OpenMenu({"yes"});
    alert.SetMessage("play-offline");
    // Now 2.0 s after the temporary message.
    Seconds(1.0); // past the first message's 1.5 seconds
    EXPECT_TRUE(alert.messageText->Object().ActiveSelf());
    EXPECT_EQ(alert.messageText->text, "PLAY OFFLINE?");
}

TEST_F(AlertViewTest, TheMessageLabelIsBuiltOnceInTheMessageBand) {
    OpenMenu({"resume"});
    alert.SetMessage("no-internet");
    // Kept to compare after the second message: the same label must be given the new text.
    Engine::Ui::Label* label = alert.messageText;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->Object().Name(), "MessageText");
    EXPECT_EQ(label->text, "NO INTERNET CONNECTION");
    alert.SetMessage("no");
    EXPECT_EQ(alert.messageText, label);
    int count = 0;
    // Each comparison adds 1 or 0, which gives the number of labels with that name.
    for (const auto& child : alert.Object().Children())
        count += child->Name() == "MessageText";
    EXPECT_EQ(count, 1);
    const Engine::RectF panel = alert.GetComponent<Engine::Ui::Rect>()->ScreenRect();
    const Engine::RectF band = label->GetRect()->ScreenRect();
    // The band starts at 55% of the panel's height from the bottom and is 30% high, so it ends at
    // 85%. One pixel of slack allows for rounding.
    EXPECT_NEAR(band.y, panel.y + 0.55f * panel.h, 1.0f);
    EXPECT_NEAR(band.h, 0.30f * panel.h, 1.0f);
}

} // namespace
