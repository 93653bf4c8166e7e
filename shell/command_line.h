// What follows the program's name on its command line.
#pragma once

#include <string>

// The arguments of a whole command line as the system gives it: after the
// program name (in double quotes or up to the first blank) and the blanks
// that follow it.
std::string ArgumentsOf(const std::string& commandLine);
