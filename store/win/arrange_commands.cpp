#include "store/win/arrange_commands.h"

#include "memowindow/win/memo_wnd.h"
#include "shell/win/app.h"
#include "store/arrange.h"
#include "store/win/japanese_collation.h"

void ArrangeMemos(CTacknoteApp& app, int mode) {
    const std::vector<CMemoWnd*> memos = app.Memos();
    const bool byContent = ArrangesByContent(mode);
    std::vector<CArrangeMemo> column;
    column.reserve(memos.size());
    for (CMemoWnd* memo : memos) {
        CArrangeMemo m;
        m.rect = memo->WindowRect();
        m.visible = memo->IsShown();
        m.pinned = memo->Data().pinned != 0;
        // Only the memos that take part are given their text afresh.
        if (byContent && m.visible && !m.pinned) m.displayText = memo->UpdateDisplayText();
        column.push_back(m);
    }
    const CSettings& settings = app.Settings();
    CArrangeSettings how;
    how.grid = settings.sortGrid != 0;
    how.gap = settings.sortGap;
    how.gridSize = settings.EffectiveGridSize();
    const std::vector<CArrangeMove> moves = PlanArrange(column, mode, how, JapaneseTextLess);
    if (moves.empty()) return;

    for (const CArrangeMove& move : moves)
        if (app.HasMemo(memos[move.memo])) memos[move.memo]->MoveTo(move.topLeft);
    app.SaveMemos();
    // Every transparent memo may now have another memo under it, or none.
    for (CMemoWnd* memo : app.Memos())
        if (memo->Data().transparent) memo->CaptureBackground();
}

void AutoArrange(CTacknoteApp& app) {
    ArrangeMemos(app, app.Settings().sortAuto);
}

void FocusNeighbour(CTacknoteApp& app, const CMemoWnd& from, int key) {
    const std::vector<CMemoWnd*>& memos = app.Memos();
    std::vector<CNeighbourMemo> places;
    places.reserve(memos.size());
    size_t self = memos.size();
    for (size_t i = 0; i < memos.size(); ++i) {
        const CRect r = memos[i]->WindowRect();
        places.push_back(CNeighbourMemo{CPoint{r.left, r.top}, memos[i]->IsShown()});
        if (memos[i] == &from) self = i;
    }
    const int32_t target = FocusNeighbour(places, self, key);
    if (target >= 0) ::SetFocus(memos[static_cast<size_t>(target)]->Handle());
}
