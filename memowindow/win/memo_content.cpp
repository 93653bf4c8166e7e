// Changes to the memo's content from outside its own toggles: text added
// by a paste, a drop or a merge, the editor's edited copy, and the
// associated file.
#include "base/cp932.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "store/media_files.h"
#include "store/win/arrange_commands.h"
#include "timekeeping/alarm.h"

void CMemoWnd::AppendText(const std::string& s) {
    if (!data_.text.empty()) data_.text += "\r\n";
    data_.text = cp932::TrimRight(data_.text + s);
    data_.updatedAt = host_.Now();
    UpdateRefreshTimer();
    Relayout(false);
    ArrangeAfterChange(host_, host_.Settings(), EMemoChange::edited);
    host_.SaveMemos();
}

void CMemoWnd::SetLinkFile(const std::string& path) {
    data_.linkFile = path;
    host_.SaveMemos();
    LoadLinkIcon();
    if (path.empty()) ClearLinkIconRect();
    Relayout(false);
}

void CMemoWnd::ForgetPictureImage() {
    picture_.Empty();
    pictureSize_ = memo::CExtent{1, 1};
}

void CMemoWnd::DropUnreadPicture() {
    // Named by the memo only just now, so not its own to delete.
    data_.imageFile.clear();
    if (data_.sizeMode == size_mode::kFitPicture) data_.sizeMode = size_mode::kManual;
    ForgetPictureImage();
    Relayout(false);
}

bool CMemoWnd::ShowNewPicture(const std::string& path, bool made) {
    data_.imageFile = path;
    const bool loaded = LoadPicture();
    if (!Alive()) return false;
    if (loaded)
        Relayout(false);
    else if (made)
        RemovePicture();
    else
        DropUnreadPicture();
    host_.SaveMemos();
    return true;
}

void CMemoWnd::ApplyEdit(const CMemoData& record) {
    const CMemoData old = data_;
    const std::string& oldPicture = old.imageFile;
    const bool wasTransparent = old.transparent != 0;
    CopyMemoRecord(data_, record, host_.Now());
    RebuildBrushAndFont();
    if (data_.linkFile != old.linkFile) {
        LoadLinkIcon();
        if (data_.linkFile.empty()) ClearLinkIconRect();
    }
    if (data_.voiceFile.empty()) ClearVoiceIconRect();
    if (data_.placement != old.placement) ApplyPlacement();

    const bool pictureChanged = data_.imageFile != oldPicture;
    if (pictureChanged && !oldPicture.empty()) {
        // The old file goes unless something else, the new record included,
        // still names it; the new picture and its size mode stay.
        CMediaUsers users = host_.MediaUsers(this);
        users.memos.push_back(&data_);
        ReleaseMediaFile(host_.Files(), host_.Data(), MediaKind::picture, oldPicture, users);
    }
    if (pictureChanged || wasTransparent != (data_.transparent != 0)) ForgetPictureImage();
    if (pictureChanged && !data_.imageFile.empty()) {
        const bool loaded = LoadPicture();
        if (!Alive()) return;
        // The editor only names files: one that cannot be read stays where it is.
        if (!loaded) DropUnreadPicture();
    }
    UpdateRefreshTimer();
    // Forced: a transparent memo takes its snapshot again.
    Relayout(true);
    ArrangeAfterChange(host_, host_.Settings(), EMemoChange::edited);
    host_.SaveMemos();
}
