// What every fuzz target shares: the input as text or bytes, and a quiet log that does not
// grow from one input to the next.
#pragma once

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace Fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : _bytes(data, size) {
        static const bool quiet = [] {
            Engine::Log::SetConsoleEnabled(false);
            return true;
        }();
        (void)quiet;
        Engine::Log::ClearCaptured();
    }

    std::span<const std::uint8_t> Bytes() const { return _bytes; }
    std::string Text() const {
        return {reinterpret_cast<const char*>(_bytes.data()), _bytes.size()};
    }

private:
    std::span<const std::uint8_t> _bytes;
};

// A broken round trip is a finding: stop the way a sanitizer would.
inline void Require(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace Fuzz
