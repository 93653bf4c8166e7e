#include "memowindow/picture_hold.h"

CPictureHold::CHeldFields CPictureHold::Of(const CMemoFields& memo) {
    CHeldFields fields;
    fields.imageFile = memo.imageFile;
    fields.text = memo.text;
    fields.showComment = memo.showComment;
    fields.sizeMode = memo.sizeMode;
    return fields;
}

void CPictureHold::Hold(const CMemoFields& asRead, const CMemoFields& shown) {
    // A later hold replaces the earlier one whole.
    held_ = std::make_unique<CHeld>(CHeld{Of(asRead), Of(shown)});
}

bool CPictureHold::Applies(const CMemoFields& memo) const {
    return held_ && Of(memo) == held_->shown;
}

void CPictureHold::Restore(CMemoFields& record) const {
    if (!held_) return;
    const CHeldFields& asRead = held_->asRead;
    record.imageFile = asRead.imageFile;
    record.text = asRead.text;
    record.showComment = asRead.showComment;
    record.sizeMode = asRead.sizeMode;
}
