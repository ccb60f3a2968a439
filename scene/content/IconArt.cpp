// Painting of the button icons.
#include "scene/content/IconArt.h"

#include "scene/content/HudArt.h"
#include "scene/content/Painter.h"
#include "scene/content/Sdf.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Stackfall::Content {

using Engine::Color;
using Engine::Vector2;

namespace {

// Draws the white button icons from signed distances, negative inside. The icon methods build
// their parts from Triangle corners and Sdf shapes, join several parts by taking the smallest
// distance, and pass the result to WhiteIcon, which paints it and has HudArt make the sprite.
constexpr float S = float(IconArt::Size);
constexpr float Pi = std::numbers::pi_v<float>;

template <class Distance> Engine::SpritePtr WhiteIcon(const std::string& name, Distance distance) {
    Painter painter(IconArt::Size, IconArt::Size);
    painter.FillShape({0, 0, S, S}, distance, [](Vector2, float) { return Color::White(); });
    return HudArt::MakeSprite(painter.ToTexture(name));
}

// A triangle pointing left from the centre, turned by `angle` (clockwise on screen).
std::array<Vector2, 3> Triangle(float angle, float length, float halfWidth, Vector2 centre) {
    // With y growing downwards a positive angle turns clockwise. At -Pi / 2 the tip (-length / 2,
    // 0) moves to (0, length / 2) and points down.
    const std::array<Vector2, 3> left = {Vector2{-length / 2, 0}, Vector2{length / 2, -halfWidth},
                                         Vector2{length / 2, halfWidth}};
    std::array<Vector2, 3> out;
    const float c = std::cos(angle), s = std::sin(angle);
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = centre + Vector2{left[i].x * c - left[i].y * s, left[i].x * s + left[i].y * c};
    return out;
}

} // namespace

Engine::SpritePtr IconArt::ArrowIcon(Arrow direction, const std::string& name) {
    const float angle = direction == Arrow::Left ? 0.0f : direction == Arrow::Right ? Pi : -Pi / 2;
    // A triangle looks centred when its middle sits a little towards its tip.
    const Vector2 nudge = direction == Arrow::Left    ? Vector2{-3, 0}
                          : direction == Arrow::Right ? Vector2{3, 0}
                                                      : Vector2{0, 3};
    const auto tri = Triangle(angle, 44, 31, Vector2{S / 2, S / 2} + nudge);
    return WhiteIcon(name, [&](Vector2 p) { return Sdf::Polygon(p, tri) - 7.0f; });
}

Engine::SpritePtr IconArt::DropIcon() {
    // The upper tip reaches y 62 (46 + 11 + 5 of rounding) and the lower arrow's flat side starts
    // at 54 (70 - 11 - 5), so the two run together.
    const auto upper = Triangle(-Pi / 2, 22, 26, {S / 2, 46});
    const auto lower = Triangle(-Pi / 2, 22, 26, {S / 2, 70});
    return WhiteIcon("iconDrop", [&](Vector2 p) {
        return std::min({Sdf::Polygon(p, upper) - 5.0f, Sdf::Polygon(p, lower) - 5.0f,
                         Sdf::RoundedBox(p, {S / 2, 92}, {30, 5}, 4)});
    });
}

Engine::SpritePtr IconArt::RotateIcon() {
    const Vector2 centre{S / 2 + 3, S / 2 + 3};
    const float radius = 27, half = 7;
    // The ring runs clockwise from the top (-90 degrees) round to 180 degrees (left); the head
    // sits at the end, pointing along the turn (upwards on the left side).
    const float start = -Pi / 2 + 0.35f, end = Pi;
    const Vector2 endPoint = centre + Vector2{std::cos(end), std::sin(end)} * radius;
    // The head's base lies 1 pixel below the end of the ring (-10 + 11), so it covers the cut
    // there.
    const auto head = Triangle(Pi / 2, 22, 20, endPoint + Vector2{0, -10});
    return WhiteIcon("iconRotate", [&](Vector2 p) {
        const Vector2 q = p - centre;
        float angle = std::atan2(q.y, q.x);
        // atan2 gives -180 to 180 degrees. Adding a turn below `start`, about -70, makes the arc
        // one unbroken range up to 180: a pixel at the upper left, at -135, becomes 225 and falls
        // in the gap.
        if (angle < start)
            angle += 2 * Pi;
        const float ring = std::fabs(q.Length() - radius) - half;
        const float arc = angle <= end ? ring : 1e3f;
        const Vector2 startPoint = centre + Vector2{std::cos(start), std::sin(start)} * radius;
        // Rounds off the start of the arc, which the angle test alone would cut straight.
        const float cap = Sdf::Circle(p, startPoint, half);
        return std::min({arc, cap, Sdf::Polygon(p, head) - 3.0f});
    });
}

Engine::SpritePtr IconArt::PauseIcon() {
    // The bars' centres, x 49 and 79, lie equally far from the middle at 64.
    return WhiteIcon("iconPause", [](Vector2 p) {
        return std::min(Sdf::RoundedBox(p, {S / 2 - 15, S / 2}, {9, 30}, 5),
                        Sdf::RoundedBox(p, {S / 2 + 15, S / 2}, {9, 30}, 5));
    });
}

} // namespace Stackfall::Content
