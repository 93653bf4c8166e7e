#include "store/win/clipboard_picture.h"

#include <cstring>
#include <vector>

#include "framework/handles.h"
#include "framework/message_box.h"
#include "media/dib.h"
#include "store/picture_file.h"

namespace {

const char kCaption[] = "ファイル作成";

// The clipboard's bitmap. False when there is none or its data cannot be
// fetched; a bitmap that does not hold together leaves picture empty.
bool FetchClipboardPicture(HWND owner, CDib& picture) {
    if (!::IsClipboardFormatAvailable(CF_DIB)) return false;
    CClipboardScope clipboard(owner);
    if (!clipboard.IsOpen()) return false;
    CGlobalLock lock(::GetClipboardData(CF_DIB));
    if (!lock.Data()) return false;
    picture.AttachMemory(static_cast<const uint8_t*>(lock.Data()), lock.Size());
    return true;
}

}  // namespace

bool SaveClipboardPicture(HWND owner, IFileSystem& fs, const std::string& path) {
    // Copied out first: the clipboard must not stay open while a message
    // box runs its own message loop.
    CDib picture;
    if (!FetchClipboardPicture(owner, picture)) return false;
    switch (WritePictureFile(fs, path, picture)) {
        case EPictureWrite::ok:
            return true;
        case EPictureWrite::openFailed:
            ShowMessage1(owner, "%1 をオープンできません", path, kCaption, MB_OK | MB_ICONSTOP);
            return false;
        case EPictureWrite::writeFailed:
            ShowMessage1(owner, "%1 を書き込めません", path, kCaption, MB_OK | MB_ICONSTOP);
            return false;
    }
    return false;
}

bool CopyPictureToClipboard(HWND owner, const uint8_t* packed, size_t size) {
    CDib picture;
    if (!packed || !picture.AttachMemory(packed, size) || picture.Bits().empty()) return false;
    const std::vector<uint8_t> block = picture.PackedCopy();
    CGlobalHandle memory(::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, block.size()));
    if (!memory) return false;
    {
        CGlobalLock lock(memory.Get());
        if (!lock.Data()) return false;
        std::memcpy(lock.Data(), block.data(), block.size());
    }
    CClipboardScope clipboard(owner);
    if (!clipboard.IsOpen() || !::EmptyClipboard()) return false;
    // The clipboard owns the block once it has taken it.
    if (!::SetClipboardData(CF_DIB, memory.Get())) return false;
    memory.Release();
    return true;
}
