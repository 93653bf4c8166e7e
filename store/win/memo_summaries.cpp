#include "store/win/memo_summaries.h"

#include "memowindow/win/memo_wnd.h"
#include "shell/win/app.h"
#include "timekeeping/alarm.h"
#include "timekeeping/macros.h"

std::vector<CMemoSummary> SummarizeMemos(const CTacknoteApp& app, bool withTexts) {
    std::vector<CMemoSummary> summaries;
    summaries.reserve(app.Memos().size());
    for (const CMemoWnd* memo : app.Memos()) {
        const CMemoData& data = memo->Data();
        CMemoSummary s;
        s.key = reinterpret_cast<uintptr_t>(memo->Handle());
        s.visible = memo->IsShown();
        s.pinned = data.pinned != 0;
        s.group = data.group;
        s.placement = data.placement;
        s.imageFile = data.imageFile;
        if (withTexts && !s.visible) {
            // The text as the memo shows it, with its macros filled now.
            ExpandText(data.text, data.showComment != 0, data.nextAlarm, app.Clock(), app.Settings(), s.displayText);
            s.alarmSummary = AlarmSummary(data.alarmTime);
        }
        summaries.push_back(std::move(s));
    }
    return summaries;
}
