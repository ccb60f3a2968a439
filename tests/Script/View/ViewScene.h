// A small scene for view tests: a fake backend on a 60 fps clock, a root canvas that maps its
// 1080 x 1920 reference pixels one to one onto the 1080 x 1920 screen, and the sprites and
// templates that the board view and the preview are configured with.
#pragma once

#include "../../engine/testing/FakeBackend.h"

#include "Script/DustParticle.h"
#include "Script/Shared/GameObjectPool.h"
#include "Script/View/BlockView.h"
#include "engine/core/ObjectTemplate.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

#include <memory>
#include <string>
#include <vector>

namespace Stackfall::Testing {

struct ViewScene {
    EngineTest::FakeBackend backend;
    Engine::Scene scene{backend};
    Engine::SceneObject& canvas = MakeCanvas();

    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Frame();
    }

    // A child of the canvas with a rectangle of the given size and pivot, anchored at the
    // canvas's centre.
    Engine::SceneObject& AddRectObject(std::string name, Engine::Vector2 size,
                                       Engine::Vector2 pivot = {0.5f, 0.5f}) {
        Engine::SceneObject& object = scene.CreateObject(std::move(name), &canvas);
        auto& rect = object.AddComponent<Engine::Ui::Rect>();
        rect.sizeDelta = size;
        rect.pivot = pivot;
        return object;
    }

    static Engine::SpritePtr MakeSprite(std::string name, int pixels = 100,
                                        float pixelsPerUnit = 100.0f,
                                        Engine::Vector2 pivot = {0.5f, 0.5f}) {
        auto sprite = std::make_shared<Engine::Sprite>(
            std::make_shared<Engine::Texture>(pixels, pixels), pixelsPerUnit,
            Engine::SpriteBorder{}, std::move(name));
        sprite->pivot = pivot;
        return sprite;
    }

    static std::vector<Engine::SpritePtr> SevenSprites(Engine::Vector2 pivot = {0.5f, 0.5f}) {
        std::vector<Engine::SpritePtr> sprites;
        for (const char* name : {"I", "O", "T", "S", "Z", "J", "L"})
            sprites.push_back(MakeSprite(name, 100, 100.0f, pivot));
        return sprites;
    }

    // The pool's items in use, as a list (null pool: none).
    template <typename T> static std::vector<T*> InUse(const Shared::GameObjectPool<T>* pool) {
        std::vector<T*> out;
        if (pool)
            for (T* item : pool->ActiveItems())
                out.push_back(item);
        return out;
    }

    static Engine::ObjectTemplate BlockTemplate() {
        return {"Block", [](Engine::SceneObject& o) {
                    o.AddComponent<Engine::SpriteRenderer>();
                    o.AddComponent<View::BlockView>();
                }};
    }

    static Engine::ObjectTemplate DustTemplate() {
        return {"Dust", [](Engine::SceneObject& o) {
                    auto& effect = o.AddComponent<Engine::ParticleEffect>();
                    effect.startLifetime = Engine::FloatRange{0.5f};
                    o.AddComponent<View::DustParticle>();
                }};
    }

private:
    Engine::SceneObject& MakeCanvas() {
        Engine::SceneObject& object = scene.CreateObject("Canvas");
        object.AddComponent<Engine::Ui::Canvas>();
        return object;
    }
};

} // namespace Stackfall::Testing
