// A stored integer as a flag: true exactly for 1, so any other stored value reads as false.
#pragma once

namespace Stackfall::Shared::IntExtension {

constexpr bool BoolValue(int value) {
    return value == 1;
}

} // namespace Stackfall::Shared::IntExtension
