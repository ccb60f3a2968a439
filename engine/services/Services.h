// Engine::Services: everything the engine keeps for the whole process, named in one place,
// started for a program (or a test) in one call, and what a backend brings installed for as
// long as the backend lives. Each service keeps its state with its own layer, so that the
// arrows between the layers keep pointing one way; this is the list of them:
//
//   input: keys, gamepad, touches, pointer   engine/input/Input        fed by the backend's pump
//   time: clock, delta, target frame rate    engine/core/Time          advanced by the frame
//   log: console and captured lines          engine/core/Log
//   random numbers                           engine/core/Random
//   device: network, focus, safe area, ...   engine/device/Device      fed by the backend
//   preferences                              engine/storage/Preferences
//   data and config folders                  engine/storage/DataFolder
//   advertising service                      engine/ads/AdService      Ads::ScopedAdService
//   font service                             engine/render/FontService Services::Installation
//   audio service                            engine/audio/AudioService Services::Installation
//   the immediate-mode Gui pass              engine/render/Gui         the frame, around OnGui
//
// Canvases and cameras are not among them: each scene lists its own (SceneTree::ListOf).
#pragma once

#include "engine/device/Device.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace Engine {

class AudioService;
class FontService;

// What a program finds at its start. The default leaves nothing on disk.
struct ServicesStart {
    // Both the data and the config folder (none: the XDG folders).
    std::optional<std::filesystem::path> dataFolder;
    // The preferences are read from and written to the config folder; otherwise they are
    // kept in memory.
    bool preferencesOnDisk = false;
    // The network the program sees (none: the machine's own).
    std::optional<NetworkReachability> reachability;
    // The random numbers repeat for the same seed (none: a different run each time).
    std::optional<std::uint32_t> seed;
    int targetFrameRate = 60;
    bool consoleLog = true;
    // A restarted program keeps the lines captured before it, for its test to read.
    bool clearCapturedLog = true;
};

class Services {
public:
    // Input, time, device, folders and preferences as a new program finds them; the log as
    // asked; the random numbers seeded when a seed is given. The installed advertising, font
    // and audio services stay as their installers left them.
    static void Start(const ServicesStart& start = {});

    // A backend's font service (null: the built-in font) and audio service (null: the one
    // installed stays), installed for the life of this object; each is removed at its end if
    // it is still the one installed.
    class Installation {
    public:
        Installation(FontService* font, AudioService* audio);
        Installation(const Installation&) = delete;
        Installation& operator=(const Installation&) = delete;
        ~Installation();

    private:
        FontService* _font;
        AudioService* _audio;
    };
};

} // namespace Engine
