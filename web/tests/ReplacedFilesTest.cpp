// The browser's file system keeps the stores' promise: a file replaced by a save, then
// deleted, is gone, and reads give the last text written. Emscripten's own rename leaves the
// replaced file behind the new one, so that deleting the new one brings the old one back
// (file-system.js mends it). Runs under node with the browser compiler:
//   node build/web/web/replaced_files_test.js
#include "engine/storage/TextFile.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Engine::Storage;

const fs::path Folder = "/replaced-files";

std::string Read(const fs::path& file) {
    const ReadResult read = ReadAllText(file);
    return read.Ok()
               ? read.text
               : "<" +
                     std::string(read.status == ReadStatus::Missing ? "missing"
                                                                    : "unreadable: " + read.error) +
                     ">";
}

struct Case {
    const char* name;
    std::function<void(const fs::path& file)> steps;
    std::string expected; // what reading the file gives after the steps
};

const std::vector<Case> Cases = {
    {"a replaced file reads the new text",
     [](const fs::path& f) {
         WriteAllText(f, "old");
         WriteAllText(f, "new");
     },
     "new"},
    {"a replaced file, once deleted, is gone",
     [](const fs::path& f) {
         WriteAllText(f, "old");
         WriteAllText(f, "new");
         Delete(f);
     },
     "<missing>"},
    {"a file replaced three times, once deleted, is gone",
     [](const fs::path& f) {
         for (const char* text : {"first", "second", "third"})
             WriteAllText(f, text);
         Delete(f);
     },
     "<missing>"},
    {"a file written again after its deletion reads the newest text",
     [](const fs::path& f) {
         WriteAllText(f, "old");
         WriteAllText(f, "new");
         Delete(f);
         WriteAllText(f, "newest");
     },
     "newest"},
    {"a file moved over another, once deleted, is gone (a store's copy set aside)",
     [](const fs::path& f) {
         const fs::path aside = f.string() + ".1.corrupt";
         WriteAllText(aside, "older copy");
         WriteAllText(f, "copy");
         fs::rename(f, aside);
         fs::remove(aside);
         Delete(f);
         WriteAllText(f, Exists(aside) ? "the older copy came back" : "gone");
     },
     "gone"},
};

} // namespace

int main() {
    int passed = 0, failed = 0;
    int n = 0;
    for (const Case& c : Cases) {
        const fs::path file = Folder / ("store-" + std::to_string(n++) + ".json");
        fs::create_directories(Folder);
        c.steps(file);
        const std::string got = Read(file);
        if (got == c.expected) {
            ++passed;
        } else {
            ++failed;
            std::printf("FAILED: %s: expected %s, read %s\n", c.name, c.expected.c_str(),
                        got.c_str());
        }
        fs::remove_all(Folder); // each case starts from an empty folder
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 ? 0 : 1;
}
