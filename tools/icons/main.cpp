// Writes the program's icon for the desktop: DIR/<n>x<n>/apps/NAME.png for each installed size
// and DIR/scalable/apps/NAME.svg, the layout of an icon theme folder. Run by the build; the install
// copies DIR as it is. With --web, writes the icons the web page's manifest names into DIR instead.
#include "engine/render/ImageFile.h"
#include "engine/storage/TextFile.h"
#include "scene/content/AppIconArt.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace {

using Stackfall::Content::AppIconArt;

bool Write(const Engine::TexturePtr& icon, const std::filesystem::path& file) {
    if (Engine::ImageFile::SavePng(*icon, file.string()))
        return true;
    std::fprintf(stderr, "stackfall_icons: cannot write %s\n", file.string().c_str());
    return false;
}

bool WriteDesktopIcons(const std::filesystem::path& folder, const std::string& name) {
    for (const int size : AppIconArt::DesktopSizes) {
        const std::string side = std::to_string(size);
        const std::filesystem::path apps = folder / (side + "x" + side) / "apps";
        std::error_code error;
        std::filesystem::create_directories(apps, error);
        if (!Write(AppIconArt::Draw(size), apps / (name + ".png")))
            return false;
    }
    const std::filesystem::path scalable = folder / "scalable" / "apps" / (name + ".svg");
    std::string error;
    if (!Engine::Storage::WriteAllText(scalable, AppIconArt::Svg(), &error)) {
        std::fprintf(stderr, "stackfall_icons: cannot write %s: %s\n", scalable.string().c_str(),
                     error.c_str());
        return false;
    }
    return true;
}

bool WriteWebIcons(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const int size : {192, 512}) {
        const std::string side = std::to_string(size);
        if (!Write(AppIconArt::Draw(size), folder / ("icon-" + side + ".png")) ||
            !Write(AppIconArt::DrawMaskable(size), folder / ("icon-maskable-" + side + ".png")))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--web")
        return WriteWebIcons(argv[2]) ? 0 : 1;
    if (argc == 3 && std::string_view(argv[1]).substr(0, 1) != "-")
        return WriteDesktopIcons(argv[1], argv[2]) ? 0 : 1;
    std::fputs("usage: stackfall_icons DIR NAME | stackfall_icons --web DIR\n", stderr);
    return 2;
}
