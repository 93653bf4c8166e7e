// The style list of the font page: the styles a family offers, the one the
// user wants, and the font that is built from the chosen family, size and
// style.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/geometry.h"

namespace font_page {

// Style flags, the values of the system's text-metric flags.
namespace style_flag {
constexpr uint32_t kItalic = 0x01;
constexpr uint32_t kBold = 0x20;
constexpr uint32_t kRegular = 0x40;
constexpr uint32_t kBoldItalic = kBold | kItalic;
}  // namespace style_flag

constexpr int32_t kBoldWeight = 700;
constexpr int32_t kNormalWeight = 400;

// The style of a font of this weight and slant.
uint32_t StyleOfWeight(int32_t weight, bool italic);

// The styles gathered while the fonts of a family are enumerated.
class COfferedStyles {
public:
    // A TrueType font, by its metric flags (italic, bold, regular bits).
    void AddTrueType(uint32_t metricFlags);
    // Any other font, by its weight and slant.
    void AddOther(int32_t weight, bool italic);
    // A regular face offers all four styles; a bold or an italic one also
    // bold italic.
    bool Offers(uint32_t style) const;

private:
    void Add(uint32_t style);
    bool regular_ = false, bold_ = false, italic_ = false, boldItalic_ = false;
};

struct CStyleEntry {
    int stringId;
    uint32_t flags;
    bool operator==(const CStyleEntry& o) const { return stringId == o.stringId && flags == o.flags; }
};

// The entries of the style list for what a family offers, in the order
// regular, bold, italic, bold italic.
std::vector<CStyleEntry> StyleEntries(const COfferedStyles& offered);

// The entry to select for the wanted style and the style the font is then
// built with: the wanted one when listed, else the first entry (-1 when
// the list is empty) with the regular style.
struct CStyleChoice {
    int index;
    uint32_t applied;
};
CStyleChoice ChooseStyle(const std::vector<CStyleEntry>& entries, uint32_t wanted);

// The font built from a family's description: the height, no width, the
// weight and slant of the applied style, and the two lines.
CLogFont BuildFont(const CLogFont& family, int32_t height, uint32_t applied, bool strikeOut, bool underline);

// The family entry to build from: the selected one (-1 for none), else the
// first whose name begins with the field's text (ignoring the case of
// ASCII letters), else the first; -1 for an empty list.
int CurrentFamily(const std::vector<std::string>& names, int selected, const std::string& field);

// Whether an enumerated family joins the list: not when one of that name
// is listed, nor a vertical ("@") face on a double-byte system.
bool ListsFamily(const std::vector<std::string>& listed, const std::string& face, bool doubleByteSystem);

// The lettering of an entry of the effect list (0 plain, 1 raised, 2
// sunken); false for anything else.
bool EffectOfEntry(int index, int32_t& effect);

}  // namespace font_page
