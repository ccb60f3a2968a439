// The error thrown when a caller passes an argument outside the range an operation accepts;
// what() names the parameter and the rejected value.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace Stackfall::Shared {

class ArgumentOutOfRangeError : public std::out_of_range {
public:
    template <typename Value>
    ArgumentOutOfRangeError(std::string_view paramName, const Value& actualValue,
                            std::string_view message = "Value is out of range.")
        : std::out_of_range(fmt::format("{0} (parameter '{1}', actual value {2})", message,
                                        paramName, actualValue)),
          _paramName(paramName), _actualValue(fmt::format("{}", actualValue)) {}

    const std::string& ParamName() const { return _paramName; }
    const std::string& ActualValue() const { return _actualValue; }

private:
    std::string _paramName;
    std::string _actualValue;
};

} // namespace Stackfall::Shared
