/*
 * Expands a style's template first and takes the caret marker out afterwards, so the offset fits
 * the expanded text.
 */
#include "editor/style_choice.h"

#include "timekeeping/macros.h"

CEditorText StyleTemplateText(const CStyle& style, const IClock& clock, const CSettings& settings) {
    std::string expanded;
    ExpandText(style.templateText, true, CDateTime::NoAlarm(), clock, settings, expanded);
    return TakeCaretMarker(expanded);
}
