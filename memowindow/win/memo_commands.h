// The memo's commands: one entry per command or range of ids of the memo
// and blink menus, which the keys and the mouse reach too, each carried
// out on its memo through the memo's coordinator (CMemoWnd). Any other id
// belongs to the common part of the menu and goes to the main window.
// The handlers live with their concern: memo_commands.cpp (the table and
// the commands that hand over to the memo), memo_properties.cpp (toggles
// and settings), memo_file_choice.cpp (the picture, voice and associated
// files), memo_voice.cpp (recording), memo_clipboard.cpp, memo_delete.cpp
// (the text out to a file, deleting), memo_print.cpp, memo_duplicate_win.cpp
// and memo_style_commands.cpp.
#pragma once

#include <string>
#include <vector>

#include "records/memo_record.h"

class CMemoWnd;
struct CMemoHost;
template <typename THandler>
class CCommandTable;

class CMemoCommands {
public:
    CMemoCommands(CMemoWnd& memo, const CMemoHost& host) : memo_(memo), host_(host) {}
    CMemoCommands(const CMemoCommands&) = delete;
    CMemoCommands& operator=(const CMemoCommands&) = delete;

    // A memo command, a command of the common part of the menu (passed to
    // the main window) or an address item.
    void Run(int id);
    // The memo commands whose windows are not part of the program yet: the
    // menus gray them, and their keys and clicks do nothing.
    static std::vector<int> Unavailable();

private:
    using CCommand = void (CMemoCommands::*)(int id);
    static const CCommandTable<CCommand>& Commands();

    void OnDelete(int id);
    void OnHide(int id);
    void OnRememberPosition(int id);
    void OnPrint(int id);
    void OnDuplicate(int id);
    void OnEdit(int id);
    void OnRunLink(int id);
    void OnPlayVoice(int id);
    void OnAddress(int id);
    void OnStyleCommand(int id);
    void OnAlarmCommand(int id);
    // The property sheet, on the page of command id (ID_MEMO_PROP_COLOR to ID_MEMO_PROP_ALARM).
    void OnProperties(int id);

    // The clipboard.
    void OnTextToClipboard(int id);
    void OnTextAddToClipboard(int id);
    void OnClipboardToMemo(int id);
    void OnPictureToClipboard(int id);

    // The text out to a file, and deleting.
    void OnTextToFile(int id);
    // AppendMemoText with "OutFile" kept up to date; true when the whole
    // block was written.
    bool AppendToTextFile();
    // After the question (when "DelConfirm" is on) and, with log, the text
    // appended to the log: the memo removed.
    void Delete(bool withLog);

    // Toggles and settings.
    void OnPin(int id);
    void OnTransparent(int id);
    void OnTextEffect(int id);
    void OnShowComment(int id);
    void OnCheckBoxes(int id);
    void OnSizeMode(int id);
    void OnPlacement(int id);
    void OnGroup(int id);

    // Choosing files, and recording the voice clip anew.
    void OnChoosePicture(int id);
    void OnChooseVoice(int id);
    void OnChooseLink(int id);
    void OnRecordVoice(int id);

    void Print();
    // A copy of the memo with its own picture and sound files.
    void Duplicate();
    // Copies the picture and voice files the memo owns for its copy, listed
    // in made; false, with none left behind and the user told, when one
    // could not be copied.
    bool CopyOwnedFiles(CMemoData& copy, std::vector<std::string>& made);

    // Styles from and onto the memo.
    void CopyStyle();
    void PasteStyle();

    CMemoWnd& memo_;
    const CMemoHost& host_;
};
