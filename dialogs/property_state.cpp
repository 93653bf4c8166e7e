/*
 * Moves a look between memos, styles and the sheet's working state through one template,
 * CopySheetLook, which serves both directions. The sample text travels apart from it: the Sample
 * functions choose what the preview shows, and neither ApplyState writes it back.
 */
#include "dialogs/property_state.h"

#include "base/cp932.h"
#include "records/style_transfer.h"

namespace {

const char kIdeographicSpace[] = "\x81\x40";

// The look with the line spacing, which the sheet edits too.
template <class TFrom, class TTo>
void CopySheetLook(const TFrom& from, TTo& to) {
    CopyLook(from, to);
    to.lineSpacing = from.lineSpacing;
}

}  // namespace

CPropertyState StateFromMemo(const CMemoFields& memo) {
    CPropertyState state;
    CopySheetLook(memo, state);
    return state;
}

CPropertyState StateFromStyle(const CStyle& style, const std::string& defaultSample) {
    CPropertyState state;
    CopySheetLook(style, state);
    state.sampleText = defaultSample;
    return state;
}

void ApplyState(const CPropertyState& state, CMemoFields& memo) {
    CopySheetLook(state, memo);
}

void ApplyState(const CPropertyState& state, CStyle& style) {
    CopySheetLook(state, style);
}

std::string SampleFromDisplayText(const std::string& displayText, const std::string& defaultSample) {
    return displayText.empty() ? defaultSample : displayText;
}

std::string SampleFromEditorText(const std::string& text, const std::string& defaultSample) {
    std::string trimmed = cp932::TrimRight(text);
    return trimmed.empty() ? defaultSample : trimmed;
}

std::string TrimSampleLeft(const std::string& sample) {
    // i stays at the start of a character, since the loop ends at the first one that is not blank.
    // For a space, 81 40 and "A" it goes 0, 1, 3, and "A" is returned.
    size_t i = 0;
    while (i < sample.size()) {
        if (cp932::IsWhite(sample[i])) {
            ++i;
        } else if (sample.compare(i, 2, kIdeographicSpace) == 0) {
            i += 2;
        } else {
            break;
        }
    }
    return sample.substr(i);
}
