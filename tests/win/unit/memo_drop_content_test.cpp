// What a memo reads from a dropped data object: its text up to the first
// NUL and never beyond its block, else its file list.
#include <windows.h>
#include <ole2.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "memowindow/win/memo_drop_target.h"

namespace {

class DropContentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr))); }
    void TearDown() override {
        if (data_) data_->Release();
        ::OleUninitialize();
    }

    // The clipboard holds these blocks, then is read as a data object.
    IDataObject* Offer(const std::vector<std::pair<UINT, std::string>>& blocks) {
        EXPECT_TRUE(::OpenClipboard(nullptr));
        ::EmptyClipboard();
        for (const auto& block : blocks) {
            HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, block.second.size());
            std::memcpy(::GlobalLock(memory), block.second.data(), block.second.size());
            ::GlobalUnlock(memory);
            ::SetClipboardData(block.first, memory);
        }
        ::CloseClipboard();
        EXPECT_TRUE(SUCCEEDED(::OleGetClipboard(&data_)));
        return data_;
    }
    static std::string FileList(const std::vector<std::string>& paths) {
        DROPFILES header{};
        header.pFiles = sizeof header;
        std::string block(reinterpret_cast<const char*>(&header), sizeof header);
        for (const std::string& path : paths) block += path + '\0';
        return block + '\0';
    }

    IDataObject* data_ = nullptr;
};

TEST_F(DropContentTest, TextEndsAtItsFirstNulOrAtTheEndOfItsBlock) {
    EXPECT_EQ(ReadDropContent(Offer({{CF_TEXT, std::string("一行目\r\n二行目\0ignored", 24)}})).text,
              "一行目\r\n二行目");
    // No NUL at all: nothing beyond the block is read.
    const std::string text = ReadDropContent(Offer({{CF_TEXT, std::string("abc")}})).text;
    EXPECT_LE(text.size(), 3u);
    EXPECT_EQ(text, std::string("abc").substr(0, text.size()));
}

TEST_F(DropContentTest, TextWinsOverFiles) {
    CDropContent content =
        ReadDropContent(Offer({{CF_TEXT, std::string("text", 5)}, {CF_HDROP, FileList({"C:\\a.txt"})}}));
    EXPECT_EQ(content.text, "text");
    EXPECT_TRUE(content.files.empty());
}

TEST_F(DropContentTest, EmptyTextLeavesTheFiles) {
    CDropContent content = ReadDropContent(
        Offer({{CF_TEXT, std::string(1, '\0')}, {CF_HDROP, FileList({"C:\\a.txt", "C:\\日本語\\b.txt"})}}));
    EXPECT_TRUE(content.text.empty());
    EXPECT_EQ(content.files, (std::vector<std::string>{"C:\\a.txt", "C:\\日本語\\b.txt"}));
}

TEST_F(DropContentTest, NothingKnownGivesNothing) {
    CDropContent content = ReadDropContent(Offer({{CF_DIB, std::string(40, '\0')}}));
    EXPECT_TRUE(content.text.empty());
    EXPECT_TRUE(content.files.empty());
    EXPECT_TRUE(ReadDropContent(nullptr).files.empty());
}

}  // namespace
