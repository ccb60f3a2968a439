// Game effects: the celebration (fireworks clone, sound, floating word and its animation), the
// game-over effect, the red panel, and the clones going when they are over (the celebration's
// put away and shown again by the next, the burst removing itself).
#include "Script/GameEffectsManager.h"
#include "engine/audio/SoundSource.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/FakeBackend.h"
#include "support/FlowParts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Engine::Log;
using Engine::ParticleEffect;
using Engine::SceneObject;
using Engine::SpriteRenderer;
using Engine::Vector3;
using namespace Stackfall::Testing;

namespace {

// Each test gets its own scene with one manager wired to a fireworks template, a red panel, a
// spawn point for words and a burst prefab. Tests call the manager directly, step frames, then
// look for the objects it made through Roots and Words.
class GameEffectsManagerTest : public ::testing::Test {
protected:
    // The captured log and the device counters are static, so they are cleared first; otherwise a
    // message or vibration from an earlier test would count in this one. The manager's references
    // are set after AddComponent but still inside the Build callback, because the manager must not
    // wake until they are in place.
    GameEffectsManagerTest() {
        Log::ClearCaptured();
        Engine::Device::Reset();
        scene.Build([&] {
            auto& fireworksObject = scene.CreateObject("Fireworks");
            // Away from the origin, so that a clone left at the default position fails the
            // position check.
            fireworksObject.localPosition = {2, 3, 0};
            fireworks = &fireworksObject.AddComponent<ParticleEffect>();
            fireworks->duration = 1.0f;
            // A range, so the clone's time has to be worked out from the upper end (2), not the
            // lower.
            fireworks->startLifetime = {0.5f, 2.0f};
            fireworks->Emit(5); // the template must show nothing once the manager wakes

            redPanel = &scene.CreateObject("RedPanel");
            spawnPoint = &scene.CreateObject("SpawnPoint");
            spawnPoint->localPosition = {1, 4, 0};

            auto& object = scene.CreateObject("Effects");
            effects = &object.AddComponent<GameEffectsManager>();
            effects->fireworks = fireworks;
            effects->levelUpSound = MakeClip("levelUp");
            effects->levelUpWords = {MakeSprite("great"), MakeSprite("superb")};
            // A prefab here is a name and a function that fills the new object; the word needs
            // only a renderer, since the manager picks the sprite.
            effects->wordPrefab = {"Word",
                                   [](SceneObject& o) { o.AddComponent<SpriteRenderer>(); }};
            effects->wordSpawnParent = spawnPoint;
            effects->redPanel = redPanel;
            effects->gameOverParticlesPrefab = {"Burst", [](SceneObject& o) {
                                                    auto& burst = o.AddComponent<ParticleEffect>();
                                                    burst.duration = 0.5f;
                                                    burst.startLifetime = 0.5f;
                                                }};
        });
    }

    // Root objects made by the manager, by name.
    std::vector<SceneObject*> Roots(const std::string& name) const {
        // Matches on part of the name, so a clone whose name has something added is still found.
        // The template's own name matches too, hence the check that leaves it out.
        std::vector<SceneObject*> found;
        for (auto* root : scene.RootObjects())
            if (root->Name().find(name) != std::string::npos && root != &fireworks->Object())
                found.push_back(root);
        return found;
    }
    // The true argument includes inactive objects, so words that were put away are counted as
    // well; a test that wants the visible one must check ActiveSelf.
    std::vector<SpriteRenderer*> Words() const {
        std::vector<SpriteRenderer*> words;
        spawnPoint->GetComponentsInChildren(words, true);
        return words;
    }
    // The tests count 60 frames to the second, so Frames(30) is half a second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Frame();
    }

    // Members are built in this order and destroyed in reverse. The scene keeps to the backend it
    // is given, so the backend has to stand above it and outlive it.
    InstalledRecordingAudio sound;
    EngineTest::FakeBackend backend;
    Engine::Scene scene{backend};
    // These four point into objects the scene owns. They are filled in by the constructor and are
    // not to be deleted here.
    ParticleEffect* fireworks = nullptr;
    SceneObject* redPanel = nullptr;
    SceneObject* spawnPoint = nullptr;
    GameEffectsManager* effects = nullptr;
};

TEST_F(GameEffectsManagerTest, WakingSilencesTheTemplateHidesThePanelAndAddsASource) {
    // The constructor emitted 5 particles, so a count of zero shows that waking clears live
    // particles as well as stopping the emitter.
    EXPECT_FALSE(fireworks->IsPlaying());
    EXPECT_EQ(fireworks->ParticleCount(), 0u);
    EXPECT_FALSE(redPanel->ActiveSelf());
    EXPECT_NE(effects->GetComponent<Engine::SoundSource>(), nullptr);
}

TEST_F(GameEffectsManagerTest, ACelebrationPlaysFireworksSoundAndOneWord) {
    effects->PassLevel();

    const auto clones = Roots("Fireworks");
    ASSERT_EQ(clones.size(), 1u);
    EXPECT_EQ(clones[0]->WorldPosition(), fireworks->Object().WorldPosition());
    EXPECT_TRUE(clones[0]->GetComponent<ParticleEffect>()->IsPlaying());
    EXPECT_FALSE(fireworks->IsPlaying()) << "the template itself stays silent";
    EXPECT_EQ(sound.audio.OneShotCount("levelUp"), 1);

    const auto words = Words();
    ASSERT_EQ(words.size(), 1u);
    const auto& picked = words[0]->sprite;
    ASSERT_NE(picked, nullptr);
    // Either word will do, as the test does not control which one is picked.
    EXPECT_TRUE(picked == effects->levelUpWords[0] || picked == effects->levelUpWords[1]);
    // The spawn point is at (1, 4, 0) and the word starts half a unit above it.
    EXPECT_EQ(words[0]->Object().WorldPosition(), (Vector3{1, 4.5f, 0}));

    // The clone lasts the template's duration plus its longest particle life: 1 + 2 seconds.
    Frames(60 * 3 - 10);
    // 170 frames are about 2.83 seconds, just short of the 3 the clone lasts.
    EXPECT_TRUE(clones[0]->ActiveSelf());
    // This brings the total to 190 frames, about 3.17 seconds. The margin of ten frames on each
    // side keeps rounding of the frame time out of the result.
    Frames(20);
    EXPECT_FALSE(clones[0]->ActiveSelf()) << "the clone is put away";

    // The next celebration plays it again, where the template is now.
    fireworks->Object().localPosition = {5, 6, 0};
    effects->PassLevel();
    // Still one root, and the old pointer is the one playing: the clone was used again, not joined
    // by a second.
    ASSERT_EQ(Roots("Fireworks").size(), 1u);
    EXPECT_TRUE(clones[0]->ActiveSelf());
    EXPECT_TRUE(clones[0]->GetComponent<ParticleEffect>()->IsPlaying());
    EXPECT_EQ(clones[0]->WorldPosition(), (Vector3{5, 6, 0}));
}

TEST_F(GameEffectsManagerTest, TheWordPopsHoldsThenRisesFadesAndGoes) {
    effects->PassWordOnly();
    ASSERT_EQ(Words().size(), 1u);
    SceneObject& word = Words()[0]->Object();
    SpriteRenderer& renderer = *Words()[0];
    // The plain references above would dangle if the word were destroyed, so this one is asked
    // first before they are used.
    const Engine::Ref<SceneObject> alive(&word);
    EXPECT_EQ(word.localScale, Vector3{}) << "the first frame shows nothing";
    const float startY = word.WorldPosition().y;

    std::vector<float> scales; // one per frame while the word shows
    // The limit of 200 frames, over 3 seconds, ends the loop even if the word never goes; the
    // animation should need about 90.
    while (alive && word.ActiveSelf() && scales.size() < 200) {
        scene.Frame();
        // The frame just run may have put the word away, and the scale it has then is no part of
        // the animation.
        if (!alive || !word.ActiveSelf())
            break;
        scales.push_back(word.localScale.x);
        // Frame 85 is about 1.42 seconds in. The rise starts near 0.8 and ends near 1.5, so the
        // word should be mostly faded and close to its full height.
        if (scales.size() == 85) { // late in the rise
            EXPECT_LT(renderer.color.a, 0.3f);
            EXPECT_GT(word.WorldPosition().y - startY, 0.8f);
        }
    }
    // Pop: growing up to the frame before the drop to exactly 1.
    const auto drop =
        std::adjacent_find(scales.begin(), scales.end(), [](float a, float b) { return b < a; });
    ASSERT_NE(drop, scales.end());
    // The end of the range is exclusive, so drop + 1 takes in the peak itself.
    EXPECT_TRUE(std::is_sorted(scales.begin(), drop + 1));
    EXPECT_GT(*drop, 1.1f);
    EXPECT_LT(*drop, 1.2f);
    EXPECT_NEAR((drop - scales.begin()) / 60.0, 0.3, 0.05);
    // Hold at 1 for half a second, then grow to 1.5.
    const auto held = std::find_if(drop + 1, scales.end(), [](float v) { return v != 1.0f; });
    EXPECT_NEAR((held - (drop + 1)) / 60.0, 0.5, 0.05);
    EXPECT_TRUE(std::is_sorted(held, scales.end()));
    EXPECT_GT(scales.back(), 1.4f);
    EXPECT_LE(scales.back(), 1.5f);
    // 0.3 seconds of pop, 0.5 of hold and about 0.7 of rise.
    EXPECT_NEAR(scales.size() / 60.0, 1.5, 0.1);
    ASSERT_TRUE(alive);
    EXPECT_FALSE(word.ActiveSelf()) << "the word is put away";

    // The next celebration shows the same word again, as a new one: opaque, from nothing.
    effects->PassWordOnly();
    EXPECT_EQ(Words().size(), 1u);
    EXPECT_TRUE(word.ActiveSelf());
    EXPECT_EQ(renderer.color.a, 1.0f);
    EXPECT_EQ(word.localScale, Vector3{});
    // The word ended higher than it began, so reusing it must also put its position back.
    EXPECT_EQ(word.WorldPosition().y, startY);
}

// Given a width, a word grows no wider: a long one stops there, a short one grows in full.
TEST_F(GameEffectsManagerTest, AWordGrowsNoWiderThanItsRoom) {
    struct Case {
        int pixels; // at 100 pixels a unit
        float widest;
    };
    // 700 pixels are 7 units, so that word stops at a scale of about 0.86 and never reaches 1. 500
    // pixels are 5 units, which would grow to 7.5 and stop at 6. 300 pixels are 3 units and reach
    // the full 1.5 times, 4.5.
    const Case cases[] = {{700, 6.0f}, {500, 6.0f}, {300, 1.5f * 3}};
    effects->wordMaxWidth = 6;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.pixels);
        auto texture = std::make_shared<Engine::Texture>(k.pixels, 100, "word");
        effects->levelUpWords = {std::make_shared<Engine::Sprite>(texture, 100.0f)};
        effects->PassWordOnly();
        const auto words = Words();
        // Words put away in earlier cases may still be under the spawn point, so the active one is
        // looked for.
        const auto shown = std::find_if(words.begin(), words.end(), [](SpriteRenderer* word) {
            return word->Object().ActiveSelf();
        });
        ASSERT_NE(shown, words.end());
        SpriteRenderer& renderer = **shown;
        const Engine::Ref<SceneObject> alive(&renderer.Object());
        float widest = 0;
        // Running until the word is put away also leaves no active word behind to confuse the next
        // case.
        for (int frame = 0; frame < 200 && alive && renderer.Object().ActiveSelf(); ++frame) {
            widest = std::max(widest, renderer.sprite->Size().x * renderer.Object().localScale.x);
            scene.Frame();
        }
        EXPECT_NEAR(widest, k.widest, 0.1f);
    }
}

TEST_F(GameEffectsManagerTest, TwoQuickCelebrationsAnimateTwoWords) {
    effects->PassWordOnly();
    // Half a second in, the first word is still holding, so it cannot be reused and a second one
    // is needed.
    Frames(30);
    effects->PassWordOnly();
    EXPECT_EQ(Words().size(), 2u);
}

TEST_F(GameEffectsManagerTest, WithoutWordsOrSpawnPointTheRestStillPlays) {
    effects->levelUpWords.clear();
    effects->PassLevel();
    EXPECT_TRUE(Words().empty());
    EXPECT_EQ(Roots("Fireworks").size(), 1u);
    EXPECT_EQ(sound.audio.OneShotCount("levelUp"), 1);

    effects->levelUpWords = {MakeSprite("great")};
    effects->wordSpawnParent = nullptr;
    effects->PassWordOnly();
    // With no parent the word becomes a root object, half a unit above the origin.
    const auto words = Roots("Word");
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0]->WorldPosition(), (Vector3{0, 0.5f, 0}));
}

TEST_F(GameEffectsManagerTest, GameOverShowsThePanelAndABurstThatRemovesItself) {
    effects->ShowGameOver();
    EXPECT_TRUE(redPanel->ActiveSelf());
    const auto bursts = Roots("Burst");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0]->WorldPosition(), Vector3{});
    EXPECT_TRUE(bursts[0]->ActiveSelf());
    EXPECT_TRUE(bursts[0]->GetComponent<ParticleEffect>()->IsPlaying());
    EXPECT_TRUE(Log::Contains(Engine::LogLevel::Info, "🎮 Game Over Effect Played!"));
    EXPECT_FALSE(Log::Contains(Engine::LogLevel::Warning, "gameOverParticles"));

    // The burst lives 1 second, or 60 frames, and ten more give it room. Unlike the fireworks
    // clone it is destroyed, so the pointers in bursts must not be used after this.
    Frames(70); // 0.5 + 0.5 seconds
    EXPECT_TRUE(Roots("Burst").empty());
    effects->HideRedPanel();
    EXPECT_FALSE(redPanel->ActiveSelf());
}

TEST_F(GameEffectsManagerTest, GameOverWithoutBurstTemplateWarns) {
    // An empty prefab costs only the burst and logs a warning; the panel and the closing message
    // still come.
    effects->gameOverParticlesPrefab = {};
    effects->ShowGameOver();
    EXPECT_TRUE(redPanel->ActiveSelf());
    EXPECT_TRUE(
        Log::Contains(Engine::LogLevel::Warning, "No hay prefab de gameOverParticles asignado."));
    EXPECT_TRUE(Log::Contains(Engine::LogLevel::Info, "🎮 Game Over Effect Played!"));
}

TEST_F(GameEffectsManagerTest, EveryReferenceIsOptional) {
    GameEffectsManager* bare = nullptr;
    // None of the references is set on this manager, so each call below has to get by with nulls
    // and empty lists.
    scene.Build([&] { bare = &scene.CreateObject("Bare").AddComponent<GameEffectsManager>(); });
    bare->PassLevel();
    bare->ShowGameOver();
    bare->HideRedPanel();
    bare->LineRemoved();
    bare->VibratePhone();
    EXPECT_EQ(Engine::Device::VibrationCount(), 2);
    // No sound of any kind was recorded, not merely no level-up clip.
    EXPECT_EQ(sound.audio.Events().size(), 0u);
}

} // namespace
