// Recording the memo's voice clip anew: over the clip when it lies in the
// sound folder, else as a new clip there that the memo then names.
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "store/win/voice_memo.h"

void CMemoWnd::OnRecordVoice(int) {
    CKeepAlive keep(*this);
    const std::string old = data_.voiceFile;
    // Owned by the memo, which cannot be used meanwhile.
    const CVoiceRecording recording{host_.Instance(), Handle(), host_.DialogOpen(), host_.Files(), host_.Data()};
    std::string clip;
    if (!RecordVoiceClip(recording, old, clip)) return;
    if (!Alive()) {
        // Gone meanwhile (the end of the session): a new clip nobody names goes too.
        if (clip != old) host_.Files().Remove(clip);
        return;
    }
    data_.voiceFile = clip;
    host_.SaveMemos();
    Relayout(true);
}
