// A picture painted by code: premultiplied float RGBA with anti-aliased fills, turned into an
// engine texture at the end. Coordinates are texture pixels, x right, y down; the centre of
// pixel (x, y) is (x + 0.5, y + 0.5).
#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace Stackfall::Content {

class Painter {
public:
    Painter(int width, int height);

    int Width() const { return _width; }
    int Height() const { return _height; }

    // Composites a straight-alpha colour over one pixel with the given coverage (0..1).
    void Blend(int x, int y, Engine::Color color, float coverage = 1.0f) {
        const float a = std::clamp(color.a * coverage, 0.0f, 1.0f);
        BlendPremultiplied(x, y, color.r * a, color.g * a, color.b * a, a);
    }
    // Adds light: the colour's rgb times `amount` is added to the pixel (glows, embers).
    void AddLight(int x, int y, Engine::Color color, float amount);

    // Fills a shape given by a signed distance in pixels (negative inside), one sample per
    // pixel and a one-pixel soft edge. shader(point, distance) gives the straight colour.
    template <class Distance, class Shader>
    void FillShape(Engine::RectF box, Distance distance, Shader shader) {
        ForEachPixel(box, [&](int x, int y, Engine::Vector2 p) {
            const float d = distance(p);
            const float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            if (coverage > 0.0f)
                Blend(x, y, shader(p, d), coverage);
        });
    }

    // Paints from a colour function sampled n x n times per pixel (alpha is coverage): slower,
    // but exact at every edge, for small detailed sprites.
    template <class ColorAt> void Supersample(Engine::RectF box, int n, ColorAt colorAt) {
        const float step = 1.0f / float(n);
        const float weight = 1.0f / float(n * n);
        ForEachPixel(box, [&](int x, int y, Engine::Vector2) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < n; ++sy) {
                for (int sx = 0; sx < n; ++sx) {
                    const Engine::Color c =
                        colorAt(Engine::Vector2{float(x) + (float(sx) + 0.5f) * step,
                                                float(y) + (float(sy) + 0.5f) * step});
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            BlendPremultiplied(x, y, r * weight, g * weight, b * weight, a * weight);
        });
    }

    // Calls fn(x, y, centre) for every pixel whose centre lies in the box, clipped to the picture.
    template <class Fn> void ForEachPixel(Engine::RectF box, Fn fn) {
        const int x0 = std::max(0, int(box.x));
        const int y0 = std::max(0, int(box.y));
        const int x1 = std::min(_width, int(box.x + box.w + 1.0f));
        const int y1 = std::min(_height, int(box.y + box.h + 1.0f));
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                fn(x, y, Engine::Vector2{float(x) + 0.5f, float(y) + 0.5f});
    }

    // Whole-width bands from y0 (colour top) to y1 (colour bottom), clamped beyond.
    void VerticalGradient(float y0, float y1, Engine::Color top, Engine::Color bottom);
    void FillCircle(Engine::Vector2 centre, float radius, Engine::Color color);
    void FillRect(Engine::RectF rect, Engine::Color color);
    void FillRoundedRect(Engine::RectF rect, float radius, Engine::Color color);
    // A convex polygon (either winding), edges smoothed by their distance: cheap enough for
    // the hundreds of trees and blades of a picture.
    void FillConvex(std::span<const Engine::Vector2> points, Engine::Color color);
    void StrokeRoundedRect(Engine::RectF rect, float radius, float thickness, Engine::Color color);
    // A soft radial light added around the centre, fading to nothing at the radius.
    void Glow(Engine::Vector2 centre, float radius, Engine::Color color, float strength);
    // Fills every pixel below the curve y = top(x) (a silhouette: hills, skylines, lava).
    template <class TopAt, class Shader> void FillBelow(TopAt topAt, Shader shader) {
        for (int x = 0; x < _width; ++x) {
            const float top = topAt(float(x) + 0.5f);
            for (int y = std::max(0, int(top) - 1); y < _height; ++y) {
                const float coverage = std::clamp(float(y) + 1.0f - top, 0.0f, 1.0f);
                if (coverage > 0.0f)
                    Blend(x, y, shader(Engine::Vector2{float(x) + 0.5f, float(y) + 0.5f}, top),
                          coverage);
            }
        }
    }

    // Fills every pixel above the curve y = bottom(x) (hanging rock, icicles).
    template <class BottomAt, class Shader> void FillAbove(BottomAt bottomAt, Shader shader) {
        for (int x = 0; x < _width; ++x) {
            const float bottom = bottomAt(float(x) + 0.5f);
            const int last = std::min(_height - 1, int(bottom) + 1);
            for (int y = 0; y <= last; ++y) {
                const float coverage = std::clamp(bottom - float(y), 0.0f, 1.0f);
                if (coverage > 0.0f)
                    Blend(x, y, shader(Engine::Vector2{float(x) + 0.5f, float(y) + 0.5f}, bottom),
                          coverage);
            }
        }
    }

    Engine::TexturePtr ToTexture(std::string name) const;

private:
    struct Pixel {
        float r = 0, g = 0, b = 0, a = 0;
    };
    void BlendPremultiplied(int x, int y, float r, float g, float b, float a) {
        if (x < 0 || y < 0 || x >= _width || y >= _height || a <= 0.0f)
            return;
        Pixel& p = PixelAt(x, y);
        if (a >= 1.0f) {
            p = {r, g, b, 1.0f};
            return;
        }
        const float keep = 1.0f - a;
        p.r = r + p.r * keep;
        p.g = g + p.g * keep;
        p.b = b + p.b * keep;
        p.a = a + p.a * keep;
    }
    static void BleedIntoTransparent(Engine::Texture& texture);
    Pixel& PixelAt(int x, int y) {
        return _pixels[std::size_t(y) * std::size_t(_width) + std::size_t(x)];
    }

    int _width;
    int _height;
    std::vector<Pixel> _pixels;
};

} // namespace Stackfall::Content
