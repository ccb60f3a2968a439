// DataFolder: XDG base directories with a home-directory fallback.
#include "engine/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace Engine::Storage {
namespace {

constexpr const char* AppFolderName = "stackfall";

std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home)
        return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir)
        return entry->pw_dir;
    // No home at all (a bare service account): keep data next to where we run.
    return std::filesystem::current_path();
}

// The XDG rule: use the variable when it holds an absolute path, else the fallback under home.
std::filesystem::path XdgFolder(const char* variable, const std::filesystem::path& fallback) {
    if (const char* value = std::getenv(variable); value && *value) {
        const std::filesystem::path path(value);
        if (path.is_absolute())
            return path / AppFolderName;
    }
    return HomeFolder() / fallback / AppFolderName;
}

} // namespace

std::filesystem::path DataFolder() {
    if (Override())
        return *Override();
    return XdgFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share");
}

std::filesystem::path ConfigFolder() {
    if (Override())
        return *Override();
    return XdgFolder("XDG_CONFIG_HOME", ".config");
}

std::filesystem::path CacheFolder() {
    if (Override())
        return *Override() / "cache";
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}

void UseDataDirectory(std::optional<std::filesystem::path> folder) {
    if (folder && folder->is_relative())
        folder = std::filesystem::absolute(*folder);
    Override() = std::move(folder);
}

std::filesystem::path ResolveInDataFolder(const std::filesystem::path& path) {
    return path.is_absolute() ? path : DataFolder() / path;
}

} // namespace Engine::Storage
