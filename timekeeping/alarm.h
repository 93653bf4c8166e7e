// Memo alarms. The year of an alarm value gives its kind (alarm_kind in
// the memo record: yearly, monthly, a weekday pattern), 1899-12-30 a time
// of day only (macro bodies), any other year once. A time of
// 00:00 means no time of day. The memo window keeps the ringing flag and
// acts on what these functions return.
#pragma once

#include <string>

#include "base/datetime.h"
#include "records/memo_record.h"

class CSettings;

// The moment of alarm as seen on the day of reference; afterToday asks for
// the first occurrence after that day where the day itself would qualify.
// No occurrence (29 February in other years, a value that is not a usable
// date) gives the no-alarm value.
CDateTime NextOccurrence(const CDateTime& alarm, const CDateTime& reference, bool afterToday);

// Stores alarm in alarmTime and computes nextAlarm: the occurrence on
// today, or the next one when that is settled by alarmCheckedAt. An alarm
// never confirmed whose yearly or monthly occurrence fell on an earlier
// day takes the next one instead of ringing at once.
void SetAlarm(CMemoData& memo, const CDateTime& alarm, const CDateTime& now);

// The user changed the alarm: nothing of the old one is settled.
void ChangeAlarm(CMemoData& memo, const CDateTime& alarm, const CDateTime& now);

bool IsAlarmDue(const CMemoData& memo, const CDateTime& now);

// A refresh tick starts the alarm ringing when it is due and not ringing.
inline bool StartsRinging(const CMemoData& memo, bool ringing, const CDateTime& now) {
    return !ringing && IsAlarmDue(memo, now);
}

// Whether the memo needs its refresh timer: a macro in the displayed text,
// a ringing alarm, or an alarm set.
bool NeedsRefreshTimer(const CMemoData& memo, bool ringing, const CSettings& settings);

// What the window does after a confirm or remind request, besides
// stopping the ringing.
struct CAlarmReply {
    bool save = false;       // write the memo file
    bool askToHide = false;  // ask "すぐに非表示にしますか？"; hide on Yes
    bool hide = false;       // hide at once
};

// Confirm: settles the alarm up to now and moves to the next occurrence; a
// secret memo with a once alarm becomes common.
CAlarmReply ConfirmAlarm(CMemoData& memo, const CDateTime& now, const CSettings& settings);

// Remind again after "RecallTime" minutes; nothing is settled or saved.
CAlarmReply RemindAlarm(CMemoData& memo, const CDateTime& now, const CSettings& settings);

// One line describing the alarm value: "毎月 5日 08:30", "平日 07:15",
// "2002/12/25 水 18:00"; empty for no alarm.
std::string AlarmSummary(const CDateTime& alarm);

// Copies one memo record into another: the look and content fields, the
// alarm settled state, the alarm (computing nextAlarm), the update time
// and the requested size. Not the window rectangle nor the display text.
void CopyMemoRecord(CMemoData& dst, const CMemoData& src, const CDateTime& now);
