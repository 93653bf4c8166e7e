// Pictures through the clipboard as device-independent bitmaps (CF_DIB):
// a clipboard picture saved as a new bitmap file, and a memo's picture put
// on the clipboard.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "store/file_system.h"

// The clipboard's bitmap written to path, a new file. False without a
// message when the clipboard holds no bitmap or it cannot be fetched; false
// after "%1 をオープンできません" or "%1 を書き込めません" (caption
// "ファイル作成", owned by owner) when the file cannot be made or written,
// and then no file is left at path.
bool SaveClipboardPicture(HWND owner, IFileSystem& fs, const std::string& path);

// Replaces the clipboard's contents by the picture, given as a packed DIB
// (header, masks, colour table, rows). Nothing happens for a picture
// without image bits or one that does not hold together. False when the
// clipboard could not be taken.
bool CopyPictureToClipboard(HWND owner, const uint8_t* packed, size_t size);
