// StoreFile: the moves aside, the numbered copies and the fallback.
#include "engine/storage/StoreFile.h"

#include "engine/core/Log.h"
#include "engine/storage/TextFile.h"

#include <system_error>

namespace Engine::Storage {
namespace {

namespace fs = std::filesystem;

// Picks which text a store starts from and which path it may write afterwards. Reader loads the
// file, and its fallback if there is one, and runs the store's check on what it read. A refused
// file goes to a numbered copy, an unreadable one makes way for the fallback, and a usable
// fallback that is not older is written back into the file. Each path ends in an Outcome whose
// empty writePath tells the store not to write.
std::string Rename(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return ec ? ec.message() : std::string();
}

// The first free numbered copy of `file`, making room by dropping the oldest when all are
// taken; nullopt with the reason in `error`.
std::optional<fs::path> FreeCorruptCopy(const fs::path& file, std::string& error) {
    std::error_code ec;
    for (int n = 1; n <= StoreFile::MaxCorruptCopies; ++n) {
        const fs::path copy = StoreFile::CorruptCopy(file, n);
        // symlink_status does not follow links, so a dangling link also counts as taken and is not
        // replaced. With copies 1 and 3 present, 2 is returned.
        if (!fs::exists(fs::symlink_status(copy, ec)))
            return copy;
    }
    // All three are taken: copy 1 goes, 2 becomes 1, 3 becomes 2, and 3 is free. The order
    // matters, since each rename needs the number below it vacated first.
    fs::remove(StoreFile::CorruptCopy(file, 1), ec);
    for (int n = 2; n <= StoreFile::MaxCorruptCopies; ++n) {
        if (!(error = Rename(StoreFile::CorruptCopy(file, n), StoreFile::CorruptCopy(file, n - 1)))
                 .empty())
            return std::nullopt;
    }
    return StoreFile::CorruptCopy(file, StoreFile::MaxCorruptCopies);
}

// On failure the error holds the reason of whichever step failed, finding a free number or the
// rename itself.
std::optional<fs::path> MoveToCorruptCopy(const fs::path& file, std::string& error) {
    const auto copy = FreeCorruptCopy(file, error);
    if (copy && (error = Rename(file, *copy)).empty())
        return copy;
    return std::nullopt;
}

// Keeps a fallback from getting a fallback of its own, which is what ends the recursion between
// Judge, SetAside and UseFallback.
bool IsFallback(const fs::path& file) {
    return file.string().ends_with(StoreFile::FallbackSuffix);
}

// Strictly newer: of two files written in the same instant the fallback, which is only ever
// written while the file could not be read, is the later.
bool NewerThan(const fs::path& file, const fs::path& other) {
    std::error_code a, b;
    const auto mine = fs::last_write_time(file, a);
    const auto theirs = fs::last_write_time(other, b);
    // A time that cannot be read makes this false, so ReadBoth then prefers a fallback that the
    // store takes.
    return !a && !b && mine > theirs;
}

// Lives for a single StoreFile::Read. It keeps the check by reference and the name as a view, so
// both must outlive it.
class Reader {
public:
    Reader(std::size_t maxBytes, const StoreFile::Check& check, std::string_view what,
           StoreFile::Access access)
        : _maxBytes(maxBytes), _check(check), _what(what),
          _readOnly(access == StoreFile::Access::ReadOnly) {}

    StoreFile::Outcome Read(const fs::path& file) {
        std::error_code ec;
        if (!IsFallback(file) && fs::exists(StoreFile::Fallback(file), ec))
            return ReadBoth(file);
        return Judge(file, ReadAllText(file, _maxBytes));
    }

private:
    // Turns one read into an outcome. A missing file is no error: the outcome has no text but
    // still names the path, so the first save creates the file.
    StoreFile::Outcome Judge(const fs::path& file, ReadResult read) {
        StoreFile::Outcome outcome;
        outcome.writePath = _readOnly ? fs::path() : file;
        switch (read.status) {
        case ReadStatus::Missing:
            return outcome;
        case ReadStatus::Ok:
            if (auto refused = _check(read.text))
                return SetAside(file, *refused);
            outcome.text = std::move(read.text);
            return outcome;
        case ReadStatus::TooLarge:
            return SetAside(file, read.error);
        case ReadStatus::Failed:
            break;
        }
        return UseFallback(file, read.error);
    }

    // The file and its fallback: the newer that the store takes wins and ends up in the file.
    StoreFile::Outcome ReadBoth(const fs::path& file) {
        const fs::path fallback = StoreFile::Fallback(file);
        // The file is read first, because while it is unreadable the fallback must stay in use and
        // must not be folded back or removed.
        ReadResult main = ReadAllText(file, _maxBytes);
        if (main.status == ReadStatus::Failed)
            return UseFallback(file, main.error); // still unreadable: the fallback goes on
        ReadResult spare = ReadAllText(fallback, _maxBytes);
        if (spare.status == ReadStatus::Failed) {
            Log::Warning("⚠ The {0} {1} cannot be read ({2}); it is left as it is", _what,
                         fallback.string(), spare.error);
            return Judge(file, std::move(main));
        }
        const bool mainTaken = main.Ok() && !_check(main.text);
        const bool spareTaken = spare.Ok() && !_check(spare.text);
        // The fallback wins if the file is missing, refused or not strictly newer. With both
        // accepted and equal times, the fallback's text is used.
        if (spareTaken && (!mainTaken || !NewerThan(file, fallback)))
            return FoldBack(file, std::move(main), spare.text);
        // The fallback can have vanished since Read saw it, hence the test for Missing. An
        // accepted but older one is dropped; a refused one is set aside with its reason.
        if (spare.status == ReadStatus::Missing || spareTaken)
            Discard(fallback, file);
        else
            SetAside(fallback, spare.Ok() ? _check(spare.text).value_or("") : spare.error);
        // Judge checks the file's text again, which makes it the last one checked after the
        // fallback's check above.
        return Judge(file, std::move(main));
    }

    StoreFile::Outcome FoldBack(const fs::path& file, ReadResult main, const std::string& text) {
        const fs::path fallback = StoreFile::Fallback(file);
        // An unreadable file never gets here, as ReadBoth has already sent it to UseFallback. What
        // remains to be set aside is a file that is too large or whose text is refused.
        if (main.status != ReadStatus::Missing && !main.Ok())
            SetAside(file, main.error);
        else if (main.Ok())
            if (auto refused = _check(main.text))
                SetAside(file, *refused);
        _check(text); // the text taken is the last one checked
        StoreFile::Outcome outcome;
        outcome.text = text;
        outcome.writePath = _readOnly ? fs::path() : file;
        if (_readOnly)
            return outcome;
        std::string error;
        // The fallback is removed only after its text is in the file. If the write fails, the
        // fallback stays on disk and the store still starts with the text.
        if (!WriteAllText(file, text, &error)) {
            Log::Error("❌ The {0} {1} could not be folded back into {2} ({3}); it is kept", _what,
                       fallback.string(), file.string(), error);
            return outcome;
        }
        std::error_code ec;
        fs::remove(fallback, ec);
        Log::Info("ℹ The {0} {1} was newer than {2}: it is folded back into it and removed", _what,
                  fallback.string(), file.string());
        return outcome;
    }

    // A fallback the file has caught up with.
    void Discard(const fs::path& fallback, const fs::path& file) {
        if (_readOnly)
            return;
        std::error_code ec;
        if (fs::remove(fallback, ec))
            Log::Info("ℹ The {0} {1} was not newer than {2}, which is used; it is removed", _what,
                      fallback.string(), file.string());
    }

    static StoreFile::Outcome Unused(fs::path writePath, std::string reason) {
        StoreFile::Outcome outcome;
        outcome.writePath = std::move(writePath);
        outcome.error = std::move(reason);
        return outcome;
    }

    // Three ways out: read-only, nothing moves and there is no path to write; moved, the name is
    // free and the store writes there; not moved, the fallback takes over so that later saves do
    // not overwrite the refused file.
    StoreFile::Outcome SetAside(const fs::path& file, const std::string& reason) {
        if (_readOnly) {
            Log::Error("❌ The {0} {1} cannot be used ({2})", _what, file.string(), reason);
            return Unused({}, reason);
        }
        std::string error;
        if (const auto copy = MoveToCorruptCopy(file, error)) {
            Log::Error("❌ The {0} {1} cannot be used ({2}); it is kept as {3}", _what,
                       file.string(), reason, copy->string());
            return Unused(file, reason);
        }
        return UseFallback(file, reason + "; it could not be moved aside: " + error);
    }

    StoreFile::Outcome UseFallback(const fs::path& file, const std::string& reason) {
        if (IsFallback(file)) {
            Log::Error("❌ The {0} {1} cannot be read either ({2}); nothing is saved in this run",
                       _what, file.string(), reason);
            // Neither a text nor a path: the store starts empty and must not save.
            return Unused({}, reason);
        }
        const fs::path fallback = StoreFile::Fallback(file);
        Log::Warning("⚠ The {0} {1} cannot be read ({2}); it is left as it is, and this run "
                     "reads and saves {3} instead",
                     _what, file.string(), reason, fallback.string());
        StoreFile::Outcome outcome = Judge(fallback, ReadAllText(fallback, _maxBytes));
        // The reason is kept even when the fallback supplied a text, so a caller has to look at
        // the text to learn whether anything was loaded. Two failures are joined with a semicolon.
        outcome.error = outcome.error.empty() ? reason : reason + "; " + outcome.error;
        return outcome;
    }

    std::size_t _maxBytes;
    const StoreFile::Check& _check;
    std::string_view _what;
    bool _readOnly;
};

} // namespace

StoreFile::Outcome StoreFile::Read(const fs::path& file, std::size_t maxBytes, const Check& check,
                                   std::string_view what, Access access) {
    return Reader(maxBytes, check, what, access).Read(file);
}

fs::path StoreFile::CorruptCopy(const fs::path& file, int number) {
    fs::path copy = file;
    copy += "." + std::to_string(number) + ".corrupt";
    return copy;
}

fs::path StoreFile::Fallback(const fs::path& file) {
    fs::path fallback = file;
    fallback += std::string(FallbackSuffix);
    return fallback;
}

// Unlike a refused file, the original stays in place; only the given text goes into the copy. This
// too drops the oldest copy when all numbers are taken.
std::optional<fs::path> StoreFile::KeepAside(const fs::path& file, std::string_view text,
                                             std::string& error) {
    const auto copy = FreeCorruptCopy(file, error);
    if (copy && WriteAllText(*copy, text, &error))
        return copy;
    return std::nullopt;
}

void StoreFile::RemoveStaleTemporaries(const fs::path& folder, std::string_view fileName) {
    Storage::RemoveStaleTemporaries(folder, fileName);
    // Saves may have gone to the fallback in an earlier run, and their temporaries go by its name.
    Storage::RemoveStaleTemporaries(folder, Fallback(fileName).string());
}

} // namespace Engine::Storage
