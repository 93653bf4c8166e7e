#include "store/new_memo.h"

#include <algorithm>
#include <limits>

#include "base/cp932.h"
#include "records/style_transfer.h"
#include "store/display_groups.h"

namespace {

int32_t ClampedSum(int32_t a, int32_t b) {
    int64_t sum = static_cast<int64_t>(a) + b;
    sum = std::min<int64_t>(sum, std::numeric_limits<int32_t>::max());
    return static_cast<int32_t>(std::max<int64_t>(sum, std::numeric_limits<int32_t>::min()));
}

}  // namespace

void PrepareNewMemo(CMemoData& record, const CNewMemoInput& input) {
    // The look travels as in a style paste; a new memo takes the line
    // spacing too.
    ApplyPastedStyle(input.style, input.stylePictureExists ? input.stylePicture : std::string(), record);
    record.lineSpacing = input.style.lineSpacing;
    record.voiceFile.clear();
    record.linkFile.clear();
    record.pinned = 0;
    record.transparent = 0;
    record.showComment = 0;
    record.group = DisplayGroupIndex(input.displayGroup);
    record.placement = 0;
    record.alarmTime = CDateTime::NoAlarm();
    record.alarmCheckedAt = CDateTime::NoAlarm();
    record.updatedAt = input.now;
    const bool fixedSize = !input.picture && input.newHand != 0;
    record.text = input.picture ? std::string() : input.expandedTemplate;
    record.sizeMode = input.picture ? 2 : fixedSize ? 0 : 1;
    if (fixedSize) {
        // A stored size of 0 or less would make a window nobody can grab.
        record.requestedWidth = std::max(input.newX, 1);
        record.requestedHeight = std::max(input.newY, 1);
    }
}

CPoint NewMemoCorner(const CNewMemoPlace& place) {
    if (place.sortNew && place.anyFreeMemoShown) return CPoint{0, place.screenHeight};
    return CPoint{place.posX, place.posY};
}

void FinishNewMemo(CMemoData& record, const CNewMemoPlace& place) {
    record.imageFile = cp932::TrimRight(record.imageFile);
    record.text = cp932::TrimRight(record.text);
    const CPoint corner = NewMemoCorner(place);
    record.windowRect = CRect{corner.x, corner.y, ClampedSum(corner.x, record.requestedWidth),
                              ClampedSum(corner.y, record.requestedHeight)};
}
