// A memo with a frame, margins and three lines, and its property sheet
// opened on one page once everything of it is drawn: what the screenshot
// tests of the sheet compare with their references.
#pragma once

#include <windows.h>

#include "base/datetime.h"
#include "memo_test.h"

namespace kit {

class CPropertyShots : public CMemoTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Starts on the one framed memo, with the alarm given.
    void StartWithFramedMemo(const CDateTime& alarm, const CDateTime& alarmCheckedAt = CDateTime::NoAlarm());
    // Opens the memo's sheet with its command for one page and waits until
    // nothing of the sheet is left to paint.
    void OpenSheet(int command);
    RECT SheetArea() const;

    HWND sheet_ = nullptr;
};

}  // namespace kit
