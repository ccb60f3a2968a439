/*
 * Holds one process-wide snapshot of keys, touches and the pointer, which the feeding calls write
 * and the polling calls read. Key state is kept per device and combined, and SetKey derives the
 * combined edges from the per-device held flags. Edges and pointer movement build up until
 * BeginFrame clears them, while held keys, live touches and the pointer position carry over. An
 * ended touch stays listed until the next BeginFrame, so readers can still see its last phase.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace Engine {
namespace {

constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);
constexpr std::size_t DeviceCount = 2;

struct InputState {
    std::array<bool, KeyCount> held{};
    std::array<bool, KeyCount> down{};
    std::array<bool, KeyCount> up{};
    std::array<std::array<bool, KeyCount>, DeviceCount> heldBy{};
    std::array<std::array<bool, KeyCount>, DeviceCount> downBy{};
    std::array<std::array<bool, KeyCount>, DeviceCount> upBy{};
    std::vector<Touch> touches;
    std::optional<Vector2> pointer;
    bool pointerMoved = false;
};

std::size_t DeviceIndex(KeyDevice device) {
    return static_cast<std::size_t>(device) < DeviceCount ? static_cast<std::size_t>(device) : 0;
}

InputState& State() {
    static InputState state;
    return state;
}

// Key::Count and values above it share slot 0 with Key::None, which keeps the array access in
// range.
std::size_t Index(Key key) {
    const auto i = static_cast<std::size_t>(key);
    return i < KeyCount ? i : 0;
}

// The result points into the touches vector, so it is good only until a touch is added or erased.
Touch* FindTouch(int fingerId) {
    for (auto& t : State().touches)
        if (t.fingerId == fingerId)
            return &t;
    return nullptr;
}

} // namespace

bool Input::KeyDown(Key key) {
    return key != Key::None && State().down[Index(key)];
}
bool Input::KeyUp(Key key) {
    return key != Key::None && State().up[Index(key)];
}
bool Input::KeyHeld(Key key) {
    return key != Key::None && State().held[Index(key)];
}
bool Input::KeyDown(Key key, KeyDevice device) {
    return key != Key::None && State().downBy[DeviceIndex(device)][Index(key)];
}
bool Input::KeyUp(Key key, KeyDevice device) {
    return key != Key::None && State().upBy[DeviceIndex(device)][Index(key)];
}
int Input::TouchCount() {
    return static_cast<int>(State().touches.size());
}
const std::vector<Touch>& Input::Touches() {
    return State().touches;
}
Touch Input::GetTouch(int index) {
    const auto& t = State().touches;
    if (index < 0 || static_cast<std::size_t>(index) >= t.size())
        return Touch{};
    return t[static_cast<std::size_t>(index)];
}

std::optional<Vector2> Input::PointerPosition() {
    return State().pointer;
}
bool Input::PointerMoved() {
    return State().pointerMoved;
}

void Input::SetPointerPosition(std::optional<Vector2> position) {
    auto& s = State();
    if (position && s.pointer && position->x == s.pointer->x && position->y == s.pointer->y)
        return;
    // Movement sticks for the frame once seen. Losing the pointer clears the position without
    // counting as movement.
    s.pointerMoved = s.pointerMoved || position.has_value();
    s.pointer = position;
}

void Input::BeginFrame() {
    auto& s = State();
    s.pointerMoved = false;
    s.down.fill(false);
    s.up.fill(false);
    for (auto& keys : s.downBy)
        keys.fill(false);
    for (auto& keys : s.upBy)
        keys.fill(false);
    auto& t = s.touches;
    // Erase before the loop below, which makes the remaining touches Stationary; an ended touch
    // would otherwise lose its phase and stay listed.
    t.erase(std::remove_if(t.begin(), t.end(),
                           [](const Touch& x) {
                               return x.phase == TouchPhase::Ended ||
                                      x.phase == TouchPhase::Canceled;
                           }),
            t.end());
    for (auto& x : t) {
        x.phase = TouchPhase::Stationary;
        x.deltaPosition = {};
        x.began = false;
    }
}

void Input::SetKey(Key key, bool down, KeyDevice device) {
    if (key == Key::None || key == Key::Count)
        return;
    auto& s = State();
    const auto i = Index(key);
    const auto d = DeviceIndex(device);
    // Only a change of this device's flag is an edge, so repeated presses of a held key add
    // nothing.
    if (down && !s.heldBy[d][i])
        s.downBy[d][i] = true;
    if (!down && s.heldBy[d][i])
        s.upBy[d][i] = true;
    s.heldBy[d][i] = down;
    const bool held =
        std::any_of(s.heldBy.begin(), s.heldBy.end(), [i](const auto& keys) { return keys[i]; });
    // Compared with the old combined flag, so held[i] must be stored last. With Space held on the
    // keyboard, a gamepad press sets downBy for the gamepad but no combined down, and the combined
    // up waits until both have let go.
    if (held && !s.held[i])
        s.down[i] = true;
    if (!held && s.held[i])
        s.up[i] = true;
    s.held[i] = held;
}

void Input::TouchBegin(int fingerId, Vector2 position) {
    // A finger id that is still listed, such as a tap that ended earlier this frame, restarts in
    // place, so ids stay unique.
    if (auto* t = FindTouch(fingerId)) {
        t->phase = TouchPhase::Began;
        t->position = position;
        t->deltaPosition = {};
        t->began = true;
        return;
    }
    State().touches.push_back(Touch{fingerId, TouchPhase::Began, position, {}, true});
}

void Input::TouchMove(int fingerId, Vector2 position) {
    if (auto* t = FindTouch(fingerId)) {
        // Taken before position is overwritten, and summed over the frame: x going 10, 14, 20
        // gives 4 + 6 = 10.
        t->deltaPosition += position - t->position;
        t->position = position;
        if (t->phase != TouchPhase::Began)
            t->phase = TouchPhase::Moved;
    }
}

void Input::TouchEnd(int fingerId, Vector2 position, bool canceled) {
    if (auto* t = FindTouch(fingerId)) {
        t->deltaPosition += position - t->position;
        t->position = position;
        t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    }
}

// The held flags stay set, so KeyHeld still reports the key and its later release still makes an
// up.
void Input::ConsumeKey(Key key) {
    auto& s = State();
    s.down[Index(key)] = false;
    s.up[Index(key)] = false;
    for (std::size_t d = 0; d < DeviceCount; ++d) {
        s.downBy[d][Index(key)] = false;
        s.upBy[d][Index(key)] = false;
    }
}

void Input::Reset() {
    State() = InputState{};
}

} // namespace Engine
