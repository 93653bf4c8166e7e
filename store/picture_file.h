// Writing a picture that came from outside (the clipboard) as a new
// bitmap file of the picture folder. The file is made new, never over
// another, and one that could not be written whole does not stay behind.
#pragma once

#include <string>

#include "media/dib.h"
#include "store/file_system.h"

enum class EPictureWrite { ok, openFailed, writeFailed };

// An empty picture (clipboard data that did not hold together) cannot be
// written: writeFailed, and no file is made.
EPictureWrite WritePictureFile(IFileSystem& fs, const std::string& path, const CDib& picture);
