/*
 * Drives one frame in a fixed order: events and clock first, then the component hooks with pointer
 * routing among them, then Paint, which fills the draw list that Frame hands to the backend.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Gui.h"
#include "engine/ui/Canvas.h"

namespace Engine {

Scene::Scene(Backend& backend) : SceneTree(backend) {}

// Components go while the painter and the pointer router they may reach are still here.
Scene::~Scene() {
    TearDown();
}

void Scene::Paint() {
    Ui::Canvas::UpdateAll(*this);
    // This clears the draw list, so it has to come before the GUI pass, which adds to the same
    // list.
    _painter.Paint(*this, _drawList);
    Gui::BeginPass(_drawList, GetBackend().ScreenSize(), _painter.TextScratch());
    RunUpdates(&Component::OnGui, "OnGui");
    Gui::EndPass();
}

void Scene::Frame() {
    if (!EnterFrame())
        return;

    Input::BeginFrame();
    _events.clear();
    GetBackend().PumpEvents(_events);
    for (const auto e : _events)
        SendAppEvent(e);

    Time::AdvanceTo(GetBackend().ClockSeconds());

    RunStarts();
    _pointer.Process(*this, _painter);
    RunUpdates(&Component::Update, "Update");

    RunDueWork();

    RunUpdates(&Component::LateUpdate, "LateUpdate");

    Paint();
    GetBackend().Present(_drawList);

    LeaveFrame();
    GetBackend().WaitForNextFrame(Time::TargetFrameRate());
}

} // namespace Engine
