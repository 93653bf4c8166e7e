#include "editor/style_choice.h"

#include "timekeeping/macros.h"

std::string StyleEntryText(const CStyle& style) {
    return style.name.empty() ? std::string("* ﾀｲﾄﾙ未設定 *") : style.name;
}

CEditorText StyleTemplateText(const CStyle& style, const IClock& clock, const CSettings& settings) {
    std::string expanded;
    ExpandText(style.templateText, true, CDateTime::NoAlarm(), clock, settings, expanded);
    return TakeCaretMarker(expanded);
}
