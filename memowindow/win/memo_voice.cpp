// Recording the memo's voice clip anew: over the clip when it lies in the
// sound folder, else as a new clip there that the memo then names.
#include "memowindow/win/memo_commands.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "store/win/voice_memo.h"

void CMemoCommands::OnRecordVoice(int) {
    const std::string old = memo_.Data().voiceFile;
    // Owned by the memo, which cannot be used meanwhile.
    const CVoiceRecording recording{host_.ui.Instance(), memo_.Handle(), host_.ui.DialogOpen(), host_.files.Files(),
                                    host_.files.Data()};
    std::string clip;
    if (!RecordVoiceClip(recording, old, clip)) return;
    if (!memo_.Alive()) {
        // Gone meanwhile (the end of the session): a new clip nobody names goes too.
        if (clip != old) host_.files.Files().Remove(clip);
        return;
    }
    CMemoData& data = memo_.Data();
    const CMemoFields before = data;
    data.voiceFile = clip;
    memo_.FilesChanged(before, CPictureRename{});
}
