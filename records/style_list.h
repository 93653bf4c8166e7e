// The ordered style list, whose head is the style for new memos, the
// built-in style that stands in while the list is empty, and the style
// clipboard.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "records/style_record.h"

// A style as the lists that offer it show it: its name, or
// "* ﾀｲﾄﾙ未設定 *" for a style without one.
std::string StyleEntryText(const CStyle& style);

// Black on grey, frame 1, margins 1, "ＭＳ Ｐゴシック" at height -15.
CStyle DefaultStyle();

class CStyleList {
public:
    CStyleList() = default;
    explicit CStyleList(std::vector<CStyle> styles) : styles_(std::move(styles)) {}

    size_t Count() const { return styles_.size(); }
    bool IsEmpty() const { return styles_.empty(); }
    const CStyle& At(size_t index) const { return styles_.at(index); }
    CStyle& At(size_t index) { return styles_.at(index); }
    const std::vector<CStyle>& Styles() const { return styles_; }
    std::vector<const CStyle*> Pointers() const;

    // The style for new memos: the first one, or the built-in style.
    CStyle Head() const { return styles_.empty() ? DefaultStyle() : styles_.front(); }

    // At the head when it is to be used for new memos, else at the tail.
    void Add(CStyle style, bool useForNewMemos);
    void Remove(size_t index);
    // Swap with the neighbour; false at the end of the list.
    bool MoveUp(size_t index);
    bool MoveDown(size_t index);

private:
    std::vector<CStyle> styles_;
};

// One copied style, empty until the first copy.
class CStyleClipboard {
public:
    bool HasStyle() const { return hasStyle_; }
    const CStyle& Style() const { return style_; }
    void Set(const CStyle& style) {
        style_ = style;
        hasStyle_ = true;
    }

private:
    CStyle style_;
    bool hasStyle_ = false;
};
