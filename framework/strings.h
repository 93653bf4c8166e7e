// Texts from the string table, as CP932.
#pragma once

#include <windows.h>

#include <string>

std::string LoadStr(HINSTANCE instance, UINT id);
