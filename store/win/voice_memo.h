// Voice clips recorded into memos: the recording dialog run over a memo's
// clip or for a new clip of the sound folder, and command ID_NEW_VOICE, which
// makes a new memo of a recording.
#pragma once

#include <windows.h>

#include <string>

#include "framework/dialog_open.h"
#include "records/memo_record.h"
#include "store/data_folder.h"
#include "store/file_system.h"

class IMemoStore;

struct CVoiceRecording {
    HINSTANCE instance;
    HWND owner;
    CDialogOpenFlag& dialogOpen;
    IFileSystem& fs;
    const CDataFolder& data;
};

// Runs "音声の録音" with the flag raised. clip: a memo's clip, recorded over
// when it lies in the sound folder; otherwise a take becomes a new clip
// there. True with the kept clip's path; false when nothing was kept (the
// old clip is then as it was).
bool RecordVoiceClip(const CVoiceRecording& recording, const std::string& clip, std::string& kept);

// Command ID_NEW_VOICE and action 3: a recording becomes a new memo in record,
// its text the time of its making.
void NewVoiceMemo(IMemoStore& store, CMemoData& record);
