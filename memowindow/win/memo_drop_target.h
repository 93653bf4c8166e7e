// The OLE drop target of a memo window. It always answers with the copy
// effect and hands what was dropped to the memo's drops, which carry it out
// once the drop has returned.
#pragma once

#include <windows.h>
#include <ole2.h>

#include <string>
#include <vector>

class CMemoDrops;

// What a data object offers to a memo: its plain text, else its file list.
struct CDropContent {
    std::string text;                // CF_UNICODETEXT or CF_TEXT as CP932, up to its first NUL
    std::vector<std::string> files;  // CF_HDROP
};
CDropContent ReadDropContent(IDataObject* data);

class CMemoDropTarget : public IDropTarget {
public:
    // Starts with one reference, the memo's.
    explicit CMemoDropTarget(CMemoDrops& drops) : drops_(&drops) {}
    CMemoDropTarget(const CMemoDropTarget&) = delete;
    CMemoDropTarget& operator=(const CMemoDropTarget&) = delete;

    // The memo is going: later calls reach nothing.
    void Detach() { drops_ = nullptr; }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    HRESULT STDMETHODCALLTYPE DragEnter(IDataObject* data, DWORD keys, POINTL at, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragOver(DWORD keys, POINTL at, DWORD* effect) override;
    HRESULT STDMETHODCALLTYPE DragLeave() override;
    HRESULT STDMETHODCALLTYPE Drop(IDataObject* data, DWORD keys, POINTL at, DWORD* effect) override;

private:
    virtual ~CMemoDropTarget() = default;

    LONG refs_ = 1;
    CMemoDrops* drops_;
};
