#pragma once

#include <string>
#include <vector>

/// This process's command-line arguments, as SplitArguments gives them.
std::vector<std::string> Arguments();

std::string ExecutablePath();

/// Starts the program without a window and does not wait for it. Raises when it does not start.
void StartHidden(const std::string& program, const std::string& parameters);
