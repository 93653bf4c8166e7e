/*
 * Puts a file list on the clipboard and replays it as an OLE drag onto a screen point.
 * SetClipboardFiles comes first, because DropClipboardAt takes its data object from the clipboard,
 * and the calling thread needs OLE initialised, which COleScope does. DoDragDrop then drives
 * CDropSource: GiveFeedback notes an offered copy effect, and QueryContinueDrag turns that note
 * into the drop.
 */
#include "drop_kit.h"

#include <ole2.h>
#include <shlobj.h>

#include <cstring>

#include "kit.h"
#include "memo_windows.h"

namespace kit {

namespace {

// Drops once a target has offered the copy effect; the mouse plays no
// part, so the drag ends the same on every run.
class CDropSource : public IDropSource {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override {
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDropSource)) {
            *object = static_cast<IDropSource*>(this);
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    // The source lives on DropClipboardAt's stack, so the counts are constants and a last release
    // deletes nothing.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE QueryContinueDrag(BOOL escape, DWORD) override {
        // The unsigned difference stays right when the tick count wraps past zero.
        if (escape || ::GetTickCount() - started_ > kTimeoutMs) return DRAGDROP_S_CANCEL;
        return accepted_ ? DRAGDROP_S_DROP : S_OK;
    }
    HRESULT STDMETHODCALLTYPE GiveFeedback(DWORD effect) override {
        if (effect & DROPEFFECT_COPY) accepted_ = true;
        return DRAGDROP_S_USEDEFAULTCURSORS;
    }

private:
    bool accepted_ = false;
    DWORD started_ = ::GetTickCount();
};

}  // namespace

COleScope::COleScope() : ok_(SUCCEEDED(::OleInitialize(nullptr))) {}

COleScope::~COleScope() {
    // OleUninitialize must balance only a successful OleInitialize.
    if (ok_) ::OleUninitialize();
}

bool SetClipboardFiles(const std::vector<std::string>& paths) {
    std::string names;
    for (const std::string& path : paths) names += path + '\0';
    // Each name ends in a null and one more ends the list: C:\a and C:\b become C:\a, null, C:\b,
    // null, null.
    names += '\0';
    std::string block(sizeof(DROPFILES), '\0');
    DROPFILES header{};
    header.pFiles = sizeof header;
    std::memcpy(&block[0], &header, sizeof header);
    block += names;
    if (!WaitFor([] { return ::OpenClipboard(nullptr) != FALSE; }, 5000)) return false;
    ::EmptyClipboard();
    HGLOBAL memory = ::GlobalAlloc(GMEM_MOVEABLE, block.size());
    bool ok = false;
    if (memory) {
        std::memcpy(::GlobalLock(memory), block.data(), block.size());
        ::GlobalUnlock(memory);
        ok = ::SetClipboardData(CF_HDROP, memory) != nullptr;
        // The clipboard owns the block once it accepts it; a refused block is still ours to free.
        if (!ok) ::GlobalFree(memory);
    }
    ::CloseClipboard();
    return ok;
}

bool DropClipboardAt(POINT at) {
    IDataObject* data = nullptr;
    if (FAILED(::OleGetClipboard(&data)) || !data) return false;
    PlaceCursor(at);
    CDropSource source;
    DWORD effect = DROPEFFECT_NONE;
    const HRESULT result = ::DoDragDrop(data, &source, DROPEFFECT_COPY, &effect);
    data->Release();
    return result == DRAGDROP_S_DROP && effect == DROPEFFECT_COPY;
}

}  // namespace kit
