// PlayEffects: the effect templates and the objects the manager plays them at.
#include "scene/play/PlayEffects.h"

#include "Script/GameEffectsManager.h"
#include "engine/audio/SoundSource.h"
#include "engine/render/BuiltinSprites.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WidgetBuilder.h"
#include "scene/content/GameContent.h"
#include "scene/play/BoardArea.h"
#include "scene/play/ParticleLook.h"
#include "scene/play/PlayDrawOrder.h"

namespace Stackfall {

using Engine::Color;
using Engine::SceneObject;
using Engine::Ui::WidgetBuilder;

namespace {

// World units. Silenced by the manager at start; each celebration plays a copy.
Engine::ParticleEffect& Fireworks(SceneObject& parent, Engine::SpritePtr spark) {
    auto& object = parent.CreateChild("Fireworks");
    auto& effect = object.AddComponent<Engine::ParticleEffect>();
    ParticleLook{.sprite = std::move(spark),
                 .sortingOrder = PlayDrawOrder::Effects,
                 .duration = 1.2f,
                 .emissionRate = 40,
                 .burst = 90,
                 .lifetime = {0.8f, 1.6f},
                 .speed = {2.5f, 6.5f},
                 .size = {0.18f, 0.36f},
                 .colorA = Color{1.0f, 0.85f, 0.3f, 1},
                 .colorB = Color{1.0f, 0.35f, 0.75f, 1},
                 .endTint = Color{0.6f, 0.8f, 1.0f, 0},
                 .endSizeFactor = 0.4f,
                 .gravity = 4.0f,
                 .radius = 0.5f}
        .ApplyTo(effect);
    return effect;
}

Engine::ObjectTemplate WordTemplate() {
    return {"Word", [](SceneObject& word) {
                auto& renderer = word.AddComponent<Engine::SpriteRenderer>();
                renderer.sortingOrder = PlayDrawOrder::Effects + 1;
            }};
}

// World units, around the origin where the manager places it.
Engine::ObjectTemplate GameOverBurstTemplate(Engine::SpritePtr sprite) {
    return {"GameOverParticles", [sprite](SceneObject& burst) {
                ParticleLook{.sprite = sprite,
                             .sortingOrder = PlayDrawOrder::Effects,
                             .duration = 1.0f,
                             .burst = 160,
                             .lifetime = {1.0f, 2.2f},
                             .speed = {2.0f, 7.0f},
                             .size = {0.15f, 0.4f},
                             .colorA = Color{1.0f, 0.2f, 0.15f, 1},
                             .colorB = Color{1.0f, 0.6f, 0.2f, 1},
                             .endTint = Color{0.3f, 0.0f, 0.0f, 0},
                             .gravity = 3.0f,
                             .radius = 1.0f}
                    .ApplyTo(burst.AddComponent<Engine::ParticleEffect>());
            }};
}

// Over the whole play canvas; it lets the pointer through to what lies under it.
SceneObject& RedPanel(SceneObject& playCanvas) {
    WidgetBuilder panel(playCanvas, "RedPanel");
    auto& image = panel.Fill().AddImage(Engine::BuiltinSprites::White());
    image.color = Color{0.85f, 0.05f, 0.08f, 0.38f};
    image.raycastTarget = false;
    panel.Object().drawsStill = true;
    return panel.Object();
}

} // namespace

PlayEffects PlayEffects::Build(Engine::Scene& scene, const Content::GameContent& content,
                               SceneObject& playCanvas) {
    auto& object = scene.CreateObject("GameEffects");
    // Added first, so that the manager finds it rather than adding its own.
    object.AddComponent<Engine::SoundSource>();
    auto& manager = object.AddComponent<GameEffectsManager>();
    manager.levelUpSound = content.levelUpSound;
    manager.levelUpWords = content.words;
    manager.wordPrefab = WordTemplate();
    manager.gameOverParticlesPrefab = GameOverBurstTemplate(content.spark);
    manager.redPanel = &RedPanel(playCanvas);

    // Fireworks burst where the words rise, at the upper middle of the board; the words start
    // half a unit lower and the manager lifts them by as much.
    auto& celebrations = scene.CreateObject("Celebrations");
    manager.fireworks = &Fireworks(celebrations, content.spark);
    auto& spawn = celebrations.CreateChild("WordSpawnPoint");
    spawn.localPosition = {0, -0.5f, 0};
    manager.wordSpawnParent = &spawn;
    // A word grows no wider than the board's cells (a unit is 100 reference pixels), so that it
    // stays clear of the side panel beside the board.
    manager.wordMaxWidth = BoardArea::BoardWidth / 100;
    return {&manager, &celebrations};
}

} // namespace Stackfall
