// HelpFormatter: --help as people read it. Each option shows its value's name alone
// ("--frames N", not CLI11's "--frames N:[0 - 1000000000]"; ranges, defaults and choices are
// in the descriptions), a flag with an optional value shows it in brackets
// ("--autoplay[=flows]"), and descriptions wrap to the terminal's usual 80 columns.
#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace Stackfall {

class HelpFormatter : public CLI::Formatter {
public:
    static constexpr std::size_t Width = 80;
    static constexpr std::size_t NameColumn = 26;

    HelpFormatter();

    std::string make_option(const CLI::Option* option, bool isPositional) const override;
    std::string make_option_name(const CLI::Option* option, bool isPositional) const override;
    std::string make_option_opts(const CLI::Option* option) const override;
};

} // namespace Stackfall
