// The property sheet at 96, 144 and 192 DPI compared with reference
// images: the layout page's preview of a framed memo and the frame page's
// grid of frames, drawn at the display's scale in a sheet that grows with
// its dialog units.
#include "display_density.h"
#include "property_shots.h"
#include "resource.h"
#include "screenshots.h"

namespace {

// A little colour noise is allowed; a glyph or a control out of place is
// not.
const int kTolerance = 24;
const int kMaxDiffering = 60;

class DisplayScalePropertyTest : public kit::CPropertyShots {
protected:
    void ExpectPage(DWORD dpi, int command, const std::string& name) {
        kit::CDisplayDensity density(dpi);
        ASSERT_NO_FATAL_FAILURE(StartWithFramedMemo(CDateTime::NoAlarm()));
        ASSERT_NE(memo_, nullptr);
        ASSERT_NO_FATAL_FAILURE(OpenSheet(command));
        EXPECT_TRUE(kit::ScreenAreaMatches(SheetArea(), name, kTolerance, kMaxDiffering));
    }
};

TEST_F(DisplayScalePropertyTest, TheLayoutPageAt96Dpi) {
    ExpectPage(96, ID_MEMO_PROP_LAYOUT, "property-layout-96dpi");
}

TEST_F(DisplayScalePropertyTest, TheLayoutPageAt144Dpi) {
    ExpectPage(144, ID_MEMO_PROP_LAYOUT, "property-layout-144dpi");
}

TEST_F(DisplayScalePropertyTest, TheLayoutPageAt192Dpi) {
    ExpectPage(192, ID_MEMO_PROP_LAYOUT, "property-layout-192dpi");
}

TEST_F(DisplayScalePropertyTest, TheFramePageAt96Dpi) {
    ExpectPage(96, ID_MEMO_PROP_FRAME, "property-frame-96dpi");
}

TEST_F(DisplayScalePropertyTest, TheFramePageAt144Dpi) {
    ExpectPage(144, ID_MEMO_PROP_FRAME, "property-frame-144dpi");
}

TEST_F(DisplayScalePropertyTest, TheFramePageAt192Dpi) {
    ExpectPage(192, ID_MEMO_PROP_FRAME, "property-frame-192dpi");
}

}  // namespace
