#include "dialogs/property_state.h"

#include "base/cp932.h"

namespace {

const char kIdeographicSpace[] = "\x81\x40";

template <class T>
CPropertyState LookOf(const T& from) {
    CPropertyState state;
    state.textColor = from.textColor;
    state.backColor = from.backColor;
    state.font = from.font;
    state.textEffect = from.textEffect;
    state.lineSpacing = from.lineSpacing;
    state.frameKind = from.frameKind;
    state.marginX = from.marginX;
    state.marginY = from.marginY;
    return state;
}

template <class T>
void CopyLook(const CPropertyState& state, T& to) {
    to.textColor = state.textColor;
    to.backColor = state.backColor;
    to.font = state.font;
    to.textEffect = state.textEffect;
    to.lineSpacing = state.lineSpacing;
    to.frameKind = state.frameKind;
    to.marginX = state.marginX;
    to.marginY = state.marginY;
}

}  // namespace

CPropertyState StateFromMemo(const CMemoFields& memo) {
    return LookOf(memo);
}

CPropertyState StateFromStyle(const CStyle& style, const std::string& defaultSample) {
    CPropertyState state = LookOf(style);
    state.sampleText = defaultSample;
    return state;
}

void ApplyState(const CPropertyState& state, CMemoFields& memo) {
    CopyLook(state, memo);
}

void ApplyState(const CPropertyState& state, CStyle& style) {
    CopyLook(state, style);
}

std::string SampleFromDisplayText(const std::string& displayText, const std::string& defaultSample) {
    return displayText.empty() ? defaultSample : displayText;
}

std::string SampleFromEditorText(const std::string& text, const std::string& defaultSample) {
    std::string trimmed = cp932::TrimRight(text);
    return trimmed.empty() ? defaultSample : trimmed;
}

std::string TrimSampleLeft(const std::string& sample) {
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
