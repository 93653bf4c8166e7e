#include "dialogs/option_rules.h"

#include "base/cp932.h"
#include "settings/settings.h"
#include "store/arrange.h"
#include "timekeeping/macros.h"

namespace options {

namespace {

// Longer than "C:\": the trailing backslash is not the root's own.
const size_t kRootLength = 3;

// Whether the last character (not a trail byte) of text is a backslash.
bool EndsWithBackslash(const std::string& text) {
    // A character whose second byte is 5C, such as 表 (95 5C), does not count, so a path ending in
    // it still gets its backslash.
    const size_t last = cp932::FindLastOf(text, "\\");
    return last != std::string::npos && last + 1 == text.size();
}

std::string WithBackslash(const std::string& text) {
    return EndsWithBackslash(text) ? text : text + '\\';
}

void TidyName(std::string& value, std::string CSettings::*field) {
    value = cp932::TrimRight(value);
    if (value.empty()) value = FindSetting(field)->textDefault;
}

}  // namespace

std::string NormalizeOutPath(const std::string& path) {
    const std::string trimmed = cp932::TrimRight(path);
    return trimmed.empty() ? trimmed : WithBackslash(trimmed);
}

void NormalizeCommonPage(CSettings& values) {
    values.outPath = NormalizeOutPath(values.outPath);
    for (std::string CSettings::*field :
         {&CSettings::groupName1, &CSettings::groupName2, &CSettings::groupName3, &CSettings::comMark})
        TidyName(values.*field, field);
}

void ToggleNewSize(bool fixedSize, int32_t& width, int32_t& height) {
    if (!fixedSize) {
        width = 0;
        height = 0;
        return;
    }
    if (width == 0) width = FindSetting(&CSettings::newX)->intDefault;
    if (height == 0) height = FindSetting(&CSettings::newY)->intDefault;
}

std::string FolderBrowseStart(const std::string& outPath) {
    // "D:\memo\" starts the browser at "D:\memo", while "C:\" has length 3 and stays whole.
    if (outPath.size() > kRootLength && EndsWithBackslash(outPath)) return outPath.substr(0, outPath.size() - 1);
    return outPath;
}

std::string OutPathOfFolder(const std::string& folder) {
    // A longer folder is expected without a trailing backslash and gets one unconditionally; "C:\"
    // goes through the check instead and stays as it is.
    if (folder.size() > kRootLength) return folder + '\\';
    return WithBackslash(folder);
}

CFileBrowseStart WaveBrowseStart(const std::string& field, const std::string& dataFolder) {
    if (field.empty()) return CFileBrowseStart{dataFolder, std::string()};
    return CFileBrowseStart{cp932::FolderOf(field), cp932::FileNameOf(field)};
}

int ChooseHotkeyAction(CHotkeys& hotkeys, int action) {
    if (action < 0 || action >= kActionCount) return -1;
    const int index = HotkeyKeyIndex(hotkeys[action].vKey);
    if (index >= 0) return index;
    hotkeys[action].vKey = 0;
    return HotkeyKeyIndex(0);
}

int32_t ModifiersOfChecks(bool alt, bool ctrl, bool shift, bool win) {
    return (win ? kHotkeyWin : 0) | (shift ? kHotkeyShift : 0) | (ctrl ? kHotkeyCtrl : 0) | (alt ? kHotkeyAlt : 0);
}

int ArrangeModeIndex(int32_t sortAutoCommand) {
    // Widened to 64 bits so that the subtraction cannot overflow for an extreme stored value.
    const int64_t index = int64_t{sortAutoCommand} - kArrangeByPositionLeft;
    return index >= 0 && index < kArrangeModeCount ? static_cast<int>(index) : -1;
}

// Does no range check: a -1 from ArrangeModeIndex must be dealt with before coming here.
int32_t ArrangeModeOfIndex(int index) {
    return kArrangeByPositionLeft + index;
}

std::string FormatPreview(const std::string& format, const CDateTime& now, const CSettings& values) {
    if (format.empty()) return std::string();
    return ExpandMacro(format, now, CDateTime::NoAlarm(), values);
}

}  // namespace options
