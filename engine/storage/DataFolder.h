// Where data that outlives the program lives: the data folder (saved game), the config folder
// (preferences) and the cache folder (the made content), following the XDG base-directory
// rules, or one folder given by the program (--data-dir) or a test.
#pragma once

#include <filesystem>
#include <optional>

namespace Engine::Storage {

// $XDG_DATA_HOME/stackfall, else ~/.local/share/stackfall; the override when one is set.
std::filesystem::path DataFolder();
// $XDG_CONFIG_HOME/stackfall, else ~/.config/stackfall; the override when one is set.
std::filesystem::path ConfigFolder();

// $XDG_CACHE_HOME/stackfall, else ~/.cache/stackfall: what may be lost and made again. With an
// override, its "cache" folder.
std::filesystem::path CacheFolder();

// Puts the data and config folders in `folder`, the cache in its "cache" folder (nullopt: back
// to the XDG folders). Folders are created when the first file is written, not here.
void UseDataDirectory(std::optional<std::filesystem::path> folder);

// A relative path names a file in the data folder; an absolute path stays as it is.
std::filesystem::path ResolveInDataFolder(const std::filesystem::path& path);

} // namespace Engine::Storage
