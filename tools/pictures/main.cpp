// stackfall_pictures: writes pictures of the game for people to look at (they check nothing;
// the picture checks are tests). scripts/pictures builds and runs it.
//
//     stackfall_pictures DIR [content] [dialogs] [play] [statistics] [screens] [controls]
//                                                                          (all without a kind)
#include "tools/pictures/Pictures.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace {

// Turns the kinds named on the command line into calls of the functions that write their pictures,
// and the failure counts they return into an exit status. Every argument is checked against the
// table before the folder is made, so a misspelt kind writes nothing. The status is 2 for wrong
// usage, 1 if the folder or a picture could not be made, and 0 otherwise.
struct Kind {
    std::string_view name;
    std::function<int(const std::filesystem::path&)> write;
};

// The table is built on the first call and lives until the program ends. It is const and never
// grows, so main can safely keep pointers to its entries.
const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds = {
        {"content", Stackfall::Pictures::WriteContentSheets},
        {"dialogs", Stackfall::Pictures::WriteDialogSheets},
        {"play", Stackfall::Pictures::WritePlayScreens},
        {"statistics", Stackfall::Pictures::WriteStatisticsScreens},
        {"screens", Stackfall::Pictures::WriteScreenShapes},
        {"controls", Stackfall::Pictures::WriteControlsScreens},
    };
    return kinds;
}

int Usage() {
    std::fputs("usage: stackfall_pictures DIR [content] [dialogs] [play] [statistics] [screens] "
               "[controls]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Usage();
    const std::filesystem::path folder = argv[1];
    std::vector<const Kind*> chosen;
    // Kinds run in the order given, and one named twice is written twice.
    for (int i = 2; i < argc; ++i) {
        const Kind* found = nullptr;
        for (const Kind& kind : Kinds())
            if (kind.name == argv[i])
                found = &kind;
        if (found == nullptr)
            return Usage();
        chosen.push_back(found);
    }
    if (chosen.empty())
        for (const Kind& kind : Kinds())
            chosen.push_back(&kind);

    std::error_code error;
    // The overload with an error code reports failure without throwing, and a folder that already
    // exists is not an error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "stackfall_pictures: cannot make %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }
    int failures = 0;
    for (const Kind* kind : chosen) {
        const int failed = kind->write(folder);
        // A string_view need not end in a null character, so the name is printed with an explicit
        // length, which printf expects as an int.
        std::fprintf(stderr, "%.*s: %s\n", int(kind->name.size()), kind->name.data(),
                     failed == 0 ? "written" : "some pictures could not be written");
        failures += failed;
    }
    // The count is reduced to 0 or 1 because many systems keep only the low eight bits of an exit
    // status: 256 failures would otherwise read as success.
    return failures == 0 ? 0 : 1;
}
