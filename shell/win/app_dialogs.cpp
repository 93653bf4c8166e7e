// The dialogs the application object runs for the memo windows and the
// editors: the memo editor, the property sheet, "スタイルの保存" and the
// style-modify and about boxes. Each is handed the memo's record and gives
// its result back to the memo, which knows no dialog.
#include <optional>

#include "dialogs/win/style_save_dialog.h"
#include "framework/strings.h"
#include "records/style_transfer.h"
#include "resource.h"
#include "shell/command_line.h"
#include "shell/win/app.h"
#include "shell/win/dialog_commands.h"
#include "shell/win/memo_preview_canvas.h"
#include "store/help_topics.h"
#include "store/win/shell_helpers.h"

void CTacknoteApp::OpenEditor(IDesktopMemo& memo) {
    editors_.OpenFor(memo);
}

void CTacknoteApp::ApplyEdit(IMemoWindow& memo, const CMemoData& record) {
    if (IDesktopMemo* shown = Find(memo)) shown->ApplyEdit(record);
}

void CTacknoteApp::OpenProperties(IDesktopMemo& memo, int commandId) {
    std::optional<CMemoProperties> result;
    {
        CDialogOpenScope open(dialogOpen_);
        result = RunMemoProperties(PropertyContext(MainHandle()), memo.Data(), memo.DisplayText(),
                                   FirstPageOf(commandId), StartedWithArguments());
    }
    // A session that ended meanwhile leaves the memo as it is, and so does
    // a memo that went.
    if (!result || ShuttingDown() || !HasMemo(&memo)) return;
    CMemoData record = memo.Data();
    ApplyLookAndAlarm(*result, record, Now());
    if (result->hasFiles) {
        record.imageFile = result->imageFile;
        record.linkFile = result->linkFile;
        record.voiceFile = result->voiceFile;
    }
    memo.ApplyProperties(record);
}

void CTacknoteApp::SaveAsStyle(const IDesktopMemo& memo) {
    CStyleSaveDialog dialog;
    const INT_PTR result = dialog.DoModal(Instance(), MainHandle(), &dialogOpen_);
    if (result != IDOK || ShuttingDown() || !HasMemo(&memo)) return;
    styles_.Add(StyleFromMemo(memo.Data(), dialog.name), dialog.useForNew != 0);
    SaveStyles();
}

bool CTacknoteApp::EditProperties(HWND editor, CMemoData& record, const std::string& text, int commandId) {
    std::optional<CMemoProperties> result =
        RunEditorProperties(PropertyContext(editor), record, text, FirstPageOf(commandId));
    if (!result || ShuttingDown()) return false;
    ApplyLookAndAlarm(*result, record, Now());
    return true;
}

bool CTacknoteApp::StartedWithArguments() const {
    return !ArgumentsOf(::GetCommandLineA()).empty();
}

CPropertyContext CTacknoteApp::PropertyContext(HWND owner) {
    CPropertyContext context;
    context.instance = Instance();
    context.owner = owner;
    context.canvas = &MemoPreviewCanvas();
    context.clock = &Clock();
    context.dataFolder = Data().DataFolder();
    context.defaultSample = LoadStr(Instance(), IDS_SAMPLE_TEXT);
    context.showHelp = [this] { ShowHelpTopic(Data(), kHelpProperties); };
    return context;
}

void CTacknoteApp::ShowAboutBox(HWND owner) {
    ::ShowAboutBox(*this, owner);
}

void CTacknoteApp::ModifyStyles(HWND owner) {
    ::RunStyleModifyDialog(*this, owner);
}

bool CTacknoteApp::EditStyle(HWND owner, CStyle& style) {
    if (ShuttingDown()) return false;
    return RunStyleProperties(PropertyContext(owner), style) && !ShuttingDown();
}
