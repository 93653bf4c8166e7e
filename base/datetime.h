// The date-time value the memo files carry: days since 1899-12-30 00:00 as a
// double with the time of day as the fraction, plus a status. Before the
// epoch the integer part counts days backwards and the fraction still adds
// time (-1.25 is 1899-12-29 06:00), as in OLE Automation dates.
#pragma once

#include <cstdint>

class CDateTime {
public:
    // The numbers are the memo file's.
    enum class EStatus : int32_t { valid = 0, invalid = 1, null = 2 };

    CDateTime() = default;
    explicit CDateTime(double date, EStatus status = EStatus::valid) : date_(date), status_(status) {}

    // Invalid (status invalid, value 0) when any part is out of range:
    // year 100-9999, a real month and day, 00:00:00-23:59:59.
    static CDateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // Whole seconds counted linearly from 1899-12-30 00:00:00.
    static CDateTime FromLinearSeconds(int64_t seconds);
    // 100-01-01 00:00:00, status valid: the value of "no alarm".
    static CDateTime NoAlarm();

    double Value() const { return date_; }
    EStatus GetStatus() const { return status_; }
    bool IsValid() const { return status_ == EStatus::valid; }
    bool IsNoAlarm() const;
    // Valid status and a moment between 100-01-01 and 9999-12-31: values
    // read from a file may carry any double with a valid status.
    bool IsUsable() const;

    // Parts, rounded to the nearest second. Only meaningful when valid and in
    // range; out-of-range values give 0 parts.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;  // 1 = Sunday ... 7 = Saturday
    int GetDayOfYear() const;  // 1 ... 366

    // Seconds since 1899-12-30 00:00:00 on a linear scale (rounded).
    int64_t LinearSeconds() const;
    CDateTime AddSeconds(int64_t seconds) const;
    CDateTime AddDays(int64_t days) const { return AddSeconds(days * 86400); }
    // The same day at 00:00:00.
    CDateTime DateOnly() const;

    // Equality is exact: status and stored value. Ordering compares the
    // moments on a linear time scale, to the second.
    bool operator==(const CDateTime& o) const { return status_ == o.status_ && date_ == o.date_; }
    bool operator!=(const CDateTime& o) const { return !(*this == o); }
    bool operator<(const CDateTime& o) const { return LinearSeconds() < o.LinearSeconds(); }
    bool operator>(const CDateTime& o) const { return o < *this; }
    bool operator<=(const CDateTime& o) const { return !(o < *this); }
    bool operator>=(const CDateTime& o) const { return !(*this < o); }

    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

private:
    struct Parts {
        int year, month, day, hour, minute, second, dayOfWeek, dayOfYear;
    };
    bool Split(Parts& out) const;

    double date_ = 0.0;
    EStatus status_ = EStatus::valid;
};

// The clock is passed in wherever the current time matters, so that the
// core never reads it itself.
class IClock {
public:
    virtual ~IClock() = default;
    virtual CDateTime Now() const = 0;
};
