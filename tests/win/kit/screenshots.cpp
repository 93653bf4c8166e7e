/*
 * Saves, loads and compares screenshots as BMP files. ScreenAreaMatches captures the screen
 * repeatedly and hands its last shot to MatchesReference, which either writes the reference or
 * loads it and counts the pixels that differ. Pixels are held in memory as 0x00RRGGBB, top row
 * first, and are converted to and from the file's layout only in SaveImage and LoadImage.
 */
#include "screenshots.h"

#include <cstdlib>
#include <map>

#include "media/dib.h"

namespace kit {

bool SaveImage(const CImage& image, const std::string& path) {
    // Colour to palette index. The map is sorted, so indexes follow the colour values and equal
    // images give equal palettes.
    std::map<uint32_t, uint8_t> palette;
    for (uint32_t px : image.pixels) {
        // The 257th colour already rules out a palette, so the rest need not be looked at.
        if (palette.size() > 256) break;
        palette.emplace(px, 0);
    }
    const bool indexed = palette.size() <= 256;
    CDib dib;
    if (!dib.Create(image.width, image.height, indexed ? 8 : 24)) return false;
    // Create lays out the header and colour table; this copy is filled in and later joined with
    // the rows.
    std::vector<uint8_t> info(dib.Info(), dib.Info() + dib.InfoSize());
    if (indexed) {
        uint8_t* table = info.data() + (dib.ColorTable() - dib.Info());
        uint8_t next = 0;
        for (auto& entry : palette) {
            entry.second = next;
            // Table entries are blue, green, red and a spare byte: 0x102030 is stored as 30 20 10.
            table[next * 4] = static_cast<uint8_t>(entry.first);
            table[next * 4 + 1] = static_cast<uint8_t>(entry.first >> 8);
            table[next * 4 + 2] = static_cast<uint8_t>(entry.first >> 16);
            ++next;
        }
    }
    // Zeroed, so the padding at the end of each row is the same in every file.
    std::vector<uint8_t> rows(dib.Bits().size(), 0);
    const uint32_t stride = dib.Stride();
    for (int y = 0; y < image.height; ++y) {
        // Rows are stored bottom-up: with a height of 3, image row 0 goes to stored row 2.
        uint8_t* row = rows.data() + static_cast<size_t>(image.height - 1 - y) * stride;
        for (int x = 0; x < image.width; ++x) {
            const uint32_t px = image.At(x, y);
            if (indexed) {
                row[x] = palette[px];
            } else {
                row[x * 3] = static_cast<uint8_t>(px);
                row[x * 3 + 1] = static_cast<uint8_t>(px >> 8);
                row[x * 3 + 2] = static_cast<uint8_t>(px >> 16);
            }
        }
    }
    CDib out;
    if (!out.AttachMemory(info.data(), info.size(), rows.data(), rows.size())) return false;
    const std::vector<uint8_t> bytes = out.FileBytes();
    return WriteFileBytes(path, std::string(bytes.begin(), bytes.end()));
}

bool LoadImage(const std::string& path, CImage& image) {
    const std::string bytes = ReadFileBytes(path);
    CDib dib;
    if (!dib.Read(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())) return false;
    const CDibHeader h = dib.Header();
    // The two depths that SaveImage writes; the pixel loop knows no others.
    if (h.bitCount != 8 && h.bitCount != 24) return false;
    const CDibSize size = dib.GetDimensions();
    image.width = size.cx;
    image.height = size.cy;
    image.pixels.assign(static_cast<size_t>(size.cx) * size.cy, 0);
    const uint32_t stride = dib.Stride();
    for (int y = 0; y < size.cy; ++y) {
        // A negative height marks a top-down bitmap, whose rows are already in image order.
        const int stored = h.height < 0 ? y : size.cy - 1 - y;
        const uint8_t* row = dib.Bits().data() + static_cast<size_t>(stored) * stride;
        for (int x = 0; x < size.cx; ++x) {
            const uint8_t* bgr = row + x * 3;
            if (h.bitCount == 8) {
                // An index past the colour table would read beyond it. The image is already
                // resized and partly filled here, so it is of no use after false.
                if (row[x] >= dib.ColorCount()) return false;
                bgr = dib.ColorTable() + row[x] * 4;
            }
            image.pixels[static_cast<size_t>(y) * size.cx + x] = bgr[0] | bgr[1] << 8 | bgr[2] << 16;
        }
    }
    return true;
}

int DifferingPixels(const CImage& a, const CImage& b, int tolerance) {
    // Images of unequal size count as wholly different: 10 x 10 against 10 x 20 gives 100 + 200 =
    // 300.
    if (a.width != b.width || a.height != b.height) return a.width * a.height + b.width * b.height;
    int differing = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift : {0, 8, 16}) {
            const int d =
                static_cast<int>((a.pixels[i] >> shift) & 0xFF) - static_cast<int>((b.pixels[i] >> shift) & 0xFF);
            // The limit itself is allowed: with a tolerance of 2, a channel off by 2 passes and
            // one off by 3 does not.
            if (d > tolerance || d < -tolerance) {
                ++differing;
                // One channel is enough, and a pixel counts once even if all three differ.
                break;
            }
        }
    return differing;
}

::testing::AssertionResult MatchesReference(const CImage& shot, const std::string& name, int tolerance,
                                            int maxDiffering) {
    const std::string reference = SourceDir() + "tests\\win\\e2e\\reference\\" + name + ".bmp";
    const char* update = std::getenv("TN_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        if (!SaveImage(shot, reference)) return ::testing::AssertionFailure() << "cannot write " << reference;
        return ::testing::AssertionSuccess() << "wrote " << reference;
    }
    CImage expected;
    if (!LoadImage(reference, expected)) return ::testing::AssertionFailure() << "cannot read " << reference;
    const int differing = DifferingPixels(shot, expected, tolerance);
    if (differing <= maxDiffering) return ::testing::AssertionSuccess();
    const std::string actual = ExeDir() + name + ".actual.bmp";
    SaveImage(shot, actual);
    return ::testing::AssertionFailure() << differing << " pixels of " << shot.width << " x " << shot.height
                                         << " differ from " << reference << " (expected " << expected.width << " x "
                                         << expected.height << "); the screenshot is in " << actual;
}

::testing::AssertionResult ScreenAreaMatches(const RECT& area, const std::string& name, int tolerance,
                                             int maxDiffering) {
    CImage shot = CaptureScreenArea(area);
    const char* update = std::getenv("TN_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        CImage previous;
        const bool settled = WaitFor([&] {
            // Settled means two captures 200 ms apart without a single differing pixel.
            previous = shot;
            ::Sleep(200);
            shot = CaptureScreenArea(area);
            return DifferingPixels(previous, shot, 0) == 0;
        });
        if (!settled) return ::testing::AssertionFailure() << "the screen did not settle for " << name;
    } else {
        // The outcome is not needed here, since the last shot is judged again below. Each failed
        // try overwrites the .actual.bmp, so the latest one remains.
        WaitFor(
            [&] {
                shot = CaptureScreenArea(area);
                return static_cast<bool>(MatchesReference(shot, name, tolerance, maxDiffering));
            },
            10000);
    }
    // While references are being written, this call is the one that writes the file.
    return MatchesReference(shot, name, tolerance, maxDiffering);
}

}  // namespace kit
