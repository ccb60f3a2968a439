#include "app/HelpFormatter.h"

#include <sstream>
#include <vector>

namespace Stackfall {
namespace {

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

} // namespace

HelpFormatter::HelpFormatter() {
    column_width(NameColumn);
}

std::string HelpFormatter::make_option(const CLI::Option* option, bool isPositional) const {
    const std::string left =
        "  " + make_option_name(option, isPositional) + make_option_opts(option);
    const std::string indent(NameColumn, ' ');
    std::string out = left;
    std::size_t column = left.size();
    // A name too long for its column puts the description on the next line.
    if (column + 1 > NameColumn) {
        out += '\n' + indent;
        column = NameColumn;
    } else {
        out.append(NameColumn - column, ' ');
        column = NameColumn;
    }
    bool lineStart = true;
    for (const std::string& word : Words(make_option_desc(option))) {
        if (!lineStart && column + 1 + word.size() > Width) {
            out += '\n' + indent;
            column = NameColumn;
            lineStart = true;
        }
        if (!lineStart) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        lineStart = false;
    }
    return out + '\n';
}

std::string HelpFormatter::make_option_name(const CLI::Option* option, bool isPositional) const {
    // A flag's value given with its name ("--autoplay{play}") is for the parser, not for people.
    std::string name = CLI::Formatter::make_option_name(option, isPositional);
    if (const auto brace = name.find('{'); brace != std::string::npos)
        name.erase(brace, name.find('}', brace) + 1 - brace);
    return name;
}

std::string HelpFormatter::make_option_opts(const CLI::Option* option) const {
    if (!option->get_option_text().empty())
        return option->get_option_text();
    // The type's name is followed by each check's description, after a colon.
    const std::string type = option->get_type_name();
    const std::string name = type.substr(0, type.find(':'));
    return option->get_type_size() == 0 || name.empty() ? "" : " " + name;
}

} // namespace Stackfall
