/*
 * Fills the record of a new memo in two steps. PrepareNewMemo applies the style and the settings
 * and decides how the memo is sized; FinishNewMemo then trims the strings and builds the window
 * rectangle from the requested size, so it has to run second.
 */
#include "store/new_memo.h"

#include <algorithm>

#include "base/cp932.h"
#include "base/int_math.h"
#include "records/style_transfer.h"
#include "store/data_folder.h"
#include "store/display_groups.h"
#include "store/file_system.h"

std::string UsableStylePicture(IFileSystem& files, const CDataFolder& data, const CStyle& style) {
    const std::string path = data.ExpandExeDir(style.imageFile);
    return !path.empty() && files.FileExists(path) ? path : std::string();
}

void PrepareNewMemo(CMemoData& record, const CNewMemoInput& input) {
    // The style's look goes in first, so that the assignments below have the last word on the
    // fields they set.
    ApplyStyleLook(input.style, input.stylePictureExists ? input.stylePicture : std::string(), record);
    record.voiceFile.clear();
    record.linkFile.clear();
    record.pinned = 0;
    record.transparent = 0;
    record.showComment = 0;
    record.group = DisplayGroupIndex(input.displayGroup);
    record.placement = placement_kind::kNormal;
    record.alarmTime = CDateTime::NoAlarm();
    record.alarmCheckedAt = CDateTime::NoAlarm();
    record.updatedAt = input.now;
    // A picture memo ignores "NewHand"; its size follows the picture.
    const bool fixedSize = !input.picture && input.newHand != 0;
    record.text = input.picture ? std::string() : input.expandedTemplate;
    record.sizeMode = input.picture ? size_mode::kFitPicture : fixedSize ? size_mode::kManual : size_mode::kFitText;
    if (fixedSize) {
        // "NewX" and "NewY" are kept as typed; a size below the smallest
        // memo would make a window nobody can see or grab.
        record.requestedWidth = std::max(input.newX, kMinMemoWindowSize);
        record.requestedHeight = std::max(input.newY, kMinMemoWindowSize);
    }
}

CPoint NewMemoCorner(const CNewMemoPlace& place) {
    // On a screen 1080 pixels high the corner becomes (0, 1080), just below the visible part.
    if (place.sortNew && place.anyFreeMemoShown) return CPoint{0, place.screenHeight};
    return CPoint{place.posX, place.posY};
}

void FinishNewMemo(CMemoData& record, const CNewMemoPlace& place) {
    record.imageFile = cp932::TrimRight(record.imageFile);
    record.text = cp932::TrimRight(record.text);
    const CPoint corner = NewMemoCorner(place);
    // Added in 64 bits and clamped, since a large requested size could overflow int32_t. Corner
    // (80, 80) with size 200 by 50 gives right 280 and bottom 130.
    record.windowRect = CRect{corner.x, corner.y, ClampToInt32(int64_t{corner.x} + record.requestedWidth),
                              ClampToInt32(int64_t{corner.y} + record.requestedHeight)};
}
