// Pictures through the real clipboard: a memo's picture put there as a
// device-independent bitmap, and a clipboard bitmap saved as a new file.
#include "store/win/clipboard_picture.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "media/dib.h"
#include "store/win/win_file_system.h"

namespace {

// A packed 24-bit bitmap, each pixel's bytes its index.
std::string Packed(int width, int height) {
    CDib dib;
    // ASSERT_TRUE returns without a value and so cannot be used in a function that returns a
    // string.
    EXPECT_TRUE(dib.Create(width, height, 24));
    // The value would wrap after 255, but the small bitmaps used here stay below that, so a byte
    // out of place shows in a comparison.
    for (size_t i = 0; i < dib.MutableBits().size(); ++i) dib.MutableBits()[i] = static_cast<uint8_t>(i);
    const std::vector<uint8_t> bytes = dib.PackedCopy();
    return std::string(bytes.begin(), bytes.end());
}

// Empty means either that the clipboard could not be opened or that it holds nothing in this
// format.
std::string ClipboardBytes(UINT format) {
    std::string out;
    if (!::OpenClipboard(nullptr)) return out;
    if (HANDLE data = ::GetClipboardData(format)) {
        const char* p = static_cast<const char*>(::GlobalLock(data));
        // GlobalSize may be larger than the size asked for when the block was made, so callers
        // compare only the leading bytes.
        if (p) out.assign(p, ::GlobalSize(data));
        ::GlobalUnlock(data);
    }
    ::CloseClipboard();
    return out;
}

// A failed ASSERT leaves only this helper, and the calling test goes on.
void PutClipboard(UINT format, const std::string& bytes) {
    ASSERT_TRUE(::OpenClipboard(nullptr));
    ::EmptyClipboard();
    // The clipboard needs a movable block. After SetClipboardData succeeds the system owns it, so
    // it is not freed here.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(::GlobalLock(block), bytes.data(), bytes.size());
    ::GlobalUnlock(block);
    ::SetClipboardData(format, block);
    ::CloseClipboard();
}

const uint8_t* Bytes(const std::string& s) {
    return reinterpret_cast<const uint8_t*>(s.data());
}

class ClipboardPicture : public ::testing::Test {
protected:
    void SetUp() override {
        // Without WS_VISIBLE the window never appears. It only serves as the clipboard's owner.
        owner_ = ::CreateWindowExA(0, "STATIC", "", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
        char temp[MAX_PATH];
        ::GetTempPathA(MAX_PATH, temp);
        // The process ID keeps test processes running side by side from sharing a file, and a
        // leftover of that name is deleted before each test.
        path_ = std::string(temp) + "tn-clip-" + std::to_string(::GetCurrentProcessId()) + ".bmp";
        ::DeleteFileA(path_.c_str());
    }
    void TearDown() override {
        ::DeleteFileA(path_.c_str());
        ::DestroyWindow(owner_);
    }
    HWND owner_ = nullptr;
    std::string path_;
    CWinFileSystem fs_;
};

TEST_F(ClipboardPicture, APictureGoesOnTheClipboardAsItsPackedBitmap) {
    // Seven bytes are the six letters and the terminating zero that CF_TEXT requires.
    PutClipboard(CF_TEXT, std::string("before", 7));
    const std::string packed = Packed(3, 2);
    EXPECT_TRUE(CopyPictureToClipboard(owner_, Bytes(packed), packed.size()));
    const std::string offered = ClipboardBytes(CF_DIB);
    ASSERT_GE(offered.size(), packed.size());
    EXPECT_EQ(offered.substr(0, packed.size()), packed);
    EXPECT_FALSE(::IsClipboardFormatAvailable(CF_TEXT));  // the old contents are replaced
}

TEST_F(ClipboardPicture, APictureWithoutBitsOrThatDoesNotHoldTogetherLeavesTheClipboard) {
    PutClipboard(CF_TEXT, std::string("kept", 5));
    std::string broken = Packed(3, 2);
    // Byte 14 is the low byte of biBitCount in the BITMAPINFOHEADER, so 24 becomes 7 while the
    // sizes stay plausible.
    broken[14] = 7;  // no bitmap has 7 bits a pixel
    EXPECT_FALSE(CopyPictureToClipboard(owner_, Bytes(broken), broken.size()));
    // 40 bytes are the BITMAPINFOHEADER alone, with no pixels after it.
    const std::string headerOnly = Packed(3, 2).substr(0, 40);
    EXPECT_FALSE(CopyPictureToClipboard(owner_, Bytes(headerOnly), headerOnly.size()));
    EXPECT_FALSE(CopyPictureToClipboard(owner_, nullptr, 0));
    EXPECT_EQ(ClipboardBytes(CF_TEXT).substr(0, 4), "kept");
}

TEST_F(ClipboardPicture, TheClipboardBitmapIsSavedAsANewBitmapFile) {
    const std::string packed = Packed(4, 3);
    PutClipboard(CF_DIB, packed);
    ASSERT_TRUE(SaveClipboardPicture(owner_, fs_, path_));

    HANDLE file = ::CreateFileA(path_.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    // Ample for a 4 by 3 bitmap: 14 + 40 bytes of headers and three rows of 12 bytes make 90.
    char buffer[4096];
    DWORD got = 0;
    ::ReadFile(file, buffer, sizeof buffer, &got, nullptr);
    ::CloseHandle(file);
    CDib saved;
    ASSERT_TRUE(saved.Read(reinterpret_cast<const uint8_t*>(buffer), got));
    const std::vector<uint8_t> back = saved.PackedCopy();
    // The packed form has no file header, so the comparison covers the info header and the pixels.
    EXPECT_EQ(std::string(back.begin(), back.end()), packed);
}

TEST_F(ClipboardPicture, NoBitmapOnTheClipboardSavesNothingAndSaysNothing) {
    PutClipboard(CF_TEXT, std::string("text", 5));
    // A message box would hold the test here, as nothing in it answers one.
    EXPECT_FALSE(SaveClipboardPicture(owner_, fs_, path_));
    EXPECT_EQ(::GetFileAttributesA(path_.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
