/*
 * Keeps an alarm as a page state and moves it between that state and the controls. DoDataExchange
 * carries the fields both ways and normalises the state on the way; a click on a kind or on the
 * time check first saves the fields, then lets the rules of alarm_page change the state, and loads
 * the fields again. Load has to run before the sheet does, and Result compares nothing itself: it
 * passes both the loaded value and the edited state on.
 */
#include "dialogs/win/prp_alarm.h"

#include "framework/message_box.h"
#include "framework/strings.h"
#include "resource.h"

namespace {

const char kEntryErrorCaption[] = "入力エラー";

void FillList(HWND combo, const std::vector<std::string>& items) {
    ::SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items)
        ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

// The upper end is included when a step lands on it: 0, 55, 5 gives the twelve entries 0, 5, 10
// and so on up to 55.
std::vector<std::string> NumberList(int from, int to, int step = 1) {
    std::vector<std::string> items;
    for (int n = from; n <= to; n += step) items.push_back(std::to_string(n));
    return items;
}

}  // namespace

CPrpAlarm::CPrpAlarm(const IClock& clock) : CPropertyPage(IDD_PRP_ALARM), clock_(clock) {}

void CPrpAlarm::Load(const CDateTime& alarmTime) {
    // Kept beside the state because Result needs the original value as well as the edited fields.
    loaded_ = alarmTime;
    state_ = alarm_page::Load(alarmTime);
}

CDateTime CPrpAlarm::Result() const {
    return alarm_page::Result(loaded_, state_);
}

void CPrpAlarm::ExchangeCombo(CDataExchange& dx, int id, std::string& text) {
    HWND combo = Item(id);
    // Without the control the text keeps its value in both directions.
    if (!combo) return;
    if (dx.IsSaving()) {
        text = GetWindowTextString(combo);
        return;
    }
    // A text missing from the list gives -1, which clears the selection and the field. The text is
    // therefore written afterwards, so that a minute of 7, absent from the steps of five, is still
    // shown.
    const LRESULT found =
        ::SendMessageA(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(text.c_str()));
    ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(found), 0);
    ::SetWindowTextA(combo, text.c_str());
}

void CPrpAlarm::DoDataExchange(CDataExchange& dx) {
    ExchangeCombo(dx, IDC_ALARM_YEAR, state_.yearText);
    ExchangeCombo(dx, IDC_ALARM_MONTH, state_.monthText);
    ExchangeCombo(dx, IDC_ALARM_DAY, state_.dayText);
    ExchangeCombo(dx, IDC_ALARM_HOUR, state_.hourText);
    ExchangeCombo(dx, IDC_ALARM_MINUTE, state_.minuteText);
    dx.Radio(IDC_ALARM_NONE, alarm_page::kKindCount, state_.kind);
    dx.Check(IDC_ALARM_TIME_ON, state_.timeSpecified);
    dx.ComboIndex(IDC_ALARM_PATTERN, state_.patternIndex);
    // Runs on saving too, but then corrects only the state; the controls show the correction at
    // the next load.
    alarm_page::Normalise(state_, clock_.Now());
    if (!dx.IsSaving()) {
        // The normalised fields are what the page shows.
        ExchangeCombo(dx, IDC_ALARM_YEAR, state_.yearText);
        ExchangeCombo(dx, IDC_ALARM_MONTH, state_.monthText);
        ExchangeCombo(dx, IDC_ALARM_DAY, state_.dayText);
        ExchangeCombo(dx, IDC_ALARM_HOUR, state_.hourText);
        ExchangeCombo(dx, IDC_ALARM_MINUTE, state_.minuteText);
        dx.ComboIndex(IDC_ALARM_PATTERN, state_.patternIndex);
    }
}

bool CPrpAlarm::OnInitDialog() {
    FillList(Item(IDC_ALARM_MONTH), NumberList(1, 12));
    FillList(Item(IDC_ALARM_DAY), NumberList(1, 31));
    // The hours start at 9 and run to 23, and 0 to 8 follow, so a list position is not the hour.
    std::vector<std::string> hours = NumberList(9, 23);
    for (const std::string& h : NumberList(0, 8)) hours.push_back(h);
    FillList(Item(IDC_ALARM_HOUR), hours);
    FillList(Item(IDC_ALARM_MINUTE), NumberList(0, 55, 5));
    FillList(Item(IDC_ALARM_PATTERN), std::vector<std::string>(alarm_page::kPatternNames,
                                                               alarm_page::kPatternNames + alarm_page::kPatternCount));
    // Filled before the fields are loaded: emptying a list empties its
    // field too.
    FillList(Item(IDC_ALARM_YEAR), alarm_page::YearList(clock_.Now().GetYear()));
    CPropertyPage::OnInitDialog();
    // OnKind switches the time fields off only for the kind without an alarm, so an unticked time
    // check is handled here.
    if (!state_.timeSpecified) EnableTime(false);
    OnKind(state_.kind);
    return true;
}

bool CPrpAlarm::OnCommand(int id, int code, HWND control) {
    if (code == BN_CLICKED && id >= IDC_ALARM_NONE && id < IDC_ALARM_NONE + alarm_page::kKindCount) {
        // The kind buttons have consecutive ids, so the distance from the first is the kind.
        OnKind(id - IDC_ALARM_NONE);
        return true;
    }
    if (code == BN_CLICKED && id == IDC_ALARM_TIME_ON) {
        OnTimeCheck();
        return true;
    }
    return CPropertyPage::OnCommand(id, code, control);
}

void CPrpAlarm::EnableTime(bool on) {
    ::EnableWindow(Item(IDC_ALARM_HOUR), on);
    ::EnableWindow(Item(IDC_ALARM_MINUTE), on);
}

void CPrpAlarm::OnKind(int kind) {
    // Saves what was typed first, or the load at the end would overwrite it with older state.
    UpdateData(true);
    alarm_page::ChooseKind(state_, kind);
    const alarm_page::CEnabling enabling = alarm_page::EnablingFor(kind);
    ::EnableWindow(Item(IDC_ALARM_YEAR), enabling.year);
    ::EnableWindow(Item(IDC_ALARM_MONTH), enabling.month);
    ::EnableWindow(Item(IDC_ALARM_DAY), enabling.day);
    ::EnableWindow(Item(IDC_ALARM_PATTERN), enabling.pattern);
    ::EnableWindow(Item(IDC_ALARM_TIME_ON), enabling.timeCheck);
    if (kind == alarm_page::kNone) EnableTime(false);
    UpdateData(false);
}

void CPrpAlarm::OnTimeCheck() {
    UpdateData(true);
    // The save has just brought in the new tick, so this is the state after the click.
    const bool on = state_.timeSpecified != 0;
    alarm_page::SetTimeSpecified(state_, on, clock_.Now());
    EnableTime(on);
    UpdateData(false);
}

bool CPrpAlarm::OnKillActive() {
    // A failed exchange refuses without a message here; an entry the rules reject refuses after
    // one.
    if (!UpdateData(true)) return false;
    if (alarm_page::IsValidEntry(state_)) return true;
    HINSTANCE resources = reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(hwnd_, GWLP_HINSTANCE));
    ShowMessage(hwnd_, LoadStr(resources, IDS_DATE_ERROR), kEntryErrorCaption, MB_ICONEXCLAMATION | MB_OK);
    return false;
}
