// The top-level windows of another process, for the tests and the
// benchmarks alike (no GoogleTest here).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace kit {

// The process's top-level windows of the class, or of every class when
// className is null, in z-order.
std::vector<HWND> TopLevelWindows(DWORD processId, const char* className = nullptr);
std::string ClassName(HWND hwnd);

}  // namespace kit
