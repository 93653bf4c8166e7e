// Carrying a look between a memo and a style. Which fields travel depends
// on the operation: saving a memo as a style keeps its line spacing, a
// copied and pasted style does not carry it, and the name and template
// belong to styles alone.
#pragma once

#include <string>

#include "records/memo_record.h"
#include "records/style_record.h"

// The fields every transfer carries, in both directions, between any two
// of a memo, a style and the property sheet's working state: colours,
// font, margins, frame and lettering (not the line spacing).
template <class TFrom, class TTo>
void CopyLook(const TFrom& from, TTo& to) {
    to.textColor = from.textColor;
    to.backColor = from.backColor;
    to.font = from.font;
    to.marginX = from.marginX;
    to.marginY = from.marginY;
    to.frameKind = from.frameKind;
    to.textEffect = from.textEffect;
}

// "スタイルの保存": the memo's look with its line spacing and picture path
// (the file is not copied), the given name and an empty template.
CStyle StyleFromMemo(const CMemoData& memo, const std::string& name);

// "スタイルのコピー": the memo's look without line spacing, name or template.
CStyle CopiedStyle(const CMemoData& memo);

// The look a pasted style gives a memo, picture path included; the caller
// has already replaced a picture the memo must own by its own copy.
void ApplyPastedStyle(const CStyle& style, const std::string& imageFile, CMemoData& memo);

// The look a style gives a new memo, and the memo being written when the
// style is chosen in the editor: a pasted style's look with its line
// spacing.
void ApplyStyleLook(const CStyle& style, const std::string& imageFile, CMemoData& memo);
