#include "memowindow/memo_text.h"

#include "base/int_math.h"
#include "memowindow/text_layout.h"
#include "records/memo_record.h"

namespace memo {

namespace {

const ColorRef kShadowOfDarkText = 0xDFDFDF;
const ColorRef kShadowOfLightText = 0x000000;

}  // namespace

CTextEffect TextEffectFor(ColorRef textColor, int32_t effect) {
    CTextEffect out;
    if (effect == text_effect::kPlain) return out;
    const bool dark = (RedOf(textColor) + GreenOf(textColor) + BlueOf(textColor)) / 3 < 128;
    const bool raised = effect == text_effect::kRaised;
    out.shadow = true;
    out.shadowColor = dark ? kShadowOfDarkText : kShadowOfLightText;
    // Dark raised text and light sunken text sit one pixel below-right of
    // their shadow; the other two the other way round.
    const bool textBelow = dark == raised;
    out.textOffset = textBelow ? 1 : 0;
    out.shadowOffset = textBelow ? 0 : 1;
    return out;
}

CCheckColumn DrawMemoText(ICanvas& canvas, const std::string& text, ColorRef textColor, const CRect& t, int32_t effect,
                          int32_t spacing, std::string* marks, const CDisplayScale& scale) {
    // The layout does not depend on where the rectangle is, so one layout
    // serves the shadow, the text and the check rows.
    const CTextLayout layout = LayoutText(canvas, text, t, spacing);
    CTextEffect fx = TextEffectFor(textColor, effect);
    fx.shadowOffset = scale.ToDevice(fx.shadowOffset);
    fx.textOffset = scale.ToDevice(fx.textOffset);
    if (fx.shadow) DrawLayout(canvas, layout, fx.shadowOffset, fx.shadowOffset, fx.shadowColor);
    DrawLayout(canvas, layout, fx.textOffset, fx.textOffset, textColor);
    if (!marks || marks->empty()) return CCheckColumn{};

    const CRect textAt = ShiftedClamped(t, fx.textOffset, fx.textOffset);
    const CCheckRows rows = PlanCheckRows(layout, textAt, spacing, canvas.CharHeight(), *marks, scale);
    for (int32_t i = 0; i < rows.column.rows; ++i) canvas.DrawCheckBox(rows.BoxAt(i), rows.Checked(i));
    *marks = rows.marks;
    return rows.column;
}

}  // namespace memo
