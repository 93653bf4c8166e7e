// A ringing alarm on the window: it sounds, opens its associated file,
// shows itself in front and blinks until it is confirmed or put off.
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "store/win/shell_helpers.h"
#include "timekeeping/alarm.h"

namespace {

const char kHideQuestion[] = "すぐに非表示にしますか？";
const char kSecretCaption[] = "シークレットメモ";

}  // namespace

void CMemoWnd::StartRinging() {
    CKeepAlive keep(*this);
    SetRinging(true);
    // Played asynchronously, never cutting off a sound already playing; a
    // sound that cannot be played is skipped.
    const std::string& sound = data_.voiceFile.empty() ? host_.Settings().waveFile2 : data_.voiceFile;
    if (!sound.empty()) PlaySoundFile(host_.Data(), sound);
    if (!data_.linkFile.empty()) {
        OpenLink();
        if (!Alive()) return;
    }
    // A memo hidden by its group comes out for its alarm.
    if (!IsShown()) Show(true);
    ::SetForegroundWindow(Handle());
}

void CMemoWnd::ConfirmAlarm() {
    CKeepAlive keep(*this);
    const CAlarmReply reply = ::ConfirmAlarm(data_, host_.Now(), host_.Settings());
    SetRinging(false);
    if (reply.save) host_.SaveMemos();
    if (reply.askToHide && Ask(kHideQuestion, kSecretCaption, MB_YESNO | MB_ICONQUESTION) == IDYES && Alive())
        Show(false);
}

void CMemoWnd::RemindAgain() {
    const CAlarmReply reply = RemindAlarm(data_, host_.Now(), host_.Settings());
    SetRinging(false);
    if (reply.hide) Show(false);
}
