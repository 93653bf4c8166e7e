// The editor's command table and command states, saving, and the commands
// that change the text: the clipboard, the width conversions, the
// timestamp and the style chosen in the selector.
#include <algorithm>
#include <vector>

#include "base/cp932.h"
#include "editor/editor_commands.h"
#include "editor/style_choice.h"
#include "editor/win/assist_strings_command.h"
#include "editor/win/edit_wnd.h"
#include "editor/win/editor_host.h"
#include "framework/command_table.h"
#include "records/style_transfer.h"
#include "resource.h"
#include "settings/settings.h"
#include "store/help_topics.h"
#include "store/new_memo.h"
#include "store/win/memo_creation.h"
#include "store/win/memo_store.h"
#include "store/win/shell_helpers.h"
#include "timekeeping/macros.h"

namespace {

// The Japanese language, as the width mappings take it.
const LCID kJapanese = MAKELCID(MAKELANGID(LANG_JAPANESE, SUBLANG_NEUTRAL), SORT_DEFAULT);
// How far continuous creation moves the next memo each time.
const int32_t kNextMemoStep = 5;

// text mapped to half-width or full-width characters; false when the
// mapping fails.
bool MapWidth(const std::string& text, bool half, std::string& mapped) {
    std::vector<char> buffer(text.size() * 2 + 1);
    const int length = ::LCMapStringA(kJapanese, half ? LCMAP_HALFWIDTH : LCMAP_FULLWIDTH, text.data(),
                                      static_cast<int>(text.size()), buffer.data(), static_cast<int>(buffer.size()));
    if (length <= 0) return false;
    mapped.assign(buffer.data(), static_cast<size_t>(length));
    return true;
}

UINT EditMessage(int id) {
    switch (id) {
        case ID_EDIT_UNDO:
            return WM_UNDO;
        case ID_EDIT_CUT:
            return WM_CUT;
        case ID_EDIT_COPY:
            return WM_COPY;
        case ID_EDIT_PASTE:
            return WM_PASTE;
        case ID_EDIT_CLEAR:
            return WM_CLEAR;
    }
    return 0;
}

}  // namespace

const CCommandTable<CEditWnd::CCommand>& CEditWnd::Commands() {
    // clang-format off
    static const CCommandEntry<CCommand> kCommands[] = {
        {ID_EDITOR_SAVE_CLOSE,  ID_EDITOR_SAVE_CLOSE,  &CEditWnd::OnSaveAndClose},
        {ID_EDITOR_SAVE_NEXT,   ID_EDITOR_SAVE_NEXT,   &CEditWnd::OnSaveAndContinue},
        {ID_EDITOR_CLOSE,       ID_EDITOR_CLOSE,       &CEditWnd::OnCloseCommand},
        {ID_EDIT_UNDO,          ID_EDIT_UNDO,          &CEditWnd::OnEditCommand},
        {ID_EDIT_CUT,           ID_EDIT_CUT,           &CEditWnd::OnEditCommand},
        {ID_EDIT_COPY,          ID_EDIT_COPY,          &CEditWnd::OnEditCommand},
        {ID_EDIT_PASTE,         ID_EDIT_PASTE,         &CEditWnd::OnEditCommand},
        {ID_EDIT_CLEAR,         ID_EDIT_CLEAR,         &CEditWnd::OnEditCommand},
        {ID_EDIT_SELECT_ALL,    ID_EDIT_SELECT_ALL,    &CEditWnd::OnEditCommand},
        {ID_EDITOR_HALF_WIDTH,  ID_EDITOR_FULL_WIDTH,  &CEditWnd::OnConvertWidth},
        {ID_EDITOR_TIMESTAMP,   ID_EDITOR_TIMESTAMP,   &CEditWnd::OnTimestamp},
        {ID_MEMO_PROP_COLOR,    ID_MEMO_PROP_ALARM,    &CEditWnd::OnProperties},
        {ID_STYLE_MODIFY,       ID_STYLE_MODIFY,       &CEditWnd::OnModifyStyles},
        {ID_EDITOR_ASSIST_FILE, ID_EDITOR_ASSIST_FILE, &CEditWnd::OnEditAssistStrings},
        {ID_EDITOR_MAIN_BAR,    ID_EDITOR_ASSIST_BAR,  &CEditWnd::OnToggleBar},
        {ID_EDITOR_STATUS_BAR,  ID_EDITOR_STATUS_BAR,  &CEditWnd::OnToggleBar},
        {ID_EDITOR_HELP,        ID_EDITOR_MACRO_HELP,  &CEditWnd::OnHelp},
        {ID_ABOUT,              ID_ABOUT,              &CEditWnd::OnAbout},
    };
    // clang-format on
    static const CCommandTable<CCommand> table(kCommands);
    return table;
}

CCommandUi CEditWnd::CommandUi(int id) const {
    CCommandUi ui;
    EEditorBar bar;
    if (EditorBarOfCommand(id, bar)) {
        ui.checked = IsBarShown(Bar(bar));
        return ui;
    }
    const auto* entry = Commands().Find(id);
    if (!entry) return ui;
    if (!entry->run) {
        ui.enabled = false;
        return ui;
    }
    CEditorState state;
    state.newMemo = newMemo_;
    state.textEmpty = view_.IsEmpty();
    state.hasPicture = !working_.imageFile.empty();
    state.selectionEmpty = !view_.HasSelection();
    state.canUndo = view_.CanUndo();
    state.clipboardHasText = ::IsClipboardFormatAvailable(CF_TEXT) || ::IsClipboardFormatAvailable(CF_UNICODETEXT);
    ui.enabled = EditorCommandEnabled(id, state);
    return ui;
}

bool CEditWnd::OnCommand(int id, int code, HWND control) {
    // The view's own notifications: there is no document to mark.
    if (control && control == view_.Handle()) return true;
    if (id == IDC_EDITOR_STYLES) {
        if (code == CBN_SELCHANGE) OnStyleChosen();
        return true;
    }
    const auto* entry = Commands().Find(id);
    if (!entry) return false;
    // A key or a click may come for a command that cannot run now.
    if (entry->run && CommandUi(id).enabled) (this->*entry->run)(id);
    return true;
}

bool CEditWnd::Save() {
    IMemoStore& store = host_.Store();
    working_.text = cp932::TrimRight(view_.Text());
    working_.updatedAt = store.Now();
    if (memo_ && !MemoStillThere()) {
        // The memo went while it was being edited: what was written
        // becomes a memo of its own, the size the memo had.
        memo_ = nullptr;
        working_.requestedWidth = std::max(working_.windowRect.Width(), 1);
        working_.requestedHeight = std::max(working_.windowRect.Height(), 1);
    }
    if (memo_) {
        host_.ApplyEdit(*memo_, working_);
    } else {
        CMemoData record = working_;
        IMemoWindow* made = CreateMemo(store, store, record);
        if (!made) return false;
        if (!newMemo_) {
            // Editing goes on with the memo just made.
            memo_ = made;
            memoKey_ = made->Key();
        }
    }
    view_.SetModified(false);
    return true;
}

void CEditWnd::OnSaveAndClose(int) {
    if (Save()) Close();
}

void CEditWnd::OnSaveAndContinue(int) {
    if (!Save()) return;
    CSettings& settings = host_.Store().Settings();
    settings.posX += kNextMemoStep;
    settings.posY += kNextMemoStep;
    // The memo just made came up in front; the user goes on writing here.
    ::SetForegroundWindow(Handle());
    view_.Focus();
}

void CEditWnd::OnCloseCommand(int) {
    ::PostMessageA(Handle(), WM_CLOSE, 0, 0);
}

void CEditWnd::OnEditCommand(int id) {
    if (id == ID_EDIT_SELECT_ALL)
        view_.SelectAll();
    else
        view_.Edit(EditMessage(id));
}

void CEditWnd::OnConvertWidth(int id) {
    const bool half = id == ID_EDITOR_HALF_WIDTH;
    std::string mapped;
    // A mapping that fails leaves the selection as it was.
    if (!MapWidth(view_.Selection(), half, mapped)) return;
    view_.ReplaceSelection(half ? HalfWidthQuotes(mapped) : mapped);
    view_.Focus();
}

void CEditWnd::OnTimestamp(int) {
    IMemoStore& store = host_.Store();
    const CSettings& settings = store.Settings();
    if (!settings.timeStump.empty())
        view_.ReplaceSelection(ExpandMacro(settings.timeStump, store.Now(), CDateTime::NoAlarm(), settings));
    view_.Focus();
}

void CEditWnd::OnToggleBar(int id) {
    EEditorBar bar;
    if (!EditorBarOfCommand(id, bar)) return;
    ShowBar(Bar(bar), !IsBarShown(Bar(bar)));
}

void CEditWnd::OnEditAssistStrings(int) {
    IMemoStore& store = host_.Store();
    EditInputAssistStrings(store.MainHandle(), store.Files(), store.Data());
}

void CEditWnd::OnHelp(int id) {
    ShowHelpTopic(host_.Store().Data(), id == ID_EDITOR_HELP ? kHelpEditor : kHelpMacros);
}

void CEditWnd::OnAbout(int) {
    host_.ShowAboutBox(Handle());
}

void CEditWnd::OnModifyStyles(int) {
    host_.ModifyStyles(Handle());
    // The styles may have gone, moved or changed under the selector.
    selector_.Fill(host_.Store().Styles());
    host_.SaveStyles();
}

void CEditWnd::OnStyleChosen() {
    const CStyle* style = selector_.Chosen();
    if (!style) return;
    IMemoStore& store = host_.Store();
    // The picture as a new memo takes it: named only when the file is there.
    ApplyStyleLook(*style, UsableStylePicture(store.Files(), store.Data(), *style), working_);
    if (view_.IsEmpty()) view_.SetText(StyleTemplateText(*style, store.Clock(), store.Settings()));
    ApplyFont();
    view_.Focus();
    view_.SetModified(true);
}

void CEditWnd::OnProperties(int id) {
    if (!host_.EditProperties(Handle(), working_, view_.Text(), id)) return;
    ApplyFont();
    // The field shows "現在のスタイル" in the new colours.
    selector_.SetCurrentColours(working_.backColor, working_.textColor);
    ::SendMessageA(selector_.Handle(), CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    ::InvalidateRect(selector_.Handle(), nullptr, TRUE);
    ::UpdateWindow(selector_.Handle());
    view_.SetModified(true);
}

void CEditWnd::InsertText(const std::string& text) {
    view_.ReplaceSelection(text);
    view_.Focus();
}

void CEditWnd::FocusText() {
    view_.Focus();
}
