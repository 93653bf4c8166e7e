/*
 * Turns an OLE drop into plain text or a file list and passes it to the memo under the point. Drop
 * looks up the top-level window in windows_, reads the data object through ReadDropContent and
 * calls Dropped on the entry it found. Reading tries both text formats first and asks for files
 * only when no text came out, so a source offering both counts as text.
 */
#include "memowindow/win/memo_drop_target.h"

#include <shellapi.h>

#include "framework/handles.h"
#include "memowindow/win/memo_drops.h"
#include "store/win/text_offer.h"

namespace {

// The medium of one format, released with the object.
class CMedium {
public:
    CMedium(IDataObject* data, CLIPFORMAT format) {
        FORMATETC wanted{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
        ok_ = data && SUCCEEDED(data->GetData(&wanted, &medium_)) && medium_.tymed == TYMED_HGLOBAL;
    }
    ~CMedium() {
        if (ok_) ::ReleaseStgMedium(&medium_);
    }
    CMedium(const CMedium&) = delete;
    CMedium& operator=(const CMedium&) = delete;
    // The handle belongs to the medium, so it must be used before this object leaves its scope.
    HGLOBAL Block() const { return ok_ ? medium_.hGlobal : nullptr; }

private:
    STGMEDIUM medium_{};
    bool ok_ = false;
};

std::vector<std::string> FilesOf(HGLOBAL block) {
    std::vector<std::string> files;
    auto drop = static_cast<HDROP>(block);
    const UINT count = ::DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        // The length leaves out the closing NUL that the second call writes: a path of 10 bytes is
        // read into 11, then cut back to 10.
        const UINT length = ::DragQueryFileA(drop, i, nullptr, 0);
        std::string name(length + 1, '\0');
        const UINT got = ::DragQueryFileA(drop, i, &name[0], length + 1);
        name.resize(got);
        files.push_back(name);
    }
    return files;
}

}  // namespace

CDropContent ReadDropContent(IDataObject* data) {
    CDropContent content;
    CTextOffer offer;
    {
        CMedium wide(data, CF_UNICODETEXT);
        offer.hasWide = WideTextOf(wide.Block(), offer.wide);
    }
    {
        CMedium ansi(data, CF_TEXT);
        offer.hasAnsi = AnsiTextOf(ansi.Block(), offer.ansi);
    }
    content.text = OfferedText(offer);
    if (!content.text.empty()) return content;
    CMedium files(data, CF_HDROP);
    if (files.Block()) content.files = FilesOf(files.Block());
    return content;
}

HRESULT CMemoDropTarget::QueryInterface(REFIID riid, void** object) {
    if (!object) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDropTarget)) {
        *object = static_cast<IDropTarget*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG CMemoDropTarget::AddRef() {
    return static_cast<ULONG>(::InterlockedIncrement(&refs_));
}

ULONG CMemoDropTarget::Release() {
    const LONG left = ::InterlockedDecrement(&refs_);
    // refs_ starts at 1: if a drop source holds one more, the owner's Release leaves 1 and the
    // object lives until that one goes.
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

// The data is not looked at here; whether it is usable shows only after Drop has read it.
HRESULT CMemoDropTarget::DragEnter(IDataObject*, DWORD, POINTL, DWORD* effect) {
    if (effect) *effect = DROPEFFECT_COPY;
    return S_OK;
}

HRESULT CMemoDropTarget::DragOver(DWORD, POINTL, DWORD* effect) {
    if (effect) *effect = DROPEFFECT_COPY;
    return S_OK;
}

HRESULT CMemoDropTarget::DragLeave() {
    return S_OK;
}

HRESULT CMemoDropTarget::Drop(IDataObject* data, DWORD, POINTL at, DWORD* effect) {
    if (effect) *effect = DROPEFFECT_COPY;
    try {
        // The window the system found under the point, as it found it.
        const HWND under = ::WindowFromPoint(POINT{at.x, at.y});
        // A point over a child window counts for its top-level window; no window gives null, which
        // matches no entry.
        const auto found = windows_.find(under ? ::GetAncestor(under, GA_ROOT) : nullptr);
        if (found == windows_.end()) return S_OK;
        CDropContent content = ReadDropContent(data);
        found->second->Dropped(content.text, content.files);
    } catch (...) {
        // Nothing may unwind into the caller; the drop is simply lost.
    }
    return S_OK;
}
