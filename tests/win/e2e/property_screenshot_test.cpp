// The property sheet on the screen compared with reference images: its
// layout page with the preview of a framed memo, and its alarm page with a
// weekly alarm (the README shows them).
#include "property_shots.h"
#include "resource.h"
#include "screenshots.h"

namespace {

// A little colour noise is allowed; a glyph or a control out of place is
// not.
const int kTolerance = 24;
const int kMaxDiffering = 40;

class PropertyScreenshotTest : public kit::CPropertyShots {};

TEST_F(PropertyScreenshotTest, TheLayoutPageWithItsPreview) {
    ASSERT_NO_FATAL_FAILURE(StartWithFramedMemo(CDateTime::NoAlarm()));
    ASSERT_NE(memo_, nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenSheet(ID_MEMO_PROP_LAYOUT));
    EXPECT_TRUE(kit::ScreenAreaMatches(SheetArea(), "property-layout", kTolerance, kMaxDiffering));
}

TEST_F(PropertyScreenshotTest, TheAlarmPageWithAWeeklyAlarm) {
    // Every Monday, Wednesday and Friday at 09:30.
    // Today's 09:30 was confirmed already: a memo ringing now would come
    // out in front of its sheet.
    ASSERT_NO_FATAL_FAILURE(
        StartWithFramedMemo(CDateTime::FromParts(9996, 1, 4, 9, 30, 0), CDateTime::FromParts(2026, 5, 8, 9, 45, 0)));
    ASSERT_NE(memo_, nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenSheet(ID_MEMO_PROP_ALARM));
    EXPECT_TRUE(kit::ScreenAreaMatches(SheetArea(), "property-alarm", kTolerance, kMaxDiffering));
}

}  // namespace
