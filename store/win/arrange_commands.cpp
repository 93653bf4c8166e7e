/*
 * Lines up the memo windows and moves the focus between them by describing each window as plain
 * data, asking the planning functions for a result, and applying it to the windows. The plans name
 * memos by index, so the data must stay in step with the list of windows taken at the start.
 */
#include "store/win/arrange_commands.h"

#include "framework/display_dpi.h"
#include "settings/settings.h"
#include "store/arrange.h"
#include "store/win/japanese_collation.h"
#include "store/win/memo_list.h"

void ArrangeMemos(IMemoList& list, const CSettings& settings, int mode) {
    const std::vector<IMemoWindow*> memos = list.MemoWindows();
    const bool byContent = ArrangesByContent(mode);
    std::vector<CArrangeMemo> column;
    column.reserve(memos.size());
    for (IMemoWindow* memo : memos) {
        CArrangeMemo m;
        m.rect = memo->WindowRect();
        m.visible = memo->IsShown();
        m.pinned = memo->Data().pinned != 0;
        // Only the memos that take part are ordered by their text.
        if (byContent && m.visible && !m.pinned) m.displayText = memo->DisplayText();
        // Hidden and pinned memos are added too, so that an index in column is the same index in
        // memos.
        column.push_back(m);
    }
    CArrangeSettings how;
    how.grid = settings.sortGrid != 0;
    // The gap and the grid are lengths at 100 %; the memos are lined up
    // in the pixels of the system's density, where the column starts.
    const CDisplayScale scale = SystemScale();
    // At a density of 150 %, a gap of 10 becomes 15 pixels.
    how.gap = scale.ToDevice(settings.sortGap);
    how.gridSize = scale.ToDevice(settings.EffectiveGridSize());
    const std::vector<CArrangeMove> moves = PlanArrange(column, mode, how, JapaneseTextLess);
    // When nothing has to move, the file is not saved and no background is captured again.
    if (moves.empty()) return;

    // The pointers were taken before the moves began, so each is checked against the live list
    // before it is used.
    for (const CArrangeMove& move : moves)
        if (list.HasMemo(memos[move.memo])) memos[move.memo]->MoveTo(move.topLeft);
    // One save after the last move covers all the new positions.
    list.SaveMemos();
    // Every transparent memo may now have another memo under it, or none.
    for (IMemoWindow* memo : list.MemoWindows())
        if (memo->Data().transparent) memo->CaptureBackground();
}

void AutoArrange(IMemoList& list, const CSettings& settings) {
    ArrangeMemos(list, settings, settings.sortAuto);
}

void ArrangeAfterChange(IMemoList& list, const CSettings& settings, EMemoChange change) {
    // Any nonzero setting counts as a yes; the arrangement mode itself comes from sortAuto.
    const int32_t asked = change == EMemoChange::created  ? settings.sortNew
                          : change == EMemoChange::edited ? settings.sortMod
                                                          : settings.sortDel;
    if (asked) AutoArrange(list, settings);
}

void FocusNeighbour(const IMemoList& list, const IMemoWindow& from, int key) {
    const std::vector<IMemoWindow*> memos = list.MemoWindows();
    std::vector<CNeighbourMemo> places;
    places.reserve(memos.size());
    // The size of the list is no valid index, so it stands for a memo that is not in the list.
    size_t self = memos.size();
    for (size_t i = 0; i < memos.size(); ++i) {
        const CRect r = memos[i]->WindowRect();
        // Hidden memos keep their entry, marked as not shown, so that self and target index both
        // lists alike.
        places.push_back(CNeighbourMemo{CPoint{r.left, r.top}, memos[i]->IsShown()});
        if (memos[i] == &from) self = i;
    }
    const int32_t target = FocusNeighbour(places, self, key);
    // A negative target means there is no neighbour to go to, and the focus stays.
    if (target >= 0) memos[static_cast<size_t>(target)]->Focus();
}
