/*
 * Records a voice clip through a modal dialog and, for the new-memo command, makes a memo that
 * names it. The clip's file exists before the memo does, so the command removes it again when no
 * memo could be made.
 */
#include "store/win/voice_memo.h"

#include <memory>

#include "framework/strings.h"
#include "media/win/mci_recorder.h"
#include "media/win/voice_dialog.h"
#include "resource.h"
#include "store/media_files.h"
#include "store/sound_clips.h"
#include "store/win/memo_creation.h"
#include "store/win/memo_store.h"
#include "timekeeping/date_format.h"

bool RecordVoiceClip(const CVoiceRecording& recording, const std::string& clip, std::string& kept) {
    // Declared before the dialog, which is given it, so that it is destroyed after the dialog.
    CSoundClips clips(recording.fs, recording.data);
    CVoiceDialog dialog([](HWND notify) { return std::make_unique<CMciRecorder>(notify); }, clips);
    // A clip outside the sound folder is not handed to the dialog, which keeps it from being
    // recorded over.
    if (IsInMediaFolder(recording.data, EMediaKind::sound, clip)) dialog.filePath = clip;
    dialog.DoModal(recording.instance, recording.owner, &recording.dialogOpen);
    if (!dialog.saved) return false;
    kept = dialog.filePath;
    return true;
}

void NewVoiceMemo(IMemoStore& store, CMemoData& record) {
    std::string clip;
    const CVoiceRecording recording{store.Instance(), store.MainHandle(), store.DialogOpen(), store.Files(),
                                    store.Data()};
    if (!RecordVoiceClip(recording, std::string(), clip)) return;
    PrepareNewMemo(store, record, false);
    // Replaces the text taken from the style's template. The time is read after the dialog has
    // closed, so it marks the end of the recording session, not its start.
    record.text = FormatDateTime(LoadStr(store.Instance(), IDS_STAMP_FORMAT), store.Now());
    record.voiceFile = clip;
    // A clip nobody names would stay in the folder for good (the shutdown
    // may also have come while the dialog was open).
    if (!CreateMemo(store, store, record)) store.Files().Remove(clip);
}
