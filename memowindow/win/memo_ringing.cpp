/*
 * Takes a memo's alarm from falling due to being confirmed or put off. The refresh tick enters
 * through the window's StartRinging, whose handler scope keeps the object until Start returns.
 * Confirm and Remind work on the window's own record, then stop the ringing.
 */
#include "memowindow/win/memo_ringing.h"

#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "store/win/shell_helpers.h"
#include "timekeeping/alarm.h"

namespace {

const char kHideQuestion[] = "すぐに非表示にしますか？";
const char kSecretCaption[] = "シークレットメモ";

}  // namespace

void CMemoRinging::RingWhenDue() {
    if (StartsRinging(memo_.Data(), on_, host_.program.Now())) memo_.StartRinging();
}

void CMemoRinging::Start() {
    memo_.SetRinging(true);
    const CMemoData& data = memo_.Data();
    // Played asynchronously, never cutting off a sound already playing; a
    // sound that cannot be played is skipped.
    const std::string& sound = data.voiceFile.empty() ? host_.program.Settings().waveFile2 : data.voiceFile;
    if (!sound.empty()) PlaySoundFile(host_.files.Data(), sound);
    if (!data.linkFile.empty()) {
        memo_.OpenLink();
        // The memo may have gone while the file was being opened, and the steps below need its
        // window.
        if (!memo_.Alive()) return;
    }
    // A memo hidden by its group comes out for its alarm.
    if (!memo_.IsShown()) memo_.Show(true);
    ::SetForegroundWindow(memo_.Handle());
}

bool CMemoRinging::Confirm() {
    const CAlarmReply reply = ConfirmAlarm(memo_.Data(), host_.program.Now(), host_.program.Settings());
    // Only after the record is settled: SetRinging decides from it whether the memo stays on the
    // refresh clock.
    memo_.SetRinging(false);
    if (reply.save) memo_.Changed(CMemoChange::kStored);
    return reply.askToHide;
}

void CMemoRinging::OfferToHide() {
    // Alive() is read after the answer, as the memo can go while the box is open.
    if (memo_.Ask(kHideQuestion, kSecretCaption, MB_YESNO | MB_ICONQUESTION) == IDYES && memo_.Alive())
        memo_.Show(false);
}

void CMemoRinging::Remind() {
    const CAlarmReply reply = RemindAlarm(memo_.Data(), host_.program.Now(), host_.program.Settings());
    memo_.SetRinging(false);
    if (reply.hide) memo_.Show(false);
}
