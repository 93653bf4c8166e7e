/*
 * Works out the tray menu's state from the memo summaries and the caller's input, without touching
 * a menu itself. TrayMenuState counts the memos once, derives labels and gray states from those
 * counts, sets the radio marks from the input, and then adds an item for each hidden memo. Such an
 * item pairs a command id with the memo's key, so that the id chosen later can be led back to its
 * memo.
 */
#include "shell/tray_menu_state.h"

#include "base/cp932.h"
#include "base/text_format.h"
#include "records/memo_record.h"
#include "resource.h"
#include "shell/actions.h"

namespace {

// Indexed by the memo's group value, so the order must follow that numbering.
const char* const kGroupPrefixes[kDisplayGroupCount] = {"[共] ", "[S] ", "[G1] ", "[G2] ", "[G3] "};

std::string WithCount(const std::string& label, int count) {
    return label + "\t" + ToDecimal(count) + "件";
}

std::string HiddenMemoLabel(const CMemoSummary& memo) {
    std::string text = cp932::TrimLeft(memo.displayText);
    if (text.empty()) return memo.imageFile;
    return text.substr(0, cp932::Find(text, "\r\n"));
}

}  // namespace

CTrayCounts CountMemos(const std::vector<CMemoSummary>& memos) {
    CTrayCounts counts;
    for (const CMemoSummary& memo : memos) {
        if (memo.visible) {
            ++counts.shown;
            ++(memo.pinned ? counts.pinned : counts.free);
        } else {
            ++counts.hidden;
        }
        // The group counts ignore visibility: a hidden secret memo raises both hidden and secret.
        if (memo.group == memo_group::kSecret)
            ++counts.secret;
        else
            ++counts.outsideSecret;
        // Group value 3 lands in group[1]. A value that is neither secret nor one of these three
        // counts in outsideSecret alone.
        if (memo.group >= memo_group::kGroup1 && memo.group <= memo_group::kGroup3)
            ++counts.group[memo.group - memo_group::kGroup1];
    }
    return counts;
}

std::vector<CHiddenMemoRef> CTrayMenu::HiddenRefs() const {
    std::vector<CHiddenMemoRef> refs;
    for (const CHiddenMemoItem& item : hiddenItems) refs.push_back(item.ref);
    return refs;
}

std::string HiddenMemoText(const CMemoSummary& memo) {
    // A group value outside the table gets no prefix instead of an index past its end.
    std::string prefix = memo.group >= 0 && memo.group < kDisplayGroupCount ? kGroupPrefixes[memo.group] : "";
    return prefix + memo.alarmSummary + "\t" + HiddenMemoLabel(memo);
}

CTrayMenu TrayMenuState(const std::vector<CMemoSummary>& memos, const CTrayMenuInput& input) {
    CTrayMenu menu;
    CMenuState& s = menu.state;
    const CTrayCounts counts = CountMemos(memos);

    s.Radio(ID_ACTION_FIRST, kActionCount, input.taskIcon);

    s.Relabel(ID_NEW_TEXT, "テキスト入力(&T)...\t" + input.hotkeyTexts[0]);
    s.Relabel(ID_NEW_CLIPBOARD, "クリップボード(&C)\t" + input.hotkeyTexts[1]);
    s.Relabel(ID_NEW_CAPTURE, "画面キャプチャー(&P)...\t" + input.hotkeyTexts[2]);
    s.Relabel(ID_NEW_VOICE, "音声メモ(&V)...\t" + input.hotkeyTexts[3]);
    s.Gray(ID_NEW_CLIPBOARD, !input.clipboardText && !input.clipboardDib);

    // Arranging takes at least two free memos. The loop relies on the arrange ids being
    // consecutive.
    for (int id = ID_ARRANGE_POS_LEFT; id <= ID_ARRANGE_TEXT_RIGHT; ++id) s.Gray(id, counts.free < 2);

    s.Relabel(ID_HIDE_ALL, WithCount("全メモ一時非表示(&H)", counts.shown));
    s.Gray(ID_HIDE_ALL, counts.shown == 0);

    s.Relabel(ID_SHOW_GROUP_ALL, WithCount("全グループ(&G)", counts.outsideSecret));
    s.Relabel(ID_SHOW_GROUP_SECRET, WithCount("シークレット(&S)", counts.secret));
    for (int n = 0; n < 3; ++n) s.Relabel(ID_SHOW_GROUP_1 + n, WithCount(input.groupNames[n], counts.group[n]));

    s.Gray(ID_PIN_ALL, counts.free == 0);
    s.Gray(ID_UNPIN_ALL, counts.pinned == 0);

    s.Radio(ID_SHOW_GROUP_ALL, kDisplayGroupCount, DisplayGroupIndex(input.displayGroup));

    const std::vector<size_t> hidden = HiddenMemos(memos);
    for (size_t k = 0; k < hidden.size(); ++k) {
        const CMemoSummary& memo = memos[hidden[k]];
        // The id counts hidden memos, not positions in memos: for hidden = {1, 4}, memo 4 gets
        // ID_HIDDEN_FIRST + 1.
        CHiddenMemoRef ref{ID_HIDDEN_FIRST + static_cast<int>(k), memo.key};
        menu.hiddenItems.push_back(CHiddenMemoItem{ref, HiddenMemoText(memo)});
    }
    return menu;
}
