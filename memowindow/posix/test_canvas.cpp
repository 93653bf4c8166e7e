/*
 * Lets drawing code run without a real device and leaves its results open to inspection.
 * CTestCanvas passes measuring on to a CMonoMeasure it holds by reference, so the measurer must
 * outlive the canvas. Drawing calls log their kind through Step, but only fills and inversions
 * change pixels; text and check boxes are kept with their arguments.
 */
#include "memowindow/posix/test_canvas.h"

#include <algorithm>

#include "base/cp932.h"

namespace memo {

CExtent CMonoMeasure::MeasureLine(const std::string& line) const {
    ++calls_;
    int64_t columns = 0;
    for (size_t i = 0; i < line.size();) {
        const size_t len = cp932::CharLen(line, i);
        // A tab moves on even from a tab stop: column 3 goes to 8, and column 8 to 16.
        if (line[i] == '\t')
            columns = (columns / 8 + 1) * 8;
        else
            columns += static_cast<int64_t>(len);
        i += len;
    }
    return CExtent{static_cast<int32_t>(columns * columnWidth_), lineHeight_};
}

CTestCanvas::CTestCanvas(int32_t width, int32_t height, ColorRef background, const CMonoMeasure& measure)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, background), measure_(measure) {}

void CTestCanvas::Step(const char* name) {
    // Only neighbours are merged: fill, fill, text, fill is logged as fill, text, fill.
    if (steps.empty() || steps.back() != name) steps.push_back(name);
}

void CTestCanvas::FillRect(const CRect& r, ColorRef color) {
    Step("fill");
    // Clipping to the grid keeps the index valid; a rectangle wholly outside changes no pixel but
    // still logs its step.
    for (int32_t y = std::max(0, r.top); y < std::min(height_, r.bottom); ++y)
        for (int32_t x = std::max(0, r.left); x < std::min(width_, r.right); ++x)
            pixels_[static_cast<size_t>(y) * width_ + x] = color;
}

void CTestCanvas::InvertRect(const CRect& r) {
    Step("invert");
    // The XOR flips the three colour bytes and leaves the top one, so inverting twice restores the
    // pixel.
    for (int32_t y = std::max(0, r.top); y < std::min(height_, r.bottom); ++y)
        for (int32_t x = std::max(0, r.left); x < std::min(width_, r.right); ++x)
            pixels_[static_cast<size_t>(y) * width_ + x] ^= 0xFFFFFF;
}

void CTestCanvas::DrawTextLine(const CRect& cell, const std::string& line, ColorRef color) {
    Step("text");
    texts.push_back(CTextCall{cell, line, color});
}

void CTestCanvas::DrawCheckBox(CPoint at, bool checked) {
    Step("checkbox");
    checkBoxes.push_back(CCheckBoxCall{at, checked});
}

void CTestCanvas::DrawPicture(const CRect&) {
    Step("picture");
}
void CTestCanvas::DrawVoiceIcon(CPoint) {
    Step("voice");
}
void CTestCanvas::DrawLinkIcon(CPoint) {
    Step("link");
}
void CTestCanvas::FillEllipse(const CRect&, ColorRef) {
    Step("dot");
}

ColorRef CTestCanvas::Pixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0xFFFFFFFF;
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

}  // namespace memo
