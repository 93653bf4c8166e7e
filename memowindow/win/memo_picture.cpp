#include "memowindow/win/memo_picture.h"

#include <memory>
#include <vector>

#include "base/int_math.h"
#include "memowindow/frames.h"
#include "memowindow/win/desktop.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"

namespace {

const char kPictureLoadError[] = "画像ロードエラー";
const char kLoadCaption[] = "BMPファイルロード";
const char kCannotOpen[] = "%1 をオープンできません";
const char kCannotRead[] = "%1 を読み込めません";

// Larger than the largest bitmap the reader accepts, so a bigger file is
// refused before it is read into memory.
const uint64_t kMaxPictureFileBytes = (uint64_t{1} << 30) + 65536;

// How long the windows under a memo get to repaint before the snapshot.
const DWORD kRepaintWaitMs = 100;
const DWORD kRepaintStepMs = 10;

const memo::CExtent kNoPicture{1, 1};

bool ReadWhole(IByteStream& in, std::vector<uint8_t>& bytes) {
    const uint64_t size = in.Remaining();
    if (size > kMaxPictureFileBytes) return false;
    bytes.resize(static_cast<size_t>(size));
    return in.Read(bytes.data(), bytes.size()) == bytes.size();
}

// Moves window to r's corner, keeping its size and z-order.
void MoveWindowTo(HWND window, const CRect& r) {
    ::SetWindowPos(window, nullptr, r.left, r.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

void CMemoPicture::Start() {
    CMemoData& data = memo_.Data();
    if (!data.imageFile.empty() && !Load()) {
        const CMemoFields asRead = data;
        // The memo stays, as a text memo that says what went wrong.
        if (!data.text.empty())
            data.showComment = 1;
        else
            data.text = kPictureLoadError;
        data.imageFile.clear();
        data.sizeMode = size_mode::kFitText;
        // A file that is there may be readable at the next start; one the
        // sync service has not brought yet may be there then.
        if (holdRule_ == EPictureHold::evenMissing ||
            (holdRule_ == EPictureHold::fileThere &&
             host_.files.Files().FileExists(host_.files.Data().ExpandExeDir(asRead.imageFile))))
            hold_.Hold(asRead, data);
    }
    if (data.transparent) SetTransparent(true);
}

const CMemoData& CMemoPicture::StoredRecord() const {
    const CMemoData& data = memo_.Data();
    if (!hold_.Applies(data)) return data;
    if (stored_)
        *stored_ = data;
    else
        stored_ = std::make_unique<CMemoData>(data);
    hold_.Restore(*stored_);
    return *stored_;
}

bool CMemoPicture::Load() {
    const CMemoData& data = memo_.Data();
    if (data.imageFile.empty()) return false;
    const std::string path = host_.files.Data().ExpandExeDir(data.imageFile);
    SetTransparent(false);
    std::unique_ptr<IByteStream> file;
    if (host_.files.Files().OpenRead(path, file).Failed() || !file) {
        host_.shell.TellUnreadFile(kCannotOpen, path, kLoadCaption);
        return false;
    }
    std::vector<uint8_t> bytes;
    CDib dib;
    if (!ReadWhole(*file, bytes) || !dib.Read(bytes.data(), bytes.size())) {
        host_.shell.TellUnreadFile(kCannotRead, path, kLoadCaption);
        return false;
    }
    const CDibSize size = dib.GetDimensions();
    image_.Assign(std::move(dib));
    size_ = memo::CExtent{size.cx, size.cy};
    CWindowDc dc(memo_.Handle());
    image_.SetSystemPalette(dc.Get());
    return true;
}

void CMemoPicture::Remove() {
    CMemoData& data = memo_.Data();
    if (data.imageFile.empty() && !data.transparent && image_.IsEmpty()) return;
    const bool named = !data.imageFile.empty();
    if (named)
        ReleaseMediaFile(host_.files.Files(), host_.files.Data(), EMediaKind::picture, data.imageFile,
                         host_.list.MediaUsers(&memo_));
    data.imageFile.clear();
    if (data.sizeMode == size_mode::kFitPicture) data.sizeMode = size_mode::kManual;
    Forget();
    // A snapshot given up for the transparent background is no change of the record.
    memo_.Changed(named ? CMemoChange::kFiles : CMemoChange::kLayout);
}

void CMemoPicture::Forget() {
    image_.Empty();
    size_ = kNoPicture;
}

void CMemoPicture::DropUnread() {
    CMemoData& data = memo_.Data();
    // Named by the memo only just now, so not its own to delete.
    data.imageFile.clear();
    if (data.sizeMode == size_mode::kFitPicture) data.sizeMode = size_mode::kManual;
    Forget();
    memo_.Changed(CMemoChange::kFiles);
}

bool CMemoPicture::Renamed(const std::string& oldPicture, bool wasTransparent, const CPictureRename& rename) {
    CMemoData& data = memo_.Data();
    const bool changed = data.imageFile != oldPicture;
    if (changed && !oldPicture.empty() && rename.releaseOld) {
        // The old file goes unless something else, the new record included,
        // still names it.
        CMediaUsers users = host_.list.MediaUsers(&memo_);
        users.memos.push_back(&data);
        ReleaseMediaFile(host_.files.Files(), host_.files.Data(), EMediaKind::picture, oldPicture, users);
    }
    if (changed || wasTransparent != (data.transparent != 0)) Forget();
    if (!changed || data.imageFile.empty()) return true;
    const bool loaded = Load();
    if (!memo_.Alive()) return false;
    if (loaded) return true;
    switch (rename.unread) {
        case CPictureRename::EUnread::dropName:
            DropUnread();
            break;
        case CPictureRename::EUnread::removeFile:
            Remove();
            break;
        case CPictureRename::EUnread::keepName:
            break;
    }
    return true;
}

void CMemoPicture::SetTransparent(bool on) {
    CMemoData& data = memo_.Data();
    const bool was = data.transparent != 0;
    data.transparent = on ? 1 : 0;
    if (on) {
        Remove();
        CaptureBackground();
    } else if (was) {
        Forget();
    }
}

void CMemoPicture::CaptureBackground() {
    TakeSnapshot();
    // The window may come back without being repainted; the skip flag set
    // by the snapshot keeps this paint from taking another.
    ::InvalidateRect(memo_.Handle(), nullptr, FALSE);
}

void CMemoPicture::TakeSnapshot() {
    ++snapshots_;
    const bool wasAway = away_;
    // The memo's own paints while it is away must not start another snapshot.
    skipCapture_ = true;
    away_ = true;
    const CRect r = memo_.WindowRect();
    // Parked beyond the top-left corner of all monitors together: at
    // (-width, -height) it could sit on another monitor.
    const CRect screen = host_.shared.display.VirtualScreen();
    MoveWindowTo(memo_.Handle(), ShiftedClamped(r, int64_t{screen.left} - r.right, int64_t{screen.top} - r.bottom));
    WaitForRepaints(r);

    const int32_t b = memo::FrameWidth(memo_.Data().frameKind, memo_.Scale());
    if (image_.CaptureScreen(ToRECT(DeflatedClamped(r, b, b)))) {
        const CDibSize size = image_.Dib().GetDimensions();
        size_ = memo::CExtent{size.cx, size.cy};
    }
    MoveWindowTo(memo_.Handle(), r);
    away_ = wasAway;
}

void CMemoPicture::LeaveSnapshot() {
    image_.Empty();
    skipCapture_ = true;
}

void CMemoPicture::WaitForRepaints(const CRect& area) {
    // Other programs repaint on their own. The other memos run on this
    // thread, which is busy here: the ones under the memo are drawn again
    // now, reusing their own snapshots, and the display is given what they
    // drew (Wine hands a window's drawing to the display only while the
    // thread looks at its queue).
    const IMemoWindow* self = &memo_;
    for (IMemoWindow* other : host_.list.MemoWindows()) {
        if (other == self || !other->IsShown() || !other->WindowRect().Intersects(area)) continue;
        other->RepaintNow();
    }
    const DWORD start = ::GetTickCount();
    do {
        ::Sleep(kRepaintStepMs);
        ::GetQueueStatus(QS_ALLINPUT);
    } while (::GetTickCount() - start < kRepaintWaitMs);
}
