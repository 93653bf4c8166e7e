// The OLE drop target of the memo windows. It always answers with the copy
// effect and hands what was dropped to the drops of the memo under the
// point, which carry it out once the drop has returned.
#pragma once

#include <windows.h>
#include <ole2.h>

#include <string>
#include <unordered_map>
#include <vector>

class CMemoDrops;

// What a data object offers to a memo: its plain text, else its file list.
struct CDropContent {
    std::string text;                // CF_UNICODETEXT or CF_TEXT as CP932, up to its first NUL
    std::vector<std::string> files;  // CF_HDROP
};
CDropContent ReadDropContent(IDataObject* data);

// One object registered for every memo window: the system marshals an
// object once for all the windows it is registered for, where a new object
// for each window cost a look in the registry for its interface's proxy
// and stub (under Wine a dozen requests to its server) with every memo.
class CMemoDropTarget : public IDropTarget {
public:
    // Starts with one reference, the owner's (CSharedDropTarget).
    CMemoDropTarget() = default;
    CMemoDropTarget(const CMemoDropTarget&) = delete;
    CMemoDropTarget& operator=(const CMemoDropTarget&) = delete;

    // A drop let go over window goes to drops.
    void Attach(HWND window, CMemoDrops& drops) { windows_[window] = &drops; }
    // The memo is going: a drop over its window reaches nothing.
    void Detach(HWND window) { windows_.erase(window); }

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
    std::unordered_map<HWND, CMemoDrops*> windows_;
};

// The memo windows' one drop target, released with its holder; a drop
// source elsewhere may hold it a little longer.
class CSharedDropTarget {
public:
    CSharedDropTarget() : target_(new CMemoDropTarget) {}
    ~CSharedDropTarget() { target_->Release(); }
    CSharedDropTarget(const CSharedDropTarget&) = delete;
    CSharedDropTarget& operator=(const CSharedDropTarget&) = delete;

    CMemoDropTarget& Get() const { return *target_; }

private:
    CMemoDropTarget* target_;
};
