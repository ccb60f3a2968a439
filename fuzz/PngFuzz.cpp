// A PNG file in the asset folder: any bytes give a picture or nothing, without a fault, and a
// picture saved as PNG reads back with the same pixels.
#include "FuzzInput.h"
#include "engine/render/ImageFile.h"

#include <unistd.h>

#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Fuzz::FuzzInput input(data, size);
    const auto picture = Engine::ImageFile::DecodePng(input.Bytes(), "fuzz");
    if (!picture)
        return 0;
    static const std::string again = (std::filesystem::temp_directory_path() /
                                      ("stackfall-fuzz-png-" + std::to_string(::getpid()) + ".png"))
                                         .string();
    Fuzz::Require(Engine::ImageFile::SavePng(*picture, again));
    const auto reread = Engine::ImageFile::LoadPng(again);
    std::filesystem::remove(again);
    Fuzz::Require(reread && reread->Width() == picture->Width() &&
                  reread->Height() == picture->Height() && reread->Pixels() == picture->Pixels());
    return 0;
}
