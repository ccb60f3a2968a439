// A scene with one root canvas on a 1080 x 1920 screen (one reference pixel per window pixel)
// and helpers to add rectangles, images and buttons under it.
#pragma once

#include "../testing/FakeBackend.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

#include <gtest/gtest.h>

namespace EngineTest {

class UiFixture : public ::testing::Test {
protected:
    FakeBackend backend;
    Engine::Scene scene{backend};
    Engine::Ui::Canvas& canvas = scene.CreateObject("Canvas").AddComponent<Engine::Ui::Canvas>();

    Engine::Ui::Rect& AddRect(const char* name, Engine::SceneObject* parent = nullptr,
                              Engine::Vector2 size = {100, 100}) {
        auto& o = scene.CreateObject(name, parent ? parent : &canvas.Object());
        auto& r = o.AddComponent<Engine::Ui::Rect>();
        r.sizeDelta = size;
        return r;
    }
    Engine::Ui::Image& AddImage(const char* name, Engine::SceneObject* parent = nullptr,
                                Engine::Vector2 size = {100, 100}) {
        auto& r = AddRect(name, parent, size);
        return r.Object().AddComponent<Engine::Ui::Image>();
    }
};

} // namespace EngineTest
