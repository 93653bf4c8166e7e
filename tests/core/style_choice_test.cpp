/*
 * Checks what a style contributes to the editor: its label in the choice list and the text its
 * template produces. The template is expanded with the clock's current time, and the result
 * carries both the text and the caret position.
 */
#include "editor/style_choice.h"

#include <gtest/gtest.h>

#include "tests/support/fake_clock.h"
#include "settings/settings.h"

namespace {

TEST(StyleChoice, AnEntryShowsTheNameOrSaysItHasNone) {
    CStyle style;
    EXPECT_EQ(StyleEntryText(style), "* ﾀｲﾄﾙ未設定 *");
    style.name = "会議";
    EXPECT_EQ(StyleEntryText(style), "会議");
}

TEST(StyleChoice, TheTemplateIsFilledAtThisMomentWithTheCaretAtItsMarker) {
    CFakeClock clock(CDateTime::FromParts(2024, 5, 6, 9, 7));
    CSettings settings;
    CStyle style;
    style.templateText = "{{%Y/%m/%d}} 表題：@\r\n内容：@";
    const CEditorText t = StyleTemplateText(style, clock, settings);
    // Only the first @ is taken out and becomes the caret; the second stays as text. The caret
    // counts bytes, not characters.
    EXPECT_EQ(t.text, "2024/05/06 表題：\r\n内容：@");
    EXPECT_EQ(t.caret, std::string("2024/05/06 表題：").size());
}

TEST(StyleChoice, TheCommentPartOfATemplateIsKept) {
    CFakeClock clock(CDateTime::FromParts(2024, 5, 6, 9, 7));
    CSettings settings;
    CStyle style;
    style.templateText = "上\r\n" + settings.EffectiveComMark() + "\r\n下";
    EXPECT_EQ(StyleTemplateText(style, clock, settings).text, style.templateText);
}

}  // namespace
