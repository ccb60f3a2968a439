// A flag as the integer the preference store keeps: 1 for true, 0 for false.
#pragma once

namespace Stackfall::Shared::BoolExtension {

constexpr int IntValue(bool value) {
    return value ? 1 : 0;
}

} // namespace Stackfall::Shared::BoolExtension
