#include "memowindow/text_layout.h"

#include <algorithm>

#include "base/cp932.h"
#include "base/int_math.h"

namespace memo {

namespace {

// Display lines of a text: split at LF, each without trailing white space
// (its CR included), an empty line kept as one space so it keeps its height.
std::vector<std::string> DisplayLines(const std::string& text) {
    const std::string body = cp932::TrimRight(text);
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        // LF is never a trail byte, so a byte search cannot split a character.
        const size_t lf = body.find('\n', start);
        std::string line =
            cp932::TrimRight(body.substr(start, lf == std::string::npos ? std::string::npos : lf - start));
        lines.push_back(line.empty() ? std::string(" ") : line);
        if (lf == std::string::npos) break;
        start = lf + 1;
    }
    return lines;
}

// Byte offsets of the character ends of line, found scanning forward.
std::vector<size_t> CharEnds(const std::string& line) {
    std::vector<size_t> ends;
    for (size_t p = 0; p < line.size();) {
        p += cp932::CharLen(line, p);
        ends.push_back(p);
    }
    return ends;
}

// Number of characters of the longest head of line (taken from ends) that
// is at most width wide, at least 1. Prefix widths grow with their length,
// so a galloping search finds the same head as trying shorter and shorter
// heads from the end, with few measurements.
size_t FittingChars(const ITextMeasure& measure, const std::string& line, const std::vector<size_t>& ends, size_t first,
                    int64_t width) {
    const size_t available = ends.size() - first;
    const size_t base = first == 0 ? 0 : ends[first - 1];
    auto fits = [&](size_t chars) {
        return measure.MeasureLine(line.substr(base, ends[first + chars - 1] - base)).cx <= width;
    };
    if (!fits(1)) return 1;
    size_t good = 1, bad = available + 1;
    for (size_t step = 2; step <= available; step *= 2) {
        if (!fits(step)) {
            bad = step;
            break;
        }
        good = step;
    }
    if (bad == available + 1) {
        if (fits(available)) return available;
        bad = available;
    }
    while (bad - good > 1) {
        const size_t mid = good + (bad - good) / 2;
        if (fits(mid))
            good = mid;
        else
            bad = mid;
    }
    return good;
}

class CPlacer {
public:
    CPlacer(CTextLayout& out, const CRect& r, int32_t spacing, bool clip)
        : out_(out), r_(r), spacing_(spacing), clip_(clip), y_(r.top) {}

    // False when the line starts below the bottom and the layout must stop.
    bool Place(std::string text, CExtent size) {
        if (clip_ && y_ >= r_.bottom) {
            out_.complete = false;
            return false;
        }
        int64_t bottom = y_ + size.cy;
        if (clip_) bottom = std::min<int64_t>(bottom, r_.bottom);
        CTextLine line{std::move(text), CRect{r_.left, ClampToInt32(y_), ClampToInt32(int64_t{r_.left} + size.cx),
                                              ClampToInt32(bottom)}};
        out_.lines.push_back(std::move(line));
        widest_ = std::max<int64_t>(widest_, size.cx);
        y_ += int64_t{size.cy} + spacing_;
        return true;
    }

    int64_t Widest() const { return widest_; }
    int64_t TextHeight() const { return y_ - r_.top - spacing_; }

private:
    CTextLayout& out_;
    CRect r_;
    int64_t spacing_;
    bool clip_;
    int64_t y_;
    int64_t widest_ = 0;
};

}  // namespace

CTextLayout LayoutText(const ITextMeasure& measure, const std::string& text, const CRect& r, int32_t spacing) {
    CTextLayout out;
    out.bounds = r;
    const int64_t width = int64_t{r.right} - r.left;
    const bool unwrapped = width == 0;
    CPlacer placer(out, r, spacing, !unwrapped);
    for (const std::string& line : DisplayLines(text)) {
        const CExtent size = measure.MeasureLine(line);
        if (unwrapped || size.cx <= width) {
            if (!placer.Place(line, size)) break;
            continue;
        }
        const std::vector<size_t> ends = CharEnds(line);
        bool stopped = false;
        for (size_t first = 0; first < ends.size() && !stopped;) {
            const size_t chars = FittingChars(measure, line, ends, first, width);
            const size_t begin = first == 0 ? 0 : ends[first - 1];
            std::string part = line.substr(begin, ends[first + chars - 1] - begin);
            const CExtent partSize = measure.MeasureLine(part);
            stopped = !placer.Place(std::move(part), partSize);
            first += chars;
        }
        if (stopped) break;
    }
    if (unwrapped) out.bounds.right = ClampToInt32(int64_t{r.left} + placer.Widest());
    out.bounds.bottom = ClampToInt32(int64_t{r.top} + placer.TextHeight());
    return out;
}

CExtent MeasureText(const ITextMeasure& measure, const std::string& text, int32_t spacing) {
    const CRect bounds = LayoutText(measure, text, CRect{}, spacing).bounds;
    return CExtent{bounds.right, bounds.bottom};
}

void DrawLayout(ICanvas& canvas, const CTextLayout& layout, int32_t dx, int32_t dy, ColorRef color) {
    // Clamped: a stored line spacing can carry cells to the edge of the range.
    for (const CTextLine& line : layout.lines) canvas.DrawTextLine(ShiftedClamped(line.cell, dx, dy), line.text, color);
}

}  // namespace memo
