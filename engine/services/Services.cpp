/*
 * Puts the process-wide engine services into a starting state in one call, and ties a backend's
 * font and audio services to the lifetime of an Installation.
 */
#include "engine/services/Services.h"

#include "engine/audio/AudioService.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/FontService.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveTally.h"

namespace Engine {

void Services::Start(const ServicesStart& start) {
    Log::SetConsoleEnabled(start.consoleLog);
    if (start.clearCapturedLog)
        Log::ClearCaptured();
    Input::Reset();
    Time::Reset();
    Time::SetTargetFrameRate(start.targetFrameRate);
    Device::Reset();
    Device::OverrideReachability(start.reachability);
    if (start.seed)
        Random::Seed(*start.seed);
    // Must come before the preferences are set up: ConfigFolder() below returns this folder when
    // one is given.
    Storage::UseDataDirectory(start.dataFolder);
    Storage::SaveTally::Reset();
    if (start.preferencesOnDisk)
        Storage::Preferences::UseFolder(Storage::ConfigFolder());
    else
        Storage::Preferences::UseMemory();
}

Services::Installation::Installation(FontService* font, AudioService* audio)
    : _font(font), _audio(audio) {
    FontService::Install(font);
    if (audio)
        AudioService::Install(audio);
}

Services::Installation::~Installation() {
    // The addresses are compared so that a service installed later by someone else is left in
    // place. The pointers are not owned, so nothing is deleted here.
    if (_audio && &AudioService::Get() == _audio)
        AudioService::Install(nullptr);
    if (_font && &FontService::Get() == _font)
        FontService::Install(nullptr);
}

} // namespace Engine
