#include "records/memo_record.h"

CMemoData::CMemoData()
    : alarmTime(CDateTime::NoAlarm()), alarmCheckedAt(CDateTime::NoAlarm()), nextAlarm(CDateTime::NoAlarm()) {}
