// Test doubles for the memo drawing: a monospace measurer and a canvas that
// rasterises fills into a small pixel grid and records everything else.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "memowindow/canvas.h"

namespace memo {

// Every single-byte character is one column and every double-byte
// character two; a tab advances to the next multiple of eight columns.
class CMonoMeasure : public ITextMeasure {
public:
    CMonoMeasure(int32_t columnWidth, int32_t lineHeight, int32_t charHeight)
        : columnWidth_(columnWidth), lineHeight_(lineHeight), charHeight_(charHeight) {}

    CExtent MeasureLine(const std::string& line) const override;
    int32_t CharHeight() const override { return charHeight_; }
    int MeasureCalls() const { return calls_; }

private:
    int32_t columnWidth_, lineHeight_, charHeight_;
    mutable int calls_ = 0;
};

class CTestCanvas : public ICanvas {
public:
    struct CTextCall {
        CRect cell;
        std::string text;
        ColorRef color;
    };
    struct CCheckBoxCall {
        CPoint at;
        bool checked;
    };

    CTestCanvas(int32_t width, int32_t height, ColorRef background, const CMonoMeasure& measure);

    CExtent MeasureLine(const std::string& line) const override { return measure_.MeasureLine(line); }
    int32_t CharHeight() const override { return measure_.CharHeight(); }
    void FillRect(const CRect& r, ColorRef color) override;
    void InvertRect(const CRect& r) override;
    void DrawTextLine(const CRect& cell, const std::string& line, ColorRef color) override;
    void DrawCheckBox(CPoint at, bool checked) override;
    void DrawPicture(const CRect& r) override;
    void DrawVoiceIcon(CPoint at) override;
    void DrawLinkIcon(CPoint at) override;
    void FillEllipse(const CRect& box, ColorRef fill) override;

    // Colour of a pixel; 0xFFFFFFFF outside the grid.
    ColorRef Pixel(int32_t x, int32_t y) const;

    std::vector<CTextCall> texts;
    std::vector<CCheckBoxCall> checkBoxes;
    // One word per drawing step, in call order ("fill", "text", "picture"...);
    // consecutive calls of one kind make one step.
    std::vector<std::string> steps;

private:
    void Step(const char* name);

    int32_t width_, height_;
    std::vector<ColorRef> pixels_;
    const CMonoMeasure& measure_;
};

}  // namespace memo
