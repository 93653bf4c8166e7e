/*
 * Editing the list also chooses the style for new memos, since that is whatever stands at index 0:
 * Add at the front, Remove(0) or MoveUp(1) replaces it. Remove and the moves ignore an index out
 * of range.
 */
#include "records/style_list.h"

#include <utility>

#include "records/memo_record.h"
#include "records/record_list.h"

CStyle DefaultStyle() {
    CStyle style;
    style.name = "ﾃﾞﾌｫﾙﾄ";
    style.textColor = 0x000000;
    style.backColor = 0x808080;
    style.marginX = 1;
    style.marginY = 1;
    style.frameKind = 1;
    style.textEffect = text_effect::kPlain;
    style.lineSpacing = 0;
    style.font.height = -15;
    style.font.charSet = 128;  // SHIFTJIS_CHARSET
    style.font.SetFaceName("ＭＳ Ｐゴシック");
    return style;
}

// The pointers lead into styles_, so use them before the list next changes.
std::vector<const CStyle*> CStyleList::Pointers() const {
    return PointersTo(styles_);
}

void CStyleList::Add(CStyle style, bool useForNewMemos) {
    if (useForNewMemos)
        styles_.insert(styles_.begin(), std::move(style));
    else
        styles_.push_back(std::move(style));
}

void CStyleList::Remove(size_t index) {
    if (index < styles_.size()) styles_.erase(styles_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool CStyleList::MoveUp(size_t index) {
    if (index == 0 || index >= styles_.size()) return false;
    std::swap(styles_[index - 1], styles_[index]);
    return true;
}

bool CStyleList::MoveDown(size_t index) {
    // Adding to index, not subtracting from size(), keeps an empty list from wrapping round: 0 + 1
    // >= 0 returns false.
    if (index + 1 >= styles_.size()) return false;
    std::swap(styles_[index], styles_[index + 1]);
    return true;
}

std::string StyleEntryText(const CStyle& style) {
    return style.name.empty() ? std::string("* ﾀｲﾄﾙ未設定 *") : style.name;
}
