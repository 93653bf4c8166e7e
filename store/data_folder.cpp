/*
 * Builds paths in the data folder by appending fixed relative names to it, and swaps a leading
 * marker in stored paths for that folder.
 */
#include "store/data_folder.h"

#include "base/cp932.h"

namespace {

// Indexed by the value of EDataKind, so the two must keep the same order.
const char* const kNames[] = {
    "Tacknote.tnd", "Tacknote.stl",       "Tacknote.txt",       "PICT\\",
    "SOUND\\",      "SAMPLE\\Sample.tnd", "SAMPLE\\Sample.stl", "SAMPLE\\Sample.txt",
};

const char kExeDir[] = "%EXEDIR%";

}  // namespace

std::string CDataFolder::DataPath(EDataKind kind) const {
    return folder_ + kNames[static_cast<int>(kind)];
}

std::string CDataFolder::ExpandExeDir(const std::string& path) const {
    std::string trimmed = cp932::TrimRight(path);
    const size_t n = sizeof kExeDir - 1;
    if (trimmed.compare(0, n, kExeDir) == 0) return folder_ + trimmed.substr(n);
    return trimmed;
}
