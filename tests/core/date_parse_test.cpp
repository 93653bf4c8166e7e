/*
 * Feeds ParseDateTime dates, times and both together, and checks the moment it returns or its
 * refusal. The reference year fills in for a date written without one.
 */
#include "timekeeping/date_parse.h"

#include <gtest/gtest.h>

namespace {

// A time alone lands on 30 December 1899, day zero of CDateTime, so its value is just the fraction
// of a day.
TEST(ParseDateTime, AcceptedForms) {
    struct Case {
        const char* text;
        int referenceYear;
        int y, mo, d, h, mi, s;
    } cases[] = {
        {"2002/12/25", 2010, 2002, 12, 25, 0, 0, 0},
        {"12/25", 2003, 2003, 12, 25, 0, 0, 0},
        {"2/29", 2004, 2004, 2, 29, 0, 0, 0},
        {"2002/12/25 18:30", 2010, 2002, 12, 25, 18, 30, 0},
        {"2002/12/25 18:30:15", 2010, 2002, 12, 25, 18, 30, 15},
        {"2002/1/5  7:05", 2010, 2002, 1, 5, 7, 5, 0},
        {"12/25 18:30", 2003, 2003, 12, 25, 18, 30, 0},
        {"18:30", 2003, 1899, 12, 30, 18, 30, 0},
        {"0:00:59", 2003, 1899, 12, 30, 0, 0, 59},
        {" 18:30 ", 2003, 1899, 12, 30, 18, 30, 0},
        {"2002/12/25 ", 2003, 2002, 12, 25, 0, 0, 0},
        {"9998/12/25", 2003, 9998, 12, 25, 0, 0, 0},
        {"9997/1/25 12:00", 2003, 9997, 1, 25, 12, 0, 0},
    };
    for (const Case& c : cases) {
        CDateTime t;
        ASSERT_TRUE(ParseDateTime(c.text, c.referenceYear, t)) << c.text;
        EXPECT_EQ(t, CDateTime::FromParts(c.y, c.mo, c.d, c.h, c.mi, c.s)) << c.text;
    }
}

// "2/29" fails here because 2003 has no such day, while the accepted case uses 2004. A year needs
// exactly four digits, the date must come before the time, and full-width digits are not accepted.
TEST(ParseDateTime, RejectedTexts) {
    const char* texts[] = {
        "",         "ALM",       " ALM",    "%Y/%m/%d",    "hello",       "2002/13/01",
        "2/29",     "24:00",     "12:60",   "12:00:60",    "2002/12/25/", "2002/12/2518:30",
        "18:",      ":30",       "1/2/3/4", "2002-12-25",  "12/25x",      "18:30:15:01",
        "99/12/25", "12345/1/1", "1/1 1",   "18:30 12/25", "１２/２５",   "2002/12/25x18:30",
    };
    for (const char* text : texts) {
        // Preset to a known date, so that a parser which writes its output before noticing the
        // error is caught.
        CDateTime t = CDateTime::FromParts(2000, 1, 1);
        EXPECT_FALSE(ParseDateTime(text, 2003, t)) << text;
        EXPECT_EQ(t, CDateTime::FromParts(2000, 1, 1)) << "output untouched for " << text;
    }
}

}  // namespace
