// A memo's icons and check boxes as the window shows them: the shell icon
// of its associated file, and where the last paint put the voice and link
// icons and the check boxes, for the mouse's hits.
#pragma once

#include <windows.h>

#include "base/geometry.h"
#include "framework/handles.h"
#include "memowindow/check_rows.h"
#include "memowindow/memo_paint.h"
#include "records/memo_record.h"
#include "store/data_folder.h"

class CMemoIcons {
public:
    // The small shell icon of linkFile, fetched again; none without one.
    void LoadLinkIcon(const CDataFolder& data, const std::string& linkFile);
    HICON LinkIcon() const { return linkIcon_.Get(); }
    // The memo's files changed from old to now: the icon follows a new
    // associated file, and an icon whose file went takes no more clicks.
    void FilesChanged(const CMemoFields& old, const CMemoFields& now, const CDataFolder& data);

    // What the paint drew where (client coordinates).
    void Painted(const memo::CPaintPlan& plan, const memo::CCheckColumn& checks);
    const CRect& VoiceRect() const { return voiceRect_; }
    const CRect& LinkRect() const { return linkRect_; }
    const memo::CCheckColumn& CheckColumn() const { return checkColumn_; }

private:
    CIconHandle linkIcon_;
    CRect voiceRect_;
    CRect linkRect_;
    memo::CCheckColumn checkColumn_;
};
