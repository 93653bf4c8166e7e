/*
 * Moves looks between memos and styles in layers: CopyLook carries the shared fields, copying and
 * pasting add the picture path, and saving or applying a style builds on those and adds the line
 * spacing.
 */
#include "records/style_transfer.h"

CStyle StyleFromMemo(const CMemoData& memo, const std::string& name) {
    CStyle style = CopiedStyle(memo);
    style.lineSpacing = memo.lineSpacing;
    style.name = name;
    return style;
}

CStyle CopiedStyle(const CMemoData& memo) {
    CStyle style;
    CopyLook(memo, style);
    style.imageFile = memo.imageFile;
    return style;
}

void ApplyPastedStyle(const CStyle& style, const std::string& imageFile, CMemoData& memo) {
    CopyLook(style, memo);
    memo.imageFile = imageFile;
}

void ApplyStyleLook(const CStyle& style, const std::string& imageFile, CMemoData& memo) {
    ApplyPastedStyle(style, imageFile, memo);
    memo.lineSpacing = style.lineSpacing;
}
