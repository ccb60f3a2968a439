// Looking up and fitting replacement art and sound.
#include "scene/content/AssetOverrides.h"

#include "engine/audio/WavFile.h"
#include "engine/render/ImageFile.h"

#include <filesystem>
#include <system_error>

namespace Stackfall::Content {

// Resolves a name to a file in the folder and loads it, with the generated sprite or clip as the
// fallback at each step that fails. An empty path from PathOf means there is nothing to load.
// Sprite draws on the one budget held here, so the order of its calls can decide which pictures
// still fit.
AssetOverrides::AssetOverrides(std::string assetsDir, long long pixelBudget)
    : _dir(std::move(assetsDir)), _budget(pixelBudget) {}

std::string AssetOverrides::PathOf(const std::string& name, const char* extension) const {
    if (_dir.empty())
        return {};
    const auto path = std::filesystem::path(_dir) / (name + extension);
    // With an error code, an unreadable folder counts as no file instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? path.string() : std::string{};
}

Engine::SpritePtr AssetOverrides::Sprite(const std::string& name, Engine::SpritePtr generated) {
    const std::string path = PathOf(name, ".png");
    Engine::TexturePtr picture =
        path.empty() || !generated ? nullptr : Engine::ImageFile::LoadPng(path, &_budget);
    if (!picture || !generated)
        return generated;
    // A 200 pixel picture replacing a 100 pixel one gives scale 2: doubled pixels per unit keep
    // the world width. The width must be read before the picture is moved away below.
    const float scale = float(picture->Width()) / generated->rect.w;
    const auto& b = generated->border;
    auto sprite = std::make_shared<Engine::Sprite>(
        std::move(picture), generated->pixelsPerUnit * scale,
        Engine::SpriteBorder{b.left * scale, b.bottom * scale, b.right * scale, b.top * scale},
        name);
    sprite->pivot = generated->pivot;
    return sprite;
}

Engine::SoundClipPtr AssetOverrides::Clip(const std::string& name,
                                          Engine::SoundClipPtr generated) const {
    const std::string path = PathOf(name, ".wav");
    if (!path.empty()) {
        if (auto clip = Engine::WavFile::Load(path))
            return clip;
    }
    return generated;
}

} // namespace Stackfall::Content
