// A memo's picture: a bitmap file behind the text, or for a transparent
// memo a snapshot of the desktop under it.
#include <memory>

#include "base/int_math.h"
#include "memowindow/frames.h"
#include "memowindow/win/desktop.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "store/media_files.h"

namespace {

const char kLoadCaption[] = "BMPファイルロード";
const char kCannotOpen[] = "%1 をオープンできません";
const char kCannotRead[] = "%1 を読み込めません";

// Larger than the largest bitmap the reader accepts, so a bigger file is
// refused before it is read into memory.
const uint64_t kMaxPictureFileBytes = (uint64_t{1} << 30) + 65536;

// How long the windows under a memo get to repaint before the snapshot.
const DWORD kRepaintWaitMs = 100;
const DWORD kRepaintStepMs = 10;

bool ReadWhole(IByteStream& in, std::vector<uint8_t>& bytes) {
    const uint64_t size = in.Remaining();
    if (size > kMaxPictureFileBytes) return false;
    bytes.resize(static_cast<size_t>(size));
    return in.Read(bytes.data(), bytes.size()) == bytes.size();
}

}  // namespace

bool CMemoWnd::LoadPicture() {
    if (data_.imageFile.empty()) return false;
    const std::string path = host_.Data().ExpandExeDir(data_.imageFile);
    SetTransparent(false);
    std::unique_ptr<IByteStream> file;
    if (host_.Files().OpenRead(path, file).Failed() || !file) {
        host_.TellUnreadFile(kCannotOpen, path, kLoadCaption);
        return false;
    }
    std::vector<uint8_t> bytes;
    CDib dib;
    if (!ReadWhole(*file, bytes) || !dib.Read(bytes.data(), bytes.size())) {
        host_.TellUnreadFile(kCannotRead, path, kLoadCaption);
        return false;
    }
    const CDibSize size = dib.GetDimensions();
    picture_.Assign(std::move(dib));
    pictureSize_ = memo::CExtent{size.cx, size.cy};
    CWindowDc dc(Handle());
    picture_.SetSystemPalette(dc.Get());
    return true;
}

void CMemoWnd::RemovePicture() {
    if (data_.imageFile.empty() && !data_.transparent && picture_.IsEmpty()) return;
    if (!data_.imageFile.empty())
        ReleaseMediaFile(host_.Files(), host_.Data(), MediaKind::picture, data_.imageFile, host_.MediaUsers(this));
    data_.imageFile.clear();
    if (data_.sizeMode == size_mode::kFitPicture) data_.sizeMode = size_mode::kManual;
    picture_.Empty();
    pictureSize_ = memo::CExtent{1, 1};
    Relayout(false);
}

void CMemoWnd::SetTransparent(bool on) {
    const bool was = data_.transparent != 0;
    data_.transparent = on ? 1 : 0;
    if (on) {
        RemovePicture();
        CaptureBackground();
    } else if (was) {
        picture_.Empty();
        pictureSize_ = memo::CExtent{1, 1};
    }
}

void CMemoWnd::CaptureBackground() {
    TakeSnapshot();
    // The window may come back without being repainted; the skip flag set
    // by the snapshot keeps this paint from taking another.
    ::InvalidateRect(Handle(), nullptr, FALSE);
}

void CMemoWnd::TakeSnapshot() {
    ++snapshotCount_;
    const bool wasAway = awayForSnapshot_;
    // The memo's own paints while it is away must not start another snapshot.
    skipCapture_ = true;
    awayForSnapshot_ = true;
    const CRect r = WindowRect();
    // Parked beyond the top-left corner of all monitors together: at
    // (-width, -height) it could sit on another monitor.
    const CRect screen = VirtualScreen();
    SetWindowRect(ShiftedClamped(r, int64_t{screen.left} - r.right, int64_t{screen.top} - r.bottom), SWP_NOSIZE);
    WaitForRepaints(r);

    const int32_t b = memo::FrameWidth(data_.frameKind);
    if (picture_.CaptureScreen(ToRECT(DeflatedClamped(r, b, b)))) {
        const CDibSize size = picture_.Dib().GetDimensions();
        pictureSize_ = memo::CExtent{size.cx, size.cy};
    }
    SetWindowRect(r, SWP_NOSIZE);
    awayForSnapshot_ = wasAway;
}

void CMemoWnd::WaitForRepaints(const CRect& area) {
    // Other programs repaint on their own. The other memos run on this
    // thread, which is busy here: the ones under the memo are drawn again
    // now, reusing their own snapshots, and the display is given what they
    // drew (Wine hands a window's drawing to the display only while the
    // thread looks at its queue).
    for (CMemoWnd* other : host_.Memos()) {
        if (other == this || !other->Handle() || !other->IsShown() || !other->WindowRect().Intersects(area)) continue;
        other->SkipNextCapture();
        ::RedrawWindow(other->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    const DWORD start = ::GetTickCount();
    do {
        ::Sleep(kRepaintStepMs);
        ::GetQueueStatus(QS_ALLINPUT);
    } while (::GetTickCount() - start < kRepaintWaitMs);
}
