#include "dialogs/font_styles.h"

#include <algorithm>

#include "base/cp932.h"
#include "resource.h"

namespace font_page {

// Weights below 700 count as not bold, so a face of weight 600 is listed as regular or italic.
uint32_t StyleOfWeight(int32_t weight, bool italic) {
    if (weight >= kBoldWeight) return italic ? style_flag::kBoldItalic : style_flag::kBold;
    return italic ? style_flag::kItalic : style_flag::kRegular;
}

void COfferedStyles::Add(uint32_t style) {
    switch (style) {
        case style_flag::kRegular:
            regular_ = true;
            break;
        case style_flag::kBold:
            bold_ = true;
            break;
        case style_flag::kItalic:
            italic_ = true;
            break;
        case style_flag::kBoldItalic:
            boldItalic_ = true;
            break;
    }
}

void COfferedStyles::AddTrueType(uint32_t metricFlags) {
    const bool italic = (metricFlags & style_flag::kItalic) != 0;
    const bool bold = (metricFlags & style_flag::kBold) != 0;
    // The regular bit is not consulted: a face that is neither bold nor italic counts as regular.
    // One with both bits is recorded as bold and as italic, which also makes Offers accept bold
    // italic.
    if (!italic && !bold) Add(style_flag::kRegular);
    if (italic) Add(style_flag::kItalic);
    if (bold) Add(style_flag::kBold);
}

void COfferedStyles::AddOther(int32_t weight, bool italic) {
    Add(StyleOfWeight(weight, italic));
}

bool COfferedStyles::Offers(uint32_t style) const {
    // A family with a regular face can be drawn in every style; one with a
    // bold or an italic face also in bold italic.
    switch (style) {
        case style_flag::kRegular:
            return regular_;
        case style_flag::kBold:
            return regular_ || bold_;
        case style_flag::kItalic:
            return regular_ || italic_;
        case style_flag::kBoldItalic:
            return regular_ || bold_ || italic_ || boldItalic_;
    }
    return false;
}

std::vector<CStyleEntry> StyleEntries(const COfferedStyles& offered) {
    static const CStyleEntry kAll[] = {
        {IDS_FONT_STYLE_REGULAR, style_flag::kRegular},
        {IDS_FONT_STYLE_BOLD, style_flag::kBold},
        {IDS_FONT_STYLE_ITALIC, style_flag::kItalic},
        {IDS_FONT_STYLE_BOLD_ITALIC, style_flag::kBoldItalic},
    };
    std::vector<CStyleEntry> entries;
    for (const CStyleEntry& e : kAll) {
        if (offered.Offers(e.flags)) entries.push_back(e);
    }
    return entries;
}

CStyleChoice ChooseStyle(const std::vector<CStyleEntry>& entries, uint32_t wanted) {
    for (size_t i = 0; i < entries.size(); ++i) {
        // The flags are compared whole, so bold does not match a bold italic entry.
        if (entries[i].flags == wanted) return {static_cast<int>(i), wanted};
    }
    return {entries.empty() ? -1 : 0, style_flag::kRegular};
}

CLogFont BuildFont(const CLogFont& family, int32_t height, uint32_t applied, bool strikeOut, bool underline) {
    // Starting from a copy keeps whatever the family description holds besides the members set
    // below.
    CLogFont font = family;
    font.height = height;
    // Width 0 lets the system choose the width that suits the height.
    font.width = 0;
    // Bold italic contains both bits and passes both tests; regular has neither and gives weight
    // 400, whatever weight the family came with.
    font.weight = (applied & style_flag::kBold) ? kBoldWeight : kNormalWeight;
    font.italic = (applied & style_flag::kItalic) ? 1 : 0;
    font.strikeOut = strikeOut ? 1 : 0;
    font.underline = underline ? 1 : 0;
    return font;
}

int CurrentFamily(const std::vector<std::string>& names, int selected, const std::string& field) {
    if (names.empty()) return -1;
    if (selected >= 0 && static_cast<size_t>(selected) < names.size()) return selected;
    for (size_t i = 0; i < names.size(); ++i) {
        // The length test comes first so that the boundary test and substr stay inside the name.
        // The boundary test keeps the prefix from ending in the middle of a two-byte character. An
        // empty field matches the first name.
        if (names[i].size() >= field.size() && cp932::IsBoundary(names[i], field.size()) &&
            cp932::EqualNoCase(names[i].substr(0, field.size()), field))
            return static_cast<int>(i);
    }
    return 0;
}

bool ListsFamily(const std::vector<std::string>& listed, const std::string& face, bool doubleByteSystem) {
    if (doubleByteSystem && !face.empty() && face[0] == '@') return false;
    // Names are compared exactly here, so a difference in case makes a separate entry.
    return std::find(listed.begin(), listed.end(), face) == listed.end();
}

bool EffectOfEntry(int index, int32_t& effect) {
    // On failure, as with -1, effect keeps its old value.
    if (index < 0 || index > 2) return false;
    effect = index;
    return true;
}

}  // namespace font_page
