// Memo files for the end-to-end tests, written and read with the program's
// own record code, and the pictures they name.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "base/geometry.h"
#include "records/memo_record.h"

namespace kit {

// A manual-size, normal-placement memo in a bitmap-font-like look that
// draws the same on every run: black on white, "ＭＳ Ｐゴシック" 15 pixels,
// no anti-aliasing, frame kind 11 (none), no margins.
CMemoData PlainMemo(const CRect& rect, const std::string& text);
// The same at left, top in the colours and frame given, with margins of 6
// and 4 and a line spacing of 2: a memo of the screenshots.
CMemoData ShownMemo(int left, int top, int width, int height, const std::string& text, ColorRef ink, ColorRef back,
                    int frame);

std::string MemoFileBytes(const std::vector<CMemoData>& memos);
// The memos of a memo file; false when it cannot be read.
bool ParseMemoFile(const std::string& bytes, std::vector<CMemoData>& memos);

// A 24-bit BMP file of the size, each pixel coloured by colorAt(x, y)
// (0x00BBGGRR); rows bottom-up as BMP files keep them.
std::string BmpFile(int width, int height, const std::function<ColorRef(int x, int y)>& colorAt);
std::string SolidBmpFile(int width, int height, ColorRef color);

// A name the program gives a new picture or sound file of its own: folder
// (with its final '\\') + "ms" + six digits + ext (".bmp", ".wav"). The
// number is picked at random among the free ones.
bool IsNewMediaName(const std::string& path, const std::string& folder, const std::string& ext);

// RECT and CRect share their layout; this keeps the tests' tables short.
template <class TRect>
CRect ToCRect(const TRect& r) {
    return CRect{r.left, r.top, r.right, r.bottom};
}

}  // namespace kit

// gtest prints rectangles as "(left, top, right, bottom)".
void PrintTo(const CRect& r, std::ostream* os);
