/*
 * Keeps two copies of the same four fields, as read and as shown, and compares a memo with the
 * shown copy by value. Restore makes no check of its own, so callers need Hold and a true Applies
 * first.
 */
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
    holding_ = true;
    asRead_ = Of(asRead);
    shown_ = Of(shown);
}

bool CPictureHold::Applies(const CMemoFields& memo) const {
    return holding_ && Of(memo) == shown_;
}

void CPictureHold::Restore(CMemoFields& record) const {
    record.imageFile = asRead_.imageFile;
    record.text = asRead_.text;
    record.showComment = asRead_.showComment;
    record.sizeMode = asRead_.sizeMode;
}
