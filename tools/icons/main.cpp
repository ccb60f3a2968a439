// Writes the program's icon for the desktop: DIR/<n>x<n>/apps/NAME.png for each installed size,
// the layout of an icon theme folder. Run by the build; the install copies DIR as it is.
#include "engine/render/ImageFile.h"
#include "scene/content/AppIconArt.h"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: stackfall_icons DIR NAME\n", stderr);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string name = argv[2];
    for (const int size : Stackfall::Content::AppIconArt::DesktopSizes) {
        const std::string side = std::to_string(size);
        const std::filesystem::path apps = folder / (side + "x" + side) / "apps";
        std::error_code error;
        std::filesystem::create_directories(apps, error);
        const std::string file = (apps / (name + ".png")).string();
        if (error ||
            !Engine::ImageFile::SavePng(*Stackfall::Content::AppIconArt::Draw(size), file)) {
            std::fprintf(stderr, "stackfall_icons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
