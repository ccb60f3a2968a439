// StoreFile: the moves aside, the numbered copies and the fallback.
#include "engine/storage/StoreFile.h"

#include "engine/core/Log.h"
#include "engine/storage/TextFile.h"

#include <system_error>

namespace Engine::Storage {
namespace {

namespace fs = std::filesystem;

std::string Rename(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    return ec ? ec.message() : std::string();
}

// Moves `file` to the first free numbered copy, making room by dropping the oldest when all
// are taken. The copy's path, or nullopt with the reason in `error`.
std::optional<fs::path> MoveToCorruptCopy(const fs::path& file, std::string& error) {
    std::error_code ec;
    for (int n = 1; n <= StoreFile::MaxCorruptCopies; ++n) {
        const fs::path copy = StoreFile::CorruptCopy(file, n);
        if (fs::exists(fs::symlink_status(copy, ec)))
            continue;
        if ((error = Rename(file, copy)).empty())
            return copy;
        return std::nullopt;
    }
    fs::remove(StoreFile::CorruptCopy(file, 1), ec);
    for (int n = 2; n <= StoreFile::MaxCorruptCopies; ++n) {
        if (!(error = Rename(StoreFile::CorruptCopy(file, n), StoreFile::CorruptCopy(file, n - 1)))
                 .empty())
            return std::nullopt;
    }
    const fs::path last = StoreFile::CorruptCopy(file, StoreFile::MaxCorruptCopies);
    if ((error = Rename(file, last)).empty())
        return last;
    return std::nullopt;
}

class Reader {
public:
    Reader(std::size_t maxBytes, const StoreFile::Check& check, std::string_view what)
        : _maxBytes(maxBytes), _check(check), _what(what) {}

    StoreFile::Outcome Read(const fs::path& file) {
        StoreFile::Outcome outcome;
        outcome.writePath = file;
        ReadResult read = ReadAllText(file, _maxBytes);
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

private:
    static StoreFile::Outcome Unused(fs::path writePath, std::string reason) {
        StoreFile::Outcome outcome;
        outcome.writePath = std::move(writePath);
        outcome.error = std::move(reason);
        return outcome;
    }

    StoreFile::Outcome SetAside(const fs::path& file, const std::string& reason) {
        std::string error;
        if (const auto copy = MoveToCorruptCopy(file, error)) {
            Log::Error("❌ The {0} {1} cannot be used ({2}); it is kept as {3}", _what,
                       file.string(), reason, copy->string());
            return Unused(file, reason);
        }
        return UseFallback(file, reason + "; it could not be moved aside: " + error);
    }

    StoreFile::Outcome UseFallback(const fs::path& file, const std::string& reason) {
        if (file.string().ends_with(StoreFile::FallbackSuffix)) {
            Log::Error("❌ The {0} {1} cannot be read either ({2}); nothing is saved in this run",
                       _what, file.string(), reason);
            return Unused({}, reason);
        }
        const fs::path fallback = StoreFile::Fallback(file);
        Log::Warning("⚠ The {0} {1} cannot be read ({2}); it is left as it is, and this run "
                     "reads and saves {3} instead",
                     _what, file.string(), reason, fallback.string());
        StoreFile::Outcome outcome = Read(fallback);
        outcome.error = outcome.error.empty() ? reason : reason + "; " + outcome.error;
        return outcome;
    }

    std::size_t _maxBytes;
    const StoreFile::Check& _check;
    std::string_view _what;
};

} // namespace

StoreFile::Outcome StoreFile::Read(const fs::path& file, std::size_t maxBytes, const Check& check,
                                   std::string_view what) {
    return Reader(maxBytes, check, what).Read(file);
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

void StoreFile::RemoveStaleTemporaries(const fs::path& folder, std::string_view fileName) {
    Storage::RemoveStaleTemporaries(folder, fileName);
    Storage::RemoveStaleTemporaries(folder, Fallback(fileName).string());
}

} // namespace Engine::Storage
