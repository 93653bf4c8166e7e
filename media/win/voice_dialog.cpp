/*
 * Connects a recording session to a dialog box. The button, the close command, the timer and the
 * device's notification are passed to the session, which answers through the private IVoiceView
 * methods that set the controls, ask the user or end the dialog. Recorder and session exist only
 * from OnInitDialog on, because the recorder is made with the window's handle.
 */
#include "media/win/voice_dialog.h"

#include <commctrl.h>

#include "framework/message_box.h"
#include "media/win/mci_recorder.h"
#include "resource.h"

CVoiceDialog::CVoiceDialog(CRecorderFactory recorders, IVoiceClips& clips)
    : CDialog(IDD_VOICE_RECORD), recorders_(std::move(recorders)), clips_(clips) {
    // The progress bar's class must be registered before the dialog is created from its template,
    // so OnInitDialog would be too late.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
    ::InitCommonControlsEx(&controls);
}

CVoiceDialog::~CVoiceDialog() = default;

bool CVoiceDialog::OnInitDialog() {
    saved = false;
    ::SendDlgItemMessageA(hwnd_, IDC_VOICE_PROGRESS, PBM_SETRANGE, 0, MAKELPARAM(0, CVoiceSession::kProgressSteps));
    ::SendDlgItemMessageA(hwnd_, IDC_VOICE_PROGRESS, PBM_SETSTEP, 1, 0);
    recorder_ = recorders_(hwnd_);
    // IVoiceView is a private base, so the conversion has to happen here in a member; make_unique
    // could not do it.
    IVoiceView& view = *this;
    session_ = std::make_unique<CVoiceSession>(*recorder_, clips_, view, filePath);
    session_->Start();
    return true;
}

bool CVoiceDialog::OnCommand(int id, int code, HWND control) {
    if (id == IDC_VOICE_RECORD) {
        session_->OnRecordButton();
        return true;
    }
    return CDialog::OnCommand(id, code, control);
}

// The base class is not called: the dialog stays open until the session calls End.
void CVoiceDialog::OnCancel() {
    session_->OnClose();
}

bool CVoiceDialog::OnTimer(UINT_PTR id) {
    if (id != IDT_VOICE_PROGRESS) return false;
    session_->OnTick();
    return true;
}

void CVoiceDialog::OnDestroy() {
    // Destroyed from outside (the end of the session): the device is
    // closed and nothing is saved.
    windowGoing_ = true;
    // There is no session if the window goes before OnInitDialog has made one. The flag is set
    // first because OnClose may lead to End, which must not call EndDialog on a window already
    // being destroyed.
    if (session_) session_->OnClose();
}

bool CVoiceDialog::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    if (msg != MM_MCINOTIFY) return CDialog::OnMessage(msg, wParam, lParam, result);
    session_->OnRecordingEnded(RecordingEndOf(wParam));
    return true;
}

void CVoiceDialog::ShowRecording(bool recording) {
    ::SetDlgItemTextA(hwnd_, IDC_VOICE_RECORD, recording ? "録音完了(&E)" : "録音開始(&S)");
}

void CVoiceDialog::ShowProgress(int position) {
    ::SendDlgItemMessageA(hwnd_, IDC_VOICE_PROGRESS, PBM_SETPOS, position, 0);
}

void CVoiceDialog::RunProgressTimer(bool run) {
    if (run)
        ::SetTimer(hwnd_, IDT_VOICE_PROGRESS, CVoiceSession::kTickMs, nullptr);
    else
        ::KillTimer(hwnd_, IDT_VOICE_PROGRESS);
}

bool CVoiceDialog::AskToSave() {
    return ShowMessage(hwnd_, "録音内容を保存しますか？", "保存の確認", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

void CVoiceDialog::ShowDeviceError(uint32_t code) {
    ShowMessage(hwnd_, MciErrorText(code), nullptr, MB_OK | MB_ICONSTOP);
}

void CVoiceDialog::ShowRecordingFailed() {
    // The device's failure notice carries no code of its own.
    ShowDeviceError(MCIERR_HARDWARE);
}

void CVoiceDialog::ShowFileError(const std::string& path) {
    ShowMessage1(hwnd_, "%1 を書き込めません", path, "ファイル作成", MB_OK | MB_ICONSTOP);
}

void CVoiceDialog::End() {
    // The results are copied out before the dialog closes, for the caller to read after DoModal.
    // Without a saved take, filePath keeps the value it had.
    saved = session_->Saved();
    if (saved) filePath = session_->Clip();
    if (!windowGoing_) EndDialog(IDCANCEL);
}
