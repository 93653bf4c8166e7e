/*
 * Covers the rules behind the font page's lists and the font it builds. Enumerated faces are
 * gathered into the offered styles, these become list entries, and the wanted style is then looked
 * up among the entries. Further tests cover building a font from a family, finding the current
 * family from a selection or typed text, filtering enumerated names, and mapping an entry to an
 * effect.
 */
#include "dialogs/font_styles.h"

#include <gtest/gtest.h>

#include "resource.h"

using namespace font_page;
namespace sf = font_page::style_flag;

namespace {

// Bold starts at exactly 700, so 699 with a slant is still plain italic, and even a negative
// weight is accepted as not bold.
TEST(FontPageStyles, TheWantedStyleOfAFont) {
    struct CCase {
        int32_t weight;
        bool italic;
        uint32_t style;
    };
    const CCase cases[] = {
        {0, false, sf::kRegular},     {400, false, sf::kRegular},   {699, true, sf::kItalic},   {700, false, sf::kBold},
        {700, true, sf::kBoldItalic}, {900, true, sf::kBoldItalic}, {-1000, true, sf::kItalic},
    };
    for (const CCase& c : cases) EXPECT_EQ(StyleOfWeight(c.weight, c.italic), c.style) << c.weight << c.italic;
}

// One family as enumerated, and the entries the list must then show, in list order.
struct COfferCase {
    const char* what;
    std::vector<uint32_t> trueType;                // metric flags of TrueType faces
    std::vector<std::pair<int32_t, bool>> others;  // weight and slant of other faces
    std::vector<CStyleEntry> entries;
};

const CStyleEntry kRegular{IDS_FONT_STYLE_REGULAR, sf::kRegular};
const CStyleEntry kBold{IDS_FONT_STYLE_BOLD, sf::kBold};
const CStyleEntry kItalic{IDS_FONT_STYLE_ITALIC, sf::kItalic};
const CStyleEntry kBoldItalic{IDS_FONT_STYLE_BOLD_ITALIC, sf::kBoldItalic};

// A face also brings in the styles that add weight or slant to it: a regular face gives all four,
// a bold one gives bold and bold italic. The two kinds of face differ for bold italic: TrueType
// flags 0x21 offer bold and italic as well, while another face of weight 700 with a slant offers
// bold italic alone.
TEST(FontPageStyles, WhatAFamilyOffers) {
    const COfferCase cases[] = {
        {"a regular TrueType face", {0x40}, {}, {kRegular, kBold, kItalic, kBoldItalic}},
        {"TrueType metric flags of 0", {0x00}, {}, {kRegular, kBold, kItalic, kBoldItalic}},
        {"a bold TrueType face only", {0x20}, {}, {kBold, kBoldItalic}},
        {"an italic TrueType face only", {0x01}, {}, {kItalic, kBoldItalic}},
        {"a bold italic TrueType face", {0x21}, {}, {kBold, kItalic, kBoldItalic}},
        {"a raster family in bold", {}, {{700, false}}, {kBold, kBoldItalic}},
        {"a raster family in bold italic", {}, {{700, true}}, {kBoldItalic}},
        {"a raster family of light faces", {}, {{300, false}, {300, true}}, {kRegular, kBold, kItalic, kBoldItalic}},
        {"nothing enumerated", {}, {}, {}},
    };
    for (const COfferCase& c : cases) {
        // A new collector for each case, since faces add up within it and would otherwise leak
        // into the next family.
        COfferedStyles offered;
        for (uint32_t flags : c.trueType) offered.AddTrueType(flags);
        for (const auto& [weight, italic] : c.others) offered.AddOther(weight, italic);
        EXPECT_EQ(StyleEntries(offered), c.entries) << c.what;
    }
}

// When the wanted style is not offered, the first entry is selected but the applied style is
// regular, not that entry's style: italic wanted from the bold-only list gives index 0 and
// kRegular. Without entries the index is -1.
TEST(FontPageStyles, TheWantedStyleIsSelectedWhenOffered) {
    const std::vector<CStyleEntry> all = {kRegular, kBold, kItalic, kBoldItalic};
    const std::vector<CStyleEntry> boldOnly = {kBold, kBoldItalic};
    struct CCase {
        const std::vector<CStyleEntry>* entries;
        uint32_t wanted;
        int index;
        uint32_t applied;
    };
    const std::vector<CStyleEntry> none;
    const CCase cases[] = {
        {&all, sf::kItalic, 2, sf::kItalic},       {&all, sf::kBoldItalic, 3, sf::kBoldItalic},
        {&boldOnly, sf::kBold, 0, sf::kBold},      {&boldOnly, sf::kRegular, 0, sf::kRegular},
        {&boldOnly, sf::kItalic, 0, sf::kRegular}, {&none, sf::kBold, -1, sf::kRegular},
    };
    for (const CCase& c : cases) {
        const CStyleChoice choice = ChooseStyle(*c.entries, c.wanted);
        EXPECT_EQ(choice.index, c.index);
        EXPECT_EQ(choice.applied, c.applied);
    }
}

TEST(FontPageBuild, TheFamilyWithTheChosenSizeStyleAndLines) {
    CLogFont family;
    family.height = -16;
    family.width = 7;
    family.weight = 400;
    family.charSet = 128;
    family.pitchAndFamily = 0x31;
    family.SetFaceName("IPAGothic");

    const CLogFont bold = BuildFont(family, -15, sf::kBoldItalic, true, false);
    EXPECT_EQ(bold.height, -15);
    // The family's width of 7 belongs to its height of -16, so it is not carried over to the new
    // height.
    EXPECT_EQ(bold.width, 0);
    EXPECT_EQ(bold.weight, 700);
    EXPECT_EQ(bold.italic, 1);
    // The last two arguments of BuildFont are strikeout and then underline; the two calls set them
    // the opposite way round, so swapping them would fail here.
    EXPECT_EQ(bold.strikeOut, 1);
    EXPECT_EQ(bold.underline, 0);
    EXPECT_EQ(bold.charSet, 128);
    EXPECT_EQ(bold.pitchAndFamily, 0x31);
    EXPECT_STREQ(bold.faceName, "IPAGothic");

    const CLogFont plain = BuildFont(family, 13, sf::kRegular, false, true);
    EXPECT_EQ(plain.height, 13);
    EXPECT_EQ(plain.weight, 400);
    EXPECT_EQ(plain.italic, 0);
    EXPECT_EQ(plain.underline, 1);
}

// A selection inside the list wins over the field. Otherwise the field is taken as the start of a
// name, ignoring case, and the first match counts: "IPA" gives 1, "ipap" gives 2. Text that starts
// no name, such as "IPAGothicX", falls back to entry 0, and an empty list gives -1.
TEST(FontPageFamilies, TheCurrentFamily) {
    const std::vector<std::string> names = {"Arial", "IPAGothic", "IPAPGothic", "ＭＳ ゴシック"};
    struct CCase {
        int selected;
        std::string field;
        int expected;
    };
    const CCase cases[] = {
        {2, "Arial", 2}, {-1, "ipap", 2}, {-1, "IPA", 1}, {-1, "ＭＳ", 3},
        {-1, "zz", 0},   {-1, "", 0},     {7, "ipag", 1}, {-1, "IPAGothicX", 0},
    };
    for (const CCase& c : cases) EXPECT_EQ(CurrentFamily(names, c.selected, c.field), c.expected) << c.field;
    EXPECT_EQ(CurrentFamily({}, -1, "Arial"), -1);
}

// True means the name should be added. Only a whole-name match is a duplicate, and the last
// argument decides whether names starting with "@" are dropped.
TEST(FontPageFamilies, DuplicatesAndVerticalFacesAreLeftOut) {
    const std::vector<std::string> listed = {"IPAGothic"};
    EXPECT_FALSE(ListsFamily(listed, "IPAGothic", true));
    EXPECT_TRUE(ListsFamily(listed, "IPAGothic Bold", true));  // a suffix makes another family
    EXPECT_TRUE(ListsFamily(listed, "IPAPGothic", true));
    EXPECT_FALSE(ListsFamily(listed, "@IPAGothic", true));
    EXPECT_TRUE(ListsFamily(listed, "@IPAGothic", false));
    EXPECT_TRUE(ListsFamily(listed, "", true));
}

TEST(FontPageEffect, TheThreeEntries) {
    for (int i = 0; i < 3; ++i) {
        int32_t effect = -1;
        EXPECT_TRUE(EffectOfEntry(i, effect));
        EXPECT_EQ(effect, i);
    }
    // Starts at 1 so that the check after the two refused entries shows the output was left
    // untouched.
    int32_t effect = 1;
    EXPECT_FALSE(EffectOfEntry(-1, effect));
    EXPECT_FALSE(EffectOfEntry(3, effect));
    EXPECT_EQ(effect, 1);
}

}  // namespace
