/*
 * Skips the program name and the blanks after it and returns the rest as it stands, later quotes
 * and trailing blanks included.
 */
#include "shell/command_line.h"

namespace {
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
}  // namespace

std::string ArgumentsOf(const std::string& commandLine) {
    size_t i = 0;
    if (i < commandLine.size() && commandLine[i] == '"') {
        const size_t close = commandLine.find('"', 1);
        // Without a closing quote the whole line counts as the name, leaving no arguments.
        i = close == std::string::npos ? commandLine.size() : close + 1;
    } else {
        while (i < commandLine.size() && !IsBlank(commandLine[i])) ++i;
    }
    while (i < commandLine.size() && IsBlank(commandLine[i])) ++i;
    return commandLine.substr(i);
}
