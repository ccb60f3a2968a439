// Painting of hearts, stars, panels, button faces and particles.
#include "scene/content/HudArt.h"

#include "scene/content/Painter.h"
#include "scene/content/Sdf.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Stackfall::Content {

using Engine::Color;
using Engine::RectF;
using Engine::Vector2;

namespace {

// Paints the small pictures of the play screen in code and hands them back as sprites. The hearts
// and stars pass a signed distance, negative inside, to OutlinedShape, which turns it into an
// outline and a fill; the panels, button discs and particles draw on a Painter of their own.
// Either way the texture leaves through MakeSprite, which fixes the scale. Nothing is cached here,
// so a second call paints the picture again.
constexpr float Icon = float(HudArt::IconSize);
constexpr float Outline = 5.0f;
const Color DimFill{0.08f, 0.08f, 0.13f, 0.5f};
const Color LightOutline{0.88f, 0.88f, 0.93f, 0.95f};

// Where the line from `from` touches the circle, on the side given by `side` (+1 or -1).
Vector2 TangentPoint(Vector2 from, Vector2 centre, float radius, float side) {
    const Vector2 toFrom = from - centre;
    const float distance = toFrom.Length();
    const float base = std::atan2(toFrom.y, toFrom.x);
    // The radius meets the tangent at a right angle, so its angle from the line to `from` has the
    // cosine radius / distance; `from` must not lie inside the circle, or acos gives NaN. For the
    // left lobe, 30 / 70.6 gives about 65 degrees, and with the base of 69 the point lands near
    // (18, 70), on the outer side.
    const float angle = base + side * std::acos(radius / distance);
    return centre + Vector2{std::cos(angle), std::sin(angle)} * radius;
}

// The heart: two lobes and the polygon that joins their outer tangents to the tip.
class HeartShape {
public:
    // The body's top corner, at y 40, lies inside both lobes, which cross on the middle line at
    // about y 31 and 65. The polygon thus closes the gap below them without filling the cleft
    // above.
    HeartShape()
        : _body{TangentPoint(Tip, Left, Radius, 1.0f), Vector2{Icon / 2, 40},
                TangentPoint(Tip, Right, Radius, -1.0f), Tip} {}
    float operator()(Vector2 p) const {
        return std::min(
            {Sdf::Circle(p, Left, Radius), Sdf::Circle(p, Right, Radius), Sdf::Polygon(p, _body)});
    }

private:
    static constexpr float Radius = 30.0f;
    static constexpr Vector2 Left{Icon / 2 - 25, 48}, Right{Icon / 2 + 25, 48}, Tip{Icon / 2, 114};
    std::array<Vector2, 4> _body;
};

// Fill and outline of a shape given by its distance; `fill` colours the inside. One sample a
// pixel: both edges are smoothed by the distance itself.
template <class Distance, class Fill>
Engine::SpritePtr OutlinedShape(const std::string& name, Distance distance, Color outline,
                                Fill fill) {
    Painter painter(HudArt::IconSize, HudArt::IconSize);
    painter.FillShape({0, 0, Icon, Icon}, distance, [&](Vector2 p, float d) {
        // The change from outline to fill is centred 5 pixels in from the edge: a distance of -4.5
        // gives 0, all outline; -5 gives 0.5; -5.5 gives 1, all fill.
        const float inner = std::clamp(-Outline - d + 0.5f, 0.0f, 1.0f);
        return inner > 0.0f ? Color::Lerp(outline, fill(p), inner) : outline;
    });
    return HudArt::MakeSprite(painter.ToTexture(name));
}

// Outer and inner corners in turn, 36 degrees apart, starting from the tip at the top. As y grows
// downwards, a positive tilt turns the star clockwise.
std::array<Vector2, 10> StarPoints(Vector2 centre, float outer, float inner, float tiltDegrees) {
    std::array<Vector2, 10> points;
    const float tilt = tiltDegrees * std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < 10; ++i) {
        const float angle =
            -std::numbers::pi_v<float> / 2 + tilt + float(i) * std::numbers::pi_v<float> / 5.0f;
        const float radius = i % 2 == 0 ? outer : inner;
        points[std::size_t(i)] = centre + Vector2{std::cos(angle), std::sin(angle)} * radius;
    }
    return points;
}

// An upright star reaches 54 pixels above its centre but only 43.7 below, so the centre sits 4
// pixels low to even out the margins.
const Vector2 StarCentre{Icon / 2, Icon / 2 + 4};

} // namespace

Engine::SpritePtr HudArt::MakeSprite(Engine::TexturePtr texture, Engine::SpriteBorder border) {
    // The name is copied before the call below moves the texture away. The texture must not be
    // null.
    const std::string name = texture->Name();
    return std::make_shared<Engine::Sprite>(std::move(texture), PixelsPerUnit, border, name);
}

Engine::SpritePtr HudArt::HeartFull() {
    return OutlinedShape(
        "heartFull", HeartShape{}, Color{0.42f, 0.02f, 0.09f, 1.0f}, [](Vector2 p) {
            const float t = std::clamp((p.y - 20.0f) / 90.0f, 0.0f, 1.0f);
            Color c = Color::Lerp({1.0f, 0.36f, 0.43f, 1}, {0.78f, 0.06f, 0.16f, 1}, t);
            if (Sdf::Ellipse(p, {38, 40}, {11, 7}) < 0.0f)
                c = Color::Lerp(c, Color::White(), 0.75f);
            return c;
        });
}

Engine::SpritePtr HudArt::HeartEmpty() {
    return OutlinedShape("heartEmpty", HeartShape{}, LightOutline, [](Vector2) { return DimFill; });
}

Engine::SpritePtr HudArt::Star(float tiltDegrees, const std::string& name) {
    const auto points = StarPoints(StarCentre, 54, 24, tiltDegrees);
    const float tilt = tiltDegrees * std::numbers::pi_v<float> / 180.0f;
    return OutlinedShape(
        name, [&](Vector2 p) { return Sdf::Polygon(p, points) - 4.0f; },
        Color{0.62f, 0.32f, 0.02f, 1.0f},
        [&](Vector2 p) {
            // Each arm has a lit and a shaded half, split along its axis, like a cut gem; the
            // split is smoothed over a pixel by the distance to the nearest splitting ray.
            const Vector2 q = p - StarCentre;
            const float angle = std::atan2(q.y, q.x) + std::numbers::pi_v<float> / 2 - tilt;
            // Sectors of 36 degrees count clockwise from the first tip. The angle can be negative;
            // adding 100, an even number, makes the sector positive for ordinary tilts and keeps
            // its parity. Untilted, a pixel straight to the right is at 90 degrees, hence sector
            // 102.5: even, so lit.
            const float sector = angle / (std::numbers::pi_v<float> / 5.0f) + 100.0f;
            const float within = sector - std::floor(sector);
            const float edge =
                std::min(within, 1.0f - within) * std::numbers::pi_v<float> / 5.0f * q.Length();
            const Color lit{1.0f, 0.87f, 0.32f, 1}, shaded{0.96f, 0.66f, 0.1f, 1};
            const bool even = int(std::floor(sector)) % 2 == 0;
            // On a ray `edge` is 0 and both sides mix half and half, so the colours meet without a
            // jump; half a pixel away the sector has its own colour in full.
            const float keep = std::clamp(0.5f + edge, 0.5f, 1.0f);
            return even ? Color::Lerp(shaded, lit, keep) : Color::Lerp(lit, shaded, keep);
        });
}

Engine::SpritePtr HudArt::StarEmpty() {
    const auto points = StarPoints(StarCentre, 54, 24, 0);
    return OutlinedShape(
        "starEmpty", [&](Vector2 p) { return Sdf::Polygon(p, points) - 4.0f; }, LightOutline,
        [](Vector2) { return DimFill; });
}

Engine::SpritePtr HudArt::Panel() {
    Painter painter(PanelSize, PanelSize);
    // The corner's curve ends 29 pixels in (1 + 28), within the 36-pixel slice, so stretching the
    // middle leaves the corners round.
    painter.FillRoundedRect({1, 1, PanelSize - 2.0f, PanelSize - 2.0f}, 28, Color::White());
    return MakeSprite(painter.ToTexture("panel"), {PanelSlice, PanelSlice, PanelSlice, PanelSlice});
}

Engine::SpritePtr HudArt::PanelBorder() {
    Painter painter(PanelSize, PanelSize);
    painter.StrokeRoundedRect({1, 1, PanelSize - 2.0f, PanelSize - 2.0f}, 28, 6, Color::White());
    return MakeSprite(painter.ToTexture("panelBorder"),
                      {PanelSlice, PanelSlice, PanelSlice, PanelSlice});
}

Engine::SpritePtr HudArt::ButtonFace() {
    Painter painter(IconSize, IconSize);
    painter.FillCircle({Icon / 2, Icon / 2}, Icon / 2 - 2, Color::White());
    return MakeSprite(painter.ToTexture("buttonFace"));
}

Engine::SpritePtr HudArt::ButtonRing() {
    Painter painter(IconSize, IconSize);
    painter.FillShape(
        {0, 0, Icon, Icon},
        [](Vector2 p) {
            // The larger distance keeps what is inside the disc and within 7 pixels of its rim: at
            // radius 60 it is max(-2, -5) = -2, inside; at 50 it is max(-12, 5) = 5, outside.
            const float d = Sdf::Circle(p, {Icon / 2, Icon / 2}, Icon / 2 - 2);
            return std::max(d, -d - 7.0f);
        },
        [](Vector2, float) { return Color::White(); });
    return MakeSprite(painter.ToTexture("buttonRing"));
}

Engine::SpritePtr HudArt::ButtonShade() {
    Painter painter(IconSize, IconSize);
    painter.FillCircle({Icon / 2, Icon / 2}, Icon / 2 - 2, Color{0.03f, 0.04f, 0.08f, 0.42f});
    return MakeSprite(painter.ToTexture("buttonShade"));
}

Engine::SpritePtr HudArt::Dust() {
    constexpr int size = 32;
    Painter painter(size, size);
    painter.ForEachPixel({0, 0, size, size}, [&](int x, int y, Vector2 p) {
        const float r = (p - Vector2{size / 2.0f, size / 2.0f}).Length() / (size / 2.0f - 1);
        // Beyond r = 1 the power would have a negative base and a fractional exponent, which gives
        // NaN.
        if (r < 1.0f)
            painter.Blend(x, y, Color::White(), 0.9f * std::pow(1.0f - r, 1.5f));
    });
    return MakeSprite(painter.ToTexture("dust"));
}

Engine::SpritePtr HudArt::Spark() {
    constexpr int size = 32;
    Painter painter(size, size);
    painter.ForEachPixel({0, 0, size, size}, [&](int x, int y, Vector2 p) {
        const Vector2 q = p - Vector2{size / 2.0f, size / 2.0f};
        const float r = q.Length() / (size / 2.0f);
        const float core = std::exp(-r * r * 18.0f);
        // Each exponential is a thin streak along one axis, down to 0.45 one pixel off it; the
        // last factor fades both to nothing at r = 1.
        const float rays = std::max(std::exp(-q.y * q.y * 0.8f), std::exp(-q.x * q.x * 0.8f)) *
                           std::max(0.0f, 1.0f - r);
        const float halo = 0.35f * std::max(0.0f, 1.0f - r) * std::max(0.0f, 1.0f - r);
        painter.Blend(x, y, Color::White(), std::min(1.0f, core + rays * 0.8f + halo));
    });
    return MakeSprite(painter.ToTexture("spark"));
}

} // namespace Stackfall::Content
