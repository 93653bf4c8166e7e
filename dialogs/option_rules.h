// The rules of the options sheet's pages that need no window: how the
// typed texts are tidied after each exchange, what the new-memo size check
// box does to the size fields, where the folder and file browsers start and
// what they give back, the hotkey page's table, the arrange mode's list
// index and the format previews.
#pragma once

#include <cstdint>
#include <string>

#include "base/datetime.h"
#include "settings/hotkey_text.h"

class CSettings;

namespace options {

// The lengths of the text fields; the numbers' ranges are the settings'
// own (settings/settings.h).
constexpr int kPathMaxBytes = 255;
constexpr int kGroupNameMaxBytes = 20;

// "OutPath": trailing white space removed; empty stays empty; a path
// whose last character is not a backslash gets one.
std::string NormalizeOutPath(const std::string& path);

// The first page after each exchange: "OutPath" as above, the group names
// and the comment mark without trailing white space, an empty one replaced
// by its default.
void NormalizeCommonPage(CSettings& values);

// Check box "新規メモを指定サイズで作成する" clicked: switched on, a size of
// 0 becomes the default of "NewX" or "NewY" (200 wide, 50 high); switched
// off, both become 0.
void ToggleNewSize(bool fixedSize, int32_t& width, int32_t& height);

// The folder browser starts at the path without its trailing backslash
// (kept for a root like "C:\"); the folder chosen becomes the path with one.
std::string FolderBrowseStart(const std::string& outPath);
std::string OutPathOfFolder(const std::string& folder);

// Where the wave-file browser starts: in the field's folder with its file
// name, or in the data folder when the field is empty.
struct CFileBrowseStart {
    std::string folder;
    std::string fileName;
};
CFileBrowseStart WaveBrowseStart(const std::string& field, const std::string& dataFolder);

// Action chosen on the hotkey page: the position of its key in the key
// list. A stored code the list does not hold becomes key 0 in the page's
// copy of the hotkeys, and "(未設定)" is the entry selected for it.
int ChooseHotkeyAction(CHotkeys& hotkeys, int action);

int32_t ModifiersOfChecks(bool alt, bool ctrl, bool shift, bool win);

// The arrange mode's position in the list, -1 for a stored value outside
// it; and back.
int ArrangeModeIndex(int32_t sortAutoCommand);
int32_t ArrangeModeOfIndex(int index);

// A format of the input-assist page filled in for now, as the editor fills
// it; an empty format gives an empty preview.
std::string FormatPreview(const std::string& format, const CDateTime& now, const CSettings& values);

}  // namespace options
