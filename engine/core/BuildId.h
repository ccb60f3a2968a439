// The running program's build identifier: the linker's hash of the binary (GNU build-id), in
// hexadecimal, so that anything kept for one build (a cache) is known to be stale in another.
// Empty where the binary has none (then nothing can be kept by build).
#pragma once

#include <string>

namespace Engine {

std::string ProgramBuildId();

} // namespace Engine
