// The memo's command table and the commands that hand over to the memo,
// the shell or the dialogs the shell opens.
#include "memowindow/win/memo_commands.h"

#include <algorithm>

#include "framework/command_table.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "resource.h"
#include "store/win/shell_helpers.h"

// Takes the list from the command table, so giving an entry its handler there is enough to change
// the answer. The placeholder would otherwise be reported too, since it has no handler either.
std::vector<int> CMemoCommands::Unavailable() {
    std::vector<int> ids = Commands().Unavailable();
    // The resource grays the address placeholder itself.
    ids.erase(std::remove(ids.begin(), ids.end(), ID_MEMO_ADDRESS_NONE), ids.end());
    return ids;
}

// Each entry is a first id, a last id and the handler for that range, so the handlers of ranges
// depend on the ids in resource.h staying in this order and together. An id put between two ends
// of a range would reach that range's handler. A null handler keeps the id a memo command that
// does nothing.
const CCommandTable<CMemoCommands::CCommand>& CMemoCommands::Commands() {
    // clang-format off
    static const CCommandEntry<CCommand> kCommands[] = {
        {ID_MEMO_DELETE_LOG,      ID_MEMO_DELETE,        &CMemoCommands::OnDelete},
        {ID_MEMO_DUPLICATE,       ID_MEMO_DUPLICATE,     &CMemoCommands::OnDuplicate},
        {ID_MEMO_HIDE,            ID_MEMO_HIDE,          &CMemoCommands::OnHide},
        {ID_MEMO_PIN,             ID_MEMO_PIN,           &CMemoCommands::OnPin},
        {ID_MEMO_REMEMBER_POS,    ID_MEMO_REMEMBER_POS,  &CMemoCommands::OnRememberPosition},
        {ID_MEMO_PRINT,           ID_MEMO_PRINT,         &CMemoCommands::OnPrint},
        {ID_STYLE_COPY,           ID_STYLE_PASTE,        &CMemoCommands::OnStyleCommand},
        {ID_STYLE_SAVE,           ID_STYLE_SAVE,         &CMemoCommands::OnStyleCommand},
        {ID_STYLE_MODIFY,         ID_STYLE_MODIFY,       &CMemoCommands::OnStyleCommand},
        {ID_MEMO_EDIT,            ID_MEMO_EDIT,          &CMemoCommands::OnEdit},
        {ID_MEMO_PICTURE_TO_CLIP, ID_MEMO_PICTURE_TO_CLIP, &CMemoCommands::OnPictureToClipboard},
        {ID_MEMO_TEXT_TO_CLIP,    ID_MEMO_TEXT_TO_CLIP,  &CMemoCommands::OnTextToClipboard},
        {ID_MEMO_TEXT_ADD_CLIP,   ID_MEMO_TEXT_ADD_CLIP, &CMemoCommands::OnTextAddToClipboard},
        {ID_MEMO_TEXT_TO_FILE,    ID_MEMO_TEXT_TO_FILE,  &CMemoCommands::OnTextToFile},
        {ID_MEMO_CLIP_TO_MEMO,    ID_MEMO_CLIP_TO_MEMO,  &CMemoCommands::OnClipboardToMemo},
        {ID_MEMO_RUN_LINK,        ID_MEMO_RUN_LINK,      &CMemoCommands::OnRunLink},
        {ID_MEMO_LINK,            ID_MEMO_LINK,          &CMemoCommands::OnChooseLink},
        {ID_MEMO_PLAY_VOICE,      ID_MEMO_PLAY_VOICE,    &CMemoCommands::OnPlayVoice},
        {ID_MEMO_RECORD_VOICE,    ID_MEMO_RECORD_VOICE,  &CMemoCommands::OnRecordVoice},
        {ID_MEMO_VOICE,           ID_MEMO_VOICE,         &CMemoCommands::OnChooseVoice},
        {ID_MEMO_ADDRESS_NONE,    ID_MEMO_ADDRESS_NONE,  nullptr},  // the placeholder
        {ID_ADDRESS_FIRST,        ID_ADDRESS_LAST,       &CMemoCommands::OnAddress},
        {ID_MEMO_GROUP_COMMON,    ID_MEMO_GROUP_3,       &CMemoCommands::OnGroup},
        {ID_MEMO_SIZE_MANUAL,     ID_MEMO_SIZE_PICTURE,  &CMemoCommands::OnSizeMode},
        {ID_MEMO_PLACE_NORMAL,    ID_MEMO_PLACE_DESKTOP, &CMemoCommands::OnPlacement},
        {ID_MEMO_PROP_COLOR,      ID_MEMO_PROP_ALARM,    &CMemoCommands::OnProperties},
        {ID_MEMO_EFFECT_PLAIN,    ID_MEMO_EFFECT_SUNKEN, &CMemoCommands::OnTextEffect},
        {ID_MEMO_CHECKBOXES,      ID_MEMO_CHECKBOXES,    &CMemoCommands::OnCheckBoxes},
        {ID_MEMO_SHOW_COMMENT,    ID_MEMO_SHOW_COMMENT,  &CMemoCommands::OnShowComment},
        {ID_MEMO_TRANSPARENT,     ID_MEMO_TRANSPARENT,   &CMemoCommands::OnTransparent},
        {ID_MEMO_PICTURE,         ID_MEMO_PICTURE,       &CMemoCommands::OnChoosePicture},
        {ID_ALARM_CONFIRM,        ID_ALARM_REMIND,       &CMemoCommands::OnAlarmCommand},
    };
    // clang-format on
    static const CCommandTable<CCommand> table(kCommands);
    // Built at the first call and kept for the rest of the run, so the reference stays valid and
    // all memos share one table.
    return table;
}

// Three outcomes: an entry with a handler runs it on this memo, an entry without one ends here,
// and an id without an entry goes to the shell.
void CMemoCommands::Run(int id) {
    const auto* entry = Commands().Find(id);
    if (entry) {
        // The handler gets the id too, since one handler may serve a whole range. The return
        // stands outside the check so that ID_MEMO_ADDRESS_NONE, which has a null handler, is not
        // passed on to the shell as an application command.
        if (entry->run) (this->*entry->run)(id);
        return;
    }
    // The common part of the menu: the tray menu's commands.
    host_.shell.RunApplicationCommand(id);
}

// Serves both delete commands; ID_MEMO_DELETE_LOG alone asks for the text to be logged first.
void CMemoCommands::OnDelete(int id) {
    Delete(id == ID_MEMO_DELETE_LOG);
}

void CMemoCommands::OnDuplicate(int) {
    Duplicate();
}

// The memo is not changed here: the edited copy comes back through CMemoWnd::ApplyEdit.
void CMemoCommands::OnEdit(int) {
    host_.dialogs.OpenEditor(memo_);
}

// The id travels along because it picks the page to open; the result of OK comes back through
// CMemoWnd::ApplyProperties.
void CMemoCommands::OnProperties(int id) {
    host_.dialogs.OpenProperties(memo_, id);
}

// Hiding does not silence the alarm: StartRinging shows a hidden memo again.
void CMemoCommands::OnHide(int) {
    memo_.Show(false);
}

void CMemoCommands::OnRememberPosition(int) {
    memo_.RememberNewMemoPosition();
}

void CMemoCommands::OnPrint(int) {
    Print();
}

void CMemoCommands::OnRunLink(int) {
    // Checked here as well as in StartRinging, since keys and the mouse reach this command too,
    // whatever the menu shows.
    if (!memo_.Data().linkFile.empty()) memo_.OpenLink();
}

void CMemoCommands::OnPlayVoice(int) {
    // Plays the memo's own clip or nothing; the sound from the settings that StartRinging falls
    // back on is for alarms.
    const std::string& voice = memo_.Data().voiceFile;
    if (!voice.empty()) PlaySoundFile(host_.files.Data(), voice);
}

void CMemoCommands::OnAddress(int id) {
    const CAddressItem* item = memo_.AddressItem(id);
    // An id in the address range need not have an item behind it; then nothing is opened.
    if (!item) return;
    // Held until the function returns, so that it covers the whole call into the shell.
    CDialogOpenScope open(host_.ui.DialogOpen());
    // The address is the file to open, never part of a command line.
    OpenWithShell(host_.ui.MainHandle(), host_.files.Data(), item->address);
}

// Reached from three table entries, the first covering copy and paste together. Copy and paste are
// carried out by this class, saving goes to the dialogs and modifying to the shell.
void CMemoCommands::OnStyleCommand(int id) {
    switch (id) {
        case ID_STYLE_COPY:
            CopyStyle();
            break;
        case ID_STYLE_PASTE:
            PasteStyle();
            break;
        case ID_STYLE_SAVE:
            host_.dialogs.SaveAsStyle(memo_);
            break;
        case ID_STYLE_MODIFY:
            // The same dialog as the main window's, owned by it.
            host_.shell.RunApplicationCommand(ID_STYLE_MODIFY);
            break;
    }
}

// The table sends just the range from ID_ALARM_CONFIRM to ID_ALARM_REMIND here, so whatever is not
// a confirmation counts as putting off. Either way the memo stops ringing; an id added to that
// range would need its own case.
void CMemoCommands::OnAlarmCommand(int id) {
    if (id == ID_ALARM_CONFIRM)
        memo_.ConfirmAlarm();
    else
        memo_.RemindAgain();
}
