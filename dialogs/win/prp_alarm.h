// "アラーム": a memo's alarm as a kind with its date and time fields, kept
// consistent by the rules of dialogs/alarm_page.h.
#pragma once

#include "base/datetime.h"
#include "dialogs/alarm_page.h"
#include "framework/property_page.h"

class CPrpAlarm : public CPropertyPage {
public:
    explicit CPrpAlarm(const IClock& clock);

    // Before the sheet runs: the memo's alarmTime.
    void Load(const CDateTime& alarmTime);
    // After OK: the alarm to store, the loaded value itself when the
    // user changed nothing on the page.
    CDateTime Result() const;

    const alarm_page::CState& State() const { return state_; }

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnKillActive() override;

private:
    void ExchangeCombo(CDataExchange& dx, int id, std::string& text);
    void OnKind(int kind);
    void OnTimeCheck();
    void EnableTime(bool on);

    const IClock& clock_;
    CDateTime loaded_ = CDateTime::NoAlarm();
    alarm_page::CState state_;
};
