// The file behind a store that is read at start and replaced whole by every save (the saved
// game, the preferences), read so that nothing the store cannot use is ever written over:
// - a file that was read but refused (too large, or its text refused by the store) is moved
//   aside to NAME.1.corrupt before anything is written; NAME.2.corrupt and NAME.3.corrupt keep
//   the next ones, and when all three are taken the oldest goes;
// - a file that could not be read at all (an I/O or permission error) is left as it is, and
//   the store reads and writes NAME.fallback in its place for this run; when that cannot be
//   read either, nothing is written in this run;
// - a NAME.fallback found beside a file that can be read again is folded back: the newer of
//   the two that the store takes is used and written to NAME, and the fallback is removed (a
//   fallback the store refuses is moved aside like the file).
// Each case is logged with the file's name and where its contents are. A store that only
// looks (Access::ReadOnly) is told the same, but nothing is moved, written or removed.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Storage {

class StoreFile {
public:
    static constexpr int MaxCorruptCopies = 3;
    static constexpr std::string_view FallbackSuffix = ".fallback";

    enum class Access { ReadWrite, ReadOnly };

    struct Outcome {
        std::optional<std::string> text; // the accepted text; none: the store starts empty
        std::filesystem::path writePath; // where the store writes from now on; empty: nowhere
        std::string error;               // why the file was not used; empty when it was or
                                         // when there was none
    };
    // The reason a text is refused, or nullopt when the store takes it. The text the store
    // takes is the last one checked.
    using Check = std::function<std::optional<std::string>(const std::string& text)>;

    StoreFile() = delete;

    // `what` names the store in the log ("saved game", "preference file").
    static Outcome Read(const std::filesystem::path& file, std::size_t maxBytes, const Check& check,
                        std::string_view what, Access access = Access::ReadWrite);

    static std::filesystem::path CorruptCopy(const std::filesystem::path& file, int number);
    static std::filesystem::path Fallback(const std::filesystem::path& file);
    // Writes `text`, a part of the file that its store refused, to the next numbered copy
    // beside it (as a refused file is moved). The copy, or nullopt with the reason in `error`.
    static std::optional<std::filesystem::path>
    KeepAside(const std::filesystem::path& file, std::string_view text, std::string& error);
    // Removes the temporaries that an interrupted save of the file or of its fallback left in
    // `folder`.
    static void RemoveStaleTemporaries(const std::filesystem::path& folder,
                                       std::string_view fileName);
};

} // namespace Engine::Storage
