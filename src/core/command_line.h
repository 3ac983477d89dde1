#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The arguments of a command line, without the program's own name. Both kinds of quote group,
/// and a backslash escapes nothing, so this is not the splitting that main()'s argv gets.
std::vector<std::string> SplitArguments(std::string_view commandLine);
