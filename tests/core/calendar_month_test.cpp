#include "editor/calendar_month.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "editor/day_click.h"
#include "settings/settings.h"

namespace {

using calendar_panel::kCells;

// The cell of each day of the month, and that every other cell is empty.
void ExpectLayout(const CShownMonth& shown, int cellOfDay1, int days) {
    const std::array<int, kCells> layout = MonthLayout(shown);
    for (int cell = 0; cell < kCells; ++cell) {
        const int day = cell - cellOfDay1 + 1;
        EXPECT_EQ(layout[cell], day >= 1 && day <= days ? day : 0)
            << shown.year << "-" << shown.month << " cell " << cell;
    }
}

TEST(CalendarMonth, Layouts) {
    ExpectLayout({2002, 12}, 7, 31);  // starts on a Sunday: the first column
    ExpectLayout({2003, 2}, 13, 28);  // starts on a Saturday: day 28 in cell 40
    ExpectLayout({2026, 5}, 12, 31);  // a Friday
    ExpectLayout({2015, 2}, 7, 28);   // four rows exactly
    ExpectLayout({2026, 8}, 13, 31);  // Saturday with 31 days: the last cell
    ExpectLayout({2024, 2}, 11, 29);  // leap day
    EXPECT_EQ(MonthLayout({2003, 2})[40], 28);
    EXPECT_EQ(MonthLayout({2026, 8})[43], 31);
}

TEST(CalendarMonth, LabelNamesTheEraOfTheFirstDay) {
    const struct {
        int year, month;
        const char* label;
    } cases[] = {
        {2002, 12, "H14 / 2002  12月"}, {2026, 5, "R8 / 2026  5月"},    {2019, 4, "H31 / 2019  4月"},
        {2019, 5, "R1 / 2019  5月"},    {2019, 12, "R1 / 2019  12月"},  {1989, 1, "S64 / 1989  1月"},
        {1989, 2, "H1 / 1989  2月"},    {1988, 12, "S63 / 1988  12月"}, {1926, 12, "T15 / 1926  12月"},
        {1927, 1, "S2 / 1927  1月"},    {1912, 7, "M45 / 1912  7月"},   {1912, 8, "T1 / 1912  8月"},
        {1873, 1, "M6 / 1873  1月"},    {1872, 12, "1872  12月"},       {2100, 1, "R82 / 2100  1月"},
        {2117, 12, "R99 / 2117  12月"}, {2118, 1, "2118  1月"},
    };
    for (const auto& c : cases) EXPECT_EQ(MonthLabel({c.year, c.month}), c.label);
}

// The era of every month from 1873, when Japan took up the Gregorian
// calendar, to 2099, as the C library's Japanese locale names it for the
// month's first day (%EC%Ey).
TEST(CalendarMonth, EveryLabelAgreesWithTheCLibrarysEras) {
    const locale_t japanese = newlocale(LC_TIME_MASK, "ja_JP.UTF-8", static_cast<locale_t>(0));
    ASSERT_NE(japanese, static_cast<locale_t>(0)) << "the ja_JP.UTF-8 locale is missing (make test generates it)";
    // The era names as the locale writes them (UTF-8), and our letters.
    const struct {
        const char* name;
        const char* letter;
    } eras[] = {{"\xE6\x98\x8E\xE6\xB2\xBB", "M"},   // 明治
                {"\xE5\xA4\xA7\xE6\xAD\xA3", "T"},   // 大正
                {"\xE6\x98\xAD\xE5\x92\x8C", "S"},   // 昭和
                {"\xE5\xB9\xB3\xE6\x88\x90", "H"},   // 平成
                {"\xE4\xBB\xA4\xE5\x92\x8C", "R"}};  // 令和
    for (int year = 1873; year <= 2099; ++year) {
        for (int month = 1; month <= 12; ++month) {
            std::tm first{};
            first.tm_year = year - 1900;
            first.tm_mon = month - 1;
            first.tm_mday = 1;
            char name[64] = {}, number[16] = {};
            strftime_l(name, sizeof name, "%EC", &first, japanese);
            strftime_l(number, sizeof number, "%Ey", &first, japanese);
            std::string expected;
            for (const auto& era : eras)
                if (std::string(name) == era.name)  // the year comes padded to two digits
                    expected = std::string(era.letter) + std::to_string(std::atoi(number)) + " / ";
            ASSERT_FALSE(expected.empty()) << "unknown era " << name << " in " << year << "-" << month;
            const std::string label = MonthLabel({year, month});
            EXPECT_EQ(label.substr(0, expected.size()), expected) << year << "-" << month << ": " << label;
        }
    }
    freelocale(japanese);
}

TEST(CalendarMonth, SpinSteps) {
    const struct {
        CShownMonth from;
        int delta;
        CShownMonth to;
    } cases[] = {
        {{2003, 1}, 1, {2002, 12}},  {{2002, 12}, -1, {2003, 1}}, {{2002, 6}, -1, {2002, 7}},
        {{2002, 6}, 1, {2002, 5}},   {{2002, 6}, 0, {2002, 6}},   {{2002, 6}, -18, {2003, 12}},
        {{2002, 6}, 30, {1999, 12}}, {{100, 1}, 1, {100, 1}},     {{9999, 12}, -1, {9999, 12}},
    };
    for (const auto& c : cases) {
        const CShownMonth to = StepMonth(c.from, c.delta);
        EXPECT_EQ(to.year, c.to.year) << c.from.year << "-" << c.from.month << " by " << c.delta;
        EXPECT_EQ(to.month, c.to.month) << c.from.year << "-" << c.from.month << " by " << c.delta;
    }
    // Twelve steps forward from any month come back to it a year later.
    CShownMonth m{2025, 3};
    for (int i = 0; i < 12; ++i) m = StepMonth(m, -1);
    EXPECT_EQ(m, (CShownMonth{2026, 3}));
}

TEST(CalendarMonth, FirstMonthIsTheClocksMonth) {
    EXPECT_EQ(MonthOf(CDateTime::FromParts(2026, 5, 31, 23, 59, 59)), (CShownMonth{2026, 5}));
}

TEST(DayClick, InsertionsAndAlarm) {
    CSettings settings;  // "Calendar" "%#m/%#d %v"
    const CDateTime christmas = CDateTime::FromParts(2002, 12, 25);
    const struct {
        EDayButton button;
        bool synchronise;
        const char* text;
    } cases[] = {
        {EDayButton::left, false, "12/25 Wed {{2002/12/25}}"},
        {EDayButton::right, false, "12/25 Wed"},
        {EDayButton::left, true, "12/25 Wed {{ALM}}"},
        {EDayButton::right, true, "12/25 Wed"},
    };
    for (const auto& c : cases) {
        const CDayInsertion insertion = DayClickInsertion(christmas, c.button, c.synchronise, settings);
        EXPECT_EQ(insertion.text, c.text);
        EXPECT_EQ(insertion.setsAlarm, c.synchronise);
        if (c.synchronise) {
            EXPECT_EQ(insertion.alarm, christmas);
        }
    }
    // The clicked day fills the format, whatever the time of the moment passed.
    EXPECT_EQ(DayClickInsertion(CDateTime::FromParts(2003, 1, 6, 13, 30), EDayButton::left, false, settings).text,
              "1/6 Mon {{2003/01/06}}");
    settings.calendar = "%Y年%#m月%#d日(%a)";
    EXPECT_EQ(DayClickInsertion(christmas, EDayButton::right, false, settings).text, "2002年12月25日(水)");
}

}  // namespace
