// Picture and sound files owned by memos: "ms%06d.bmp" in "PICT\" and
// "ms%06d.wav" in "SOUND\". A memo owns such a file while it names it; a
// file may be named by several memos and styles at once (a new memo takes
// the head style's picture as it is), so it is deleted only when nothing
// else names it.
#pragma once

#include <string>
#include <vector>

#include "records/memo_record.h"
#include "records/style_record.h"
#include "store/data_folder.h"
#include "store/file_system.h"

// Creates the folder (one level) when it is missing. A failure shows later,
// when the file in it cannot be made.
void EnsureMediaFolder(IFileSystem& fs, const CDataFolder& data, EMediaKind kind);

// One above the highest number in use; when that passes 999999, the lowest
// free number. Empty when every number is taken. Does not create the file.
std::string NextMediaFileName(IFileSystem& fs, const CDataFolder& data, EMediaKind kind);

// The path names a file directly inside the picture or sound folder: the
// folder's bytes exactly, then a plain file name.
bool IsInMediaFolder(const CDataFolder& data, EMediaKind kind, const std::string& path);

// Copies source to a new numbered file of the folder, never over another
// file. On failure nothing is left behind.
CFsError CopyToNewMediaFile(IFileSystem& fs, const CDataFolder& data, EMediaKind kind, const std::string& source,
                            std::string& newPath);
// Writes bytes as a new numbered file; a partly written file is removed.
CFsError WriteNewMediaFile(IFileSystem& fs, const CDataFolder& data, EMediaKind kind, const std::string& bytes,
                           std::string& newPath);

// Everything that may name a memo's picture or sound besides the memo
// itself (`except`, skipped in `memos`).
struct CMediaUsers {
    std::vector<const CMemoData*> memos;
    const CMemoData* except = nullptr;
    std::vector<const CStyle*> styles;
    const CStyle* clipboard = nullptr;  // null while the clipboard is empty
};

// Whether another name of users leads to the file path leads to, however
// it is spelled (file_identity.h).
bool IsNamedByOthers(IFileSystem& fs, const CDataFolder& data, const std::string& path, const CMediaUsers& users);

// The memo drops path: an owned file nothing else names is deleted, when
// it is a plain file of the folder and no link. True when it was deleted.
bool ReleaseMediaFile(IFileSystem& fs, const CDataFolder& data, EMediaKind kind, const std::string& path,
                      const CMediaUsers& users);
