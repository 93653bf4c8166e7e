/*
 * Makes the memo records, memo file bytes and pictures the tests start from, and reads memo files
 * back. One memo builder fills a record with fixed values and the other overrides some of them;
 * encoding and decoding go through the program's record list code, and pictures through its CDib.
 * Results come back as bytes, so the caller decides where they are stored.
 */
#include "memo_files.h"

#include "media/dib.h"
#include "records/archive.h"
#include "records/record_list.h"

namespace kit {

CMemoData PlainMemo(const CRect& rect, const std::string& text) {
    CMemoData m;
    m.windowRect = rect;
    m.textColor = 0x000000;
    m.backColor = 0xFFFFFF;
    m.text = text;
    m.font.height = -15;
    m.font.weight = 400;
    m.font.charSet = 128;        // SHIFTJIS_CHARSET
    m.font.quality = 3;          // NONANTIALIASED_QUALITY
    m.font.pitchAndFamily = 34;  // VARIABLE_PITCH | FF_SWISS
    m.font.SetFaceName("ＭＳ Ｐゴシック");
    m.frameKind = 11;
    return m;
}

CMemoData ShownMemo(int left, int top, int width, int height, const std::string& text, ColorRef ink, ColorRef back,
                    int frame) {
    CMemoData m = PlainMemo(CRect{left, top, left + width, top + height}, text);
    m.textColor = ink;
    m.backColor = back;
    m.frameKind = frame;
    m.marginX = 6;
    m.marginY = 4;
    m.lineSpacing = 2;
    return m;
}

std::string MemoFileBytes(const std::vector<CMemoData>& memos) {
    return EncodeRecordList(memos);
}

bool ParseMemoFile(const std::string& bytes, std::vector<CMemoData>& memos) {
    try {
        CMemoryStream in(bytes);
        memos = ReadRecordList<CMemoData>(in);
        return true;
    } catch (const CArchiveException&) {
        // The assignment above happens only after the whole list was read, so this drops what the
        // caller had in memos before; false comes with an empty list.
        memos.clear();
        return false;
    }
}

std::string BmpFile(int width, int height, const std::function<ColorRef(int x, int y)>& colorAt) {
    CDib dib;
    if (!dib.Create(width, height, 24)) return std::string();
    std::vector<uint8_t>& rows = dib.MutableBits();
    const uint32_t stride = dib.Stride();
    for (int y = 0; y < height; ++y) {
        // The picture's top row goes last in the buffer: with height 2, y = 0 lands in row 1.
        // Stepping by the stride skips the padding at each row's end.
        uint8_t* row = rows.data() + static_cast<size_t>(height - 1 - y) * stride;
        for (int x = 0; x < width; ++x) {
            const ColorRef c = colorAt(x, y);
            row[x * 3] = static_cast<uint8_t>(BlueOf(c));
            row[x * 3 + 1] = static_cast<uint8_t>(GreenOf(c));
            row[x * 3 + 2] = static_cast<uint8_t>(RedOf(c));
        }
    }
    const std::vector<uint8_t> bytes = dib.FileBytes();
    return std::string(bytes.begin(), bytes.end());
}

std::string SolidBmpFile(int width, int height, ColorRef color) {
    return BmpFile(width, height, [color](int, int) { return color; });
}

bool IsNewMediaName(const std::string& path, const std::string& folder, const std::string& ext) {
    if (path.size() != folder.size() + 8 + ext.size() || path.compare(0, folder.size(), folder) != 0) return false;
    const std::string name = path.substr(folder.size());
    // The search returns 8 only when positions 2 to 7 are digits and position 8 is not, as in
    // "ms012345.bmp".
    return name.compare(0, 2, "ms") == 0 && name.find_first_not_of("0123456789", 2) == 8 && name.substr(8) == ext;
}

}  // namespace kit

void PrintTo(const CRect& r, std::ostream* os) {
    *os << "(" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ")";
}
