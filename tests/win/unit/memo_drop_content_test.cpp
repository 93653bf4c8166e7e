// What a memo reads from a dropped data object: its text up to the first
// NUL and never beyond its block, Unicode made CP932 by the program's own
// table, else its file list.
#include <windows.h>
#include <ole2.h>
#include <shlobj.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit.h"
#include "memowindow/win/memo_drop_target.h"
#include "wide_strings.h"

namespace {

// A drag source that offers its blocks as they are: unlike the clipboard,
// nothing makes one text form from the other.
class CSourceData : public IDataObject {
public:
    explicit CSourceData(std::vector<std::pair<CLIPFORMAT, std::string>> blocks) : blocks_(std::move(blocks)) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDataObject)) {
            *object = static_cast<IDataObject*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE GetData(FORMATETC* format, STGMEDIUM* medium) override {
        for (const auto& block : blocks_) {
            if (block.first != format->cfFormat || !(format->tymed & TYMED_HGLOBAL)) continue;
            HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, block.second.size());
            std::memcpy(::GlobalLock(memory), block.second.data(), block.second.size());
            ::GlobalUnlock(memory);
            medium->tymed = TYMED_HGLOBAL;
            medium->hGlobal = memory;
            medium->pUnkForRelease = nullptr;
            return S_OK;
        }
        return DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetDataHere(FORMATETC*, STGMEDIUM*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE QueryGetData(FORMATETC* format) override {
        for (const auto& block : blocks_)
            if (block.first == format->cfFormat) return S_OK;
        return DV_E_FORMATETC;
    }
    HRESULT STDMETHODCALLTYPE GetCanonicalFormatEtc(FORMATETC*, FORMATETC* out) override {
        out->ptd = nullptr;
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE SetData(FORMATETC*, STGMEDIUM*, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE EnumFormatEtc(DWORD, IEnumFORMATETC**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE DAdvise(FORMATETC*, DWORD, IAdviseSink*, DWORD*) override {
        return OLE_E_ADVISENOTSUPPORTED;
    }
    HRESULT STDMETHODCALLTYPE DUnadvise(DWORD) override { return OLE_E_ADVISENOTSUPPORTED; }
    HRESULT STDMETHODCALLTYPE EnumDAdvise(IEnumSTATDATA**) override { return OLE_E_ADVISENOTSUPPORTED; }

private:
    std::vector<std::pair<CLIPFORMAT, std::string>> blocks_;
};

class DropContentTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(::OleInitialize(nullptr))); }
    void TearDown() override {
        if (data_) data_->Release();
        ::OleUninitialize();
    }

    // The clipboard holds these blocks, then is read as a data object.
    IDataObject* Offer(const std::vector<std::pair<UINT, std::string>>& blocks) {
        EXPECT_TRUE(kit::SetClipboardBlocks(blocks));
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

TEST_F(DropContentTest, UnicodeTextTakesTheProgramsOwnConversion) {
    // Wave dash, minus sign, an emoji: 81 60, 81 7C and one '?'.
    CSourceData unicodeOnly({{CF_UNICODETEXT, kit::WideBytes(u"10\u301C20\u2212\U0001F600")}});
    EXPECT_EQ(ReadDropContent(&unicodeOnly).text,
              "10\x81\x60"
              "20\x81\x7C?");
    // A source whose own CP932 text lost the characters.
    CSourceData both({{CF_TEXT, std::string("a??", 4)}, {CF_UNICODETEXT, kit::WideBytes(u"a\u301C\u2212")}});
    EXPECT_EQ(ReadDropContent(&both).text, "a\x81\x60\x81\x7C");
    // No NUL: nothing beyond the block.
    CSourceData unended({{CF_UNICODETEXT, kit::WideBytes(u"abc", false)}});
    const std::string text = ReadDropContent(&unended).text;
    EXPECT_EQ(text, std::string("abc").substr(0, text.size()));
}

// CP932 text keeps its bytes where the Unicode form says the same: CP932
// codes some characters twice ("≒" is 81 E0 and 87 90).
TEST_F(DropContentTest, EquivalentCp932TextKeepsItsBytes) {
    CSourceData both(
        {{CF_TEXT, std::string("\xED\x40\x87\x90", 5)}, {CF_UNICODETEXT, kit::WideBytes(u"\u7E8A\u2252")}});
    EXPECT_EQ(ReadDropContent(&both).text, "\xED\x40\x87\x90");
    // Through the clipboard, which makes the Unicode form itself.
    EXPECT_EQ(ReadDropContent(Offer({{CF_TEXT, std::string("\xED\x40\x87\x90", 5)}})).text, "\xED\x40\x87\x90");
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
