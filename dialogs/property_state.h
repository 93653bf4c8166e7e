// The working state of the property sheet: the look that every page edits
// live and the preview draws. It is filled from a memo, the editor's record
// or a style before the sheet runs and copied back only when the sheet ends
// with OK.
#pragma once

#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "records/memo_record.h"
#include "records/style_record.h"

struct CPropertyState {
    ColorRef textColor = 0;
    ColorRef backColor = 0;
    CLogFont font;
    std::string sampleText;  // what the preview draws
    int32_t textEffect = text_effect::kPlain;
    int32_t lineSpacing = 0;  // 0 to 10 on the sheet
    int32_t frameKind = 0;    // 0 to 17
    int32_t marginX = 0;      // 0 to 10 on the sheet, left and right
    int32_t marginY = 0;      // 0 to 10 on the sheet, top and bottom
};

// The look of a memo or of the editor's record; sampleText is left to the
// caller (SampleFromDisplayText, SampleFromEditorText).
CPropertyState StateFromMemo(const CMemoFields& memo);
CPropertyState StateFromStyle(const CStyle& style, const std::string& defaultSample);

// The look back into a memo or a style: colours, lettering, font, frame,
// spacing and margins; nothing else of the target changes.
void ApplyState(const CPropertyState& state, CMemoFields& memo);
void ApplyState(const CPropertyState& state, CStyle& style);

// The memo's shown text, or defaultSample when that is empty.
std::string SampleFromDisplayText(const std::string& displayText, const std::string& defaultSample);
// The editor's text without its trailing blanks and line breaks, or
// defaultSample when nothing is left.
std::string SampleFromEditorText(const std::string& text, const std::string& defaultSample);
// The sample without its leading blanks (ASCII white space and the
// ideographic space 81 40), stepping over double-byte characters whole.
// A text of blanks alone becomes empty and previews nothing.
std::string TrimSampleLeft(const std::string& sample);
