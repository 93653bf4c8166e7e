/*
 * Walks the memo list once and makes one summary for each window in list order, expanding macros
 * only when the caller asks for texts.
 */
#include "store/win/memo_summaries.h"

#include "store/win/memo_store.h"
#include "timekeeping/alarm.h"
#include "timekeeping/macros.h"

std::vector<CMemoSummary> SummarizeMemos(const IMemoStore& store, bool withTexts) {
    const std::vector<IMemoWindow*> memos = store.MemoWindows();
    std::vector<CMemoSummary> summaries;
    summaries.reserve(memos.size());
    for (const IMemoWindow* memo : memos) {
        const CMemoData& data = memo->Data();
        CMemoSummary s;
        s.key = memo->Key();
        s.visible = memo->IsShown();
        s.pinned = data.pinned != 0;
        s.group = data.group;
        s.placement = data.placement;
        s.imageFile = data.imageFile;
        // A visible memo's displayText and alarmSummary are left as constructed even when texts
        // are asked for, which saves the expansion.
        if (withTexts && !s.visible) {
            // The text as the memo shows it, with its macros filled now.
            ExpandText(data.text, data.showComment != 0, data.nextAlarm, store.Clock(), store.Settings(),
                       s.displayText);
            s.alarmSummary = AlarmSummary(data.alarmTime);
        }
        summaries.push_back(std::move(s));
    }
    return summaries;
}
