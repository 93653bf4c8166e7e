// The memo's command table: one entry per command or range of ids of the
// memo and blink menus, which the keys and the mouse reach too. Any other
// id belongs to the common part of the menu and goes to the main window.
#include <algorithm>

#include "base/cp932.h"
#include "framework/command_table.h"
#include "framework/message_box.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "resource.h"
#include "store/win/shell_helpers.h"

std::vector<int> CMemoWnd::UnavailableCommands() {
    std::vector<int> ids = Commands().Unavailable();
    // The resource grays the address placeholder itself.
    ids.erase(std::remove(ids.begin(), ids.end(), ID_MEMO_ADDRESS_NONE), ids.end());
    return ids;
}

const CCommandTable<CMemoWnd::CCommand>& CMemoWnd::Commands() {
    // clang-format off
    static const CCommandEntry<CCommand> kCommands[] = {
        {ID_MEMO_DELETE_LOG,      ID_MEMO_DELETE,        &CMemoWnd::OnDeleteCommand},
        {ID_MEMO_DUPLICATE,       ID_MEMO_DUPLICATE,     &CMemoWnd::OnDuplicate},
        {ID_MEMO_HIDE,            ID_MEMO_HIDE,          &CMemoWnd::OnHide},
        {ID_MEMO_PIN,             ID_MEMO_PIN,           &CMemoWnd::OnPin},
        {ID_MEMO_REMEMBER_POS,    ID_MEMO_REMEMBER_POS,  &CMemoWnd::OnRememberPosition},
        {ID_MEMO_PRINT,           ID_MEMO_PRINT,         &CMemoWnd::OnPrint},
        {ID_STYLE_COPY,           ID_STYLE_PASTE,        &CMemoWnd::OnStyleCommand},
        {ID_STYLE_SAVE,           ID_STYLE_SAVE,         &CMemoWnd::OnStyleCommand},
        {ID_STYLE_MODIFY,         ID_STYLE_MODIFY,       &CMemoWnd::OnStyleCommand},
        {ID_MEMO_EDIT,            ID_MEMO_EDIT,          &CMemoWnd::OnEdit},
        {ID_MEMO_PICTURE_TO_CLIP, ID_MEMO_PICTURE_TO_CLIP, &CMemoWnd::OnPictureToClipboard},
        {ID_MEMO_TEXT_TO_CLIP,    ID_MEMO_TEXT_TO_CLIP,  &CMemoWnd::OnTextToClipboard},
        {ID_MEMO_TEXT_ADD_CLIP,   ID_MEMO_TEXT_ADD_CLIP, &CMemoWnd::OnTextAddToClipboard},
        {ID_MEMO_TEXT_TO_FILE,    ID_MEMO_TEXT_TO_FILE,  &CMemoWnd::OnTextToFile},
        {ID_MEMO_CLIP_TO_MEMO,    ID_MEMO_CLIP_TO_MEMO,  &CMemoWnd::OnClipboardToMemo},
        {ID_MEMO_RUN_LINK,        ID_MEMO_RUN_LINK,      &CMemoWnd::OnRunLink},
        {ID_MEMO_LINK,            ID_MEMO_LINK,          &CMemoWnd::OnChooseLink},
        {ID_MEMO_PLAY_VOICE,      ID_MEMO_PLAY_VOICE,    &CMemoWnd::OnPlayVoice},
        {ID_MEMO_RECORD_VOICE,    ID_MEMO_RECORD_VOICE,  &CMemoWnd::OnRecordVoice},
        {ID_MEMO_VOICE,           ID_MEMO_VOICE,         &CMemoWnd::OnChooseVoice},
        {ID_MEMO_ADDRESS_NONE,    ID_MEMO_ADDRESS_NONE,  nullptr},  // the placeholder
        {ID_ADDRESS_FIRST,        ID_ADDRESS_LAST,       &CMemoWnd::OnAddress},
        {ID_MEMO_GROUP_COMMON,    ID_MEMO_GROUP_3,       &CMemoWnd::OnGroup},
        {ID_MEMO_SIZE_MANUAL,     ID_MEMO_SIZE_PICTURE,  &CMemoWnd::OnSizeMode},
        {ID_MEMO_PLACE_NORMAL,    ID_MEMO_PLACE_DESKTOP, &CMemoWnd::OnPlacement},
        {ID_MEMO_PROP_COLOR,      ID_MEMO_PROP_ALARM,    &CMemoWnd::OnProperties},
        {ID_MEMO_EFFECT_PLAIN,    ID_MEMO_EFFECT_SUNKEN, &CMemoWnd::OnTextEffect},
        {ID_MEMO_CHECKBOXES,      ID_MEMO_CHECKBOXES,    &CMemoWnd::OnCheckBoxes},
        {ID_MEMO_SHOW_COMMENT,    ID_MEMO_SHOW_COMMENT,  &CMemoWnd::OnShowComment},
        {ID_MEMO_TRANSPARENT,     ID_MEMO_TRANSPARENT,   &CMemoWnd::OnTransparent},
        {ID_MEMO_PICTURE,         ID_MEMO_PICTURE,       &CMemoWnd::OnChoosePicture},
        {ID_ALARM_CONFIRM,        ID_ALARM_REMIND,       &CMemoWnd::OnAlarmCommand},
    };
    // clang-format on
    static const CCommandTable<CCommand> table(kCommands);
    return table;
}

bool CMemoWnd::OnCommand(int id, int, HWND) {
    RunCommand(id);
    return true;
}

void CMemoWnd::RunCommand(int id) {
    // A command that comes out of a modal loop after the shutdown began
    // would work on memos that are going.
    if (!Alive() || host_.ShuttingDown()) return;
    const auto* entry = Commands().Find(id);
    if (entry) {
        if (entry->run) (this->*entry->run)(id);
        return;
    }
    // The common part of the menu: the tray menu's commands.
    host_.RunApplicationCommand(id);
}

void CMemoWnd::ShowContextMenu() {
    CKeepAlive keep(*this);
    contextMenu_.Show();
}

int CMemoWnd::Ask(const std::string& text, const char* caption, UINT flags) {
    CDialogOpenScope open(host_.DialogOpen());
    return ShowMessage(Handle(), text, caption, flags);
}

void CMemoWnd::OpenLink() {
    CDialogOpenScope open(host_.DialogOpen());
    OpenWithShell(host_.MainHandle(), host_.Data(), data_.linkFile);
}

void CMemoWnd::OnDeleteCommand(int id) {
    DeleteMemo(id == ID_MEMO_DELETE_LOG);
}

void CMemoWnd::OnDuplicate(int) {
    Duplicate();
}

void CMemoWnd::OnEdit(int) {
    host_.EditMemo(*this);
}

void CMemoWnd::OnHide(int) {
    Show(false);
}

void CMemoWnd::OnRememberPosition(int) {
    RememberNewMemoPosition();
}

void CMemoWnd::OnPrint(int) {
    Print();
}

void CMemoWnd::OnRunLink(int) {
    if (!data_.linkFile.empty()) OpenLink();
}

void CMemoWnd::OnPlayVoice(int) {
    if (!data_.voiceFile.empty()) PlaySoundFile(host_.Data(), data_.voiceFile);
}

void CMemoWnd::OnAddress(int id) {
    const CAddressItem* item = contextMenu_.AddressItem(id);
    if (!item) return;
    CDialogOpenScope open(host_.DialogOpen());
    // The address is the file to open, never part of a command line.
    OpenWithShell(host_.MainHandle(), host_.Data(), item->address);
}

void CMemoWnd::OnStyleCommand(int id) {
    switch (id) {
        case ID_STYLE_COPY:
            CopyStyle();
            break;
        case ID_STYLE_PASTE:
            PasteStyle();
            break;
        case ID_STYLE_SAVE:
            SaveAsStyle();
            break;
        case ID_STYLE_MODIFY:
            // The same dialog as the main window's, owned by it.
            host_.RunApplicationCommand(ID_STYLE_MODIFY);
            break;
    }
}

void CMemoWnd::OnAlarmCommand(int id) {
    if (id == ID_ALARM_CONFIRM)
        ConfirmAlarm();
    else
        RemindAgain();
}
