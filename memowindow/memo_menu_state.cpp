/*
 * Builds the state of the memo's context menu from the record and a few facts about the window and
 * the clipboards. A ringing memo gets one relabelled item and nothing else. Otherwise the items
 * are listed with their checks and radio marks first, and those that cannot work at the moment are
 * grayed afterwards.
 */
#include "memowindow/memo_menu_state.h"

#include "base/cp932.h"
#include "base/text_format.h"
#include "memowindow/memo_choices.h"
#include "resource.h"

namespace {

// The memo's own items that nothing grays. The checked and radio items
// are listed, enabled, by their marks.
const int kAlwaysEnabled[] = {
    ID_MEMO_DELETE,    ID_MEMO_DUPLICATE,  ID_MEMO_HIDE,        ID_MEMO_REMEMBER_POS, ID_STYLE_COPY,
    ID_STYLE_SAVE,     ID_STYLE_MODIFY,    ID_MEMO_EDIT,        ID_MEMO_RECORD_VOICE, ID_MEMO_PROP_COLOR,
    ID_MEMO_PROP_FONT, ID_MEMO_PROP_FRAME, ID_MEMO_PROP_LAYOUT, ID_MEMO_PROP_ALARM,
};

// Grayed while the memo shows no text.
const int kNeedText[] = {
    ID_MEMO_DELETE_LOG,    ID_MEMO_TEXT_TO_CLIP,  ID_MEMO_TEXT_TO_FILE, ID_MEMO_EFFECT_PLAIN,
    ID_MEMO_EFFECT_RAISED, ID_MEMO_EFFECT_SUNKEN, ID_MEMO_SIZE_TEXT,    ID_MEMO_PRINT,
};

}  // namespace

// In code page 932 the second byte of a character can equal a backslash, so the path must not be
// split by a plain byte search. The text after the tab is the shortcut column of the menu.
std::string RunLinkLabel(const std::string& expandedLinkFile) {
    std::string shown = cp932::FileNameOf(expandedLinkFile);
    if (shown.empty()) shown = cp932::FolderOf(expandedLinkFile);
    return shown + " を実行(&R)\tEnter";
}

CMenuState MemoMenuState(const CMemoData& memo, const CMemoMenuInput& input) {
    CMenuState s;
    if (input.ringing) {
        s.Relabel(ID_ALARM_REMIND, ToDecimal(input.recallMinutes) + "分後に再通知(&R)");
        return s;
    }
    // Relies on the three group commands having consecutive ids.
    for (int n = 0; n < 3; ++n) s.Relabel(ID_MEMO_GROUP_1 + n, input.groupNames[n]);

    const bool hasPicture = !memo.imageFile.empty();
    const bool hasVoice = !memo.voiceFile.empty();
    const bool hasLink = !memo.linkFile.empty();
    const bool noText = input.displayTextEmpty;

    for (int id : kAlwaysEnabled) s.Gray(id, false);
    s.Check(ID_MEMO_PICTURE, hasPicture);
    s.Check(ID_MEMO_VOICE, hasVoice);
    s.Check(ID_MEMO_LINK, hasLink);
    s.Check(ID_MEMO_PIN, memo.pinned != 0);
    s.Check(ID_MEMO_TRANSPARENT, memo.transparent != 0);
    s.Check(ID_MEMO_SHOW_COMMENT, memo.showComment != 0);
    // An empty string of marks means the memo has no check boxes; there is no separate flag.
    s.Check(ID_MEMO_CHECKBOXES, !memo.checkMarks.empty());
    kTextEffectChoices.Mark(s, memo.textEffect);
    kPlacementChoices.Mark(s, memo.placement);
    kSizeModeChoices.Mark(s, memo.sizeMode);
    kGroupChoices.Mark(s, memo.group);

    for (int id : kNeedText) s.Gray(id, noText);
    // Appending needs text on both sides, while replacing takes text or a picture. With just a
    // picture on the clipboard this item is gray and the next one is not.
    s.Gray(ID_MEMO_TEXT_ADD_CLIP, noText || !input.clipboardText);
    s.Gray(ID_MEMO_CLIP_TO_MEMO, !input.clipboardText && !input.clipboardDib);
    // A transparent memo paints a picture even without an image file, so it can be copied; fitting
    // the size to a picture still needs the file.
    s.Gray(ID_MEMO_PICTURE_TO_CLIP, !hasPicture && memo.transparent == 0);
    s.Gray(ID_MEMO_SIZE_PICTURE, !hasPicture);
    s.Gray(ID_MEMO_RUN_LINK, !hasLink);
    s.Gray(ID_MEMO_PLAY_VOICE, !hasVoice);
    s.Gray(ID_STYLE_PASTE, !input.styleClipboardFilled);

    if (hasLink) s.Relabel(ID_MEMO_RUN_LINK, RunLinkLabel(input.expandedLinkFile));
    return s;
}
