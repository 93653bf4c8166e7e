// The memo's commands 32840 to 32844: the property sheet on the memo, and
// what OK hands back.
#include "dialogs/win/property_entry.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"

void CMemoWnd::OnProperties(int id) {
    CKeepAlive keep(*this);
    std::optional<CMemoProperties> result;
    {
        CDialogOpenScope open(host_.DialogOpen());
        result = RunMemoProperties(host_.PropertyContext(host_.MainHandle()), data_, displayText_, FirstPageOf(id), host_.StartedWithArguments());
    }
    // A session that ended meanwhile leaves the memo as it is.
    if (!result || !Alive() || host_.ShuttingDown()) return;
    ApplyProperties(*result);
}

void CMemoWnd::ApplyProperties(const CMemoProperties& result) {
    const bool alarmChanged = ApplyLookAndAlarm(result, data_, host_.Now());
    RebuildBrushAndFont();
    if (alarmChanged) UpdateRefreshTimer();
    if (result.hasFiles) ApplyReferenceFiles(result.imageFile, result.linkFile, result.voiceFile);
    if (!Alive()) return;
    host_.SaveMemos();
    Relayout(true);
}

void CMemoWnd::ApplyReferenceFiles(const std::string& imageFile, const std::string& linkFile,
                                   const std::string& voiceFile) {
    const std::string oldPicture = data_.imageFile;
    const std::string oldLink = data_.linkFile;
    data_.imageFile = imageFile;
    data_.linkFile = linkFile;
    data_.voiceFile = voiceFile;
    if (data_.linkFile != oldLink) {
        LoadLinkIcon();
        if (data_.linkFile.empty()) ClearLinkIconRect();
    }
    if (data_.voiceFile.empty()) ClearVoiceIconRect();
    if (data_.imageFile == oldPicture) return;
    // The page only names files: the old picture stays where it is, so that
    // a name mistyped here loses nothing and typing it back brings it back.
    ForgetPictureImage();
    // The name stays as typed; a file that cannot be read shows no picture
    // and is left where it is.
    if (!data_.imageFile.empty()) LoadPicture();
}
