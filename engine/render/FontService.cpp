// The font service in use: the built-in font until a backend installs another.
#include "engine/render/FontService.h"

#include "engine/render/BuiltinFont.h"

namespace Engine {
namespace {

BuiltinFont& Builtin() {
    static BuiltinFont font;
    return font;
}

FontService*& Installed() {
    static FontService* service = nullptr;
    return service;
}

} // namespace

FontService& FontService::Get() {
    FontService* service = Installed();
    return service != nullptr ? *service : Builtin();
}

void FontService::Install(FontService* service) {
    Installed() = service;
}

} // namespace Engine
