/*
 * Writes a picture's bytes to a newly created file and reports success when write, flush and close
 * all went through.
 */
#include "store/picture_file.h"

#include <memory>
#include <vector>

EPictureWrite WritePictureFile(IFileSystem& fs, const std::string& path, const CDib& picture) {
    const std::vector<uint8_t> bytes = picture.FileBytes();
    if (bytes.empty()) return EPictureWrite::writeFailed;
    std::unique_ptr<IWriteFile> file;
    if (fs.CreateNew(path, file).Failed()) return EPictureWrite::openFailed;
    file->Write(bytes.data(), bytes.size());
    const bool written = !file->LastError().Failed() && !file->Flush().Failed();
    const bool closed = !file->Close().Failed();
    if (written && closed) return EPictureWrite::ok;
    // Reached after the close, and for a file created above, so an existing file is not removed.
    fs.Remove(path);
    return EPictureWrite::writeFailed;
}
