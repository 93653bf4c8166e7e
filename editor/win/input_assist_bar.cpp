#include "editor/win/input_assist_bar.h"

#include <commctrl.h>

#include <array>
#include <vector>

#include "base/datetime.h"
#include "editor/assist_strings.h"
#include "editor/calendar_month.h"
#include "editor/day_click.h"
#include "editor/win/calendar_cell.h"
#include "framework/child_dialog.h"
#include "framework/display_dpi.h"
#include "framework/strings.h"
#include "records/memo_record.h"
#include "resource.h"
#include "settings/settings.h"
#include "store/win/win_file_system.h"
#include "timekeeping/alarm.h"

namespace {

// Where the cells stand, in pixels of the bar's client area.
constexpr int kCellLeft = 9;
constexpr int kCellTop = 31;
constexpr int kCellWidth = 18;
constexpr int kCellHeight = 14;
constexpr int kCellPitchX = 20;
constexpr int kCellPitchY = 16;

// While a prompt shows, the bar looks this often whether the mouse has
// left it.
constexpr UINT_PTR kPromptTimer = 1;
constexpr UINT kPromptCheckMs = 200;

// Each id serves twice: as the control's id in the dialog and as the id of the string that holds
// its prompt and tip.
constexpr int kPromptedControls[] = {IDC_ASSIST_SPIN, IDC_ASSIST_ALARM_SYNC, IDC_ASSIST_STRINGS};

// The cell's place at 100 %, scaled as one rectangle so that the gaps
// between cells stay even.
RECT CellRect(int index, const CDisplayScale& scale) {
    const int column = index % calendar_panel::kColumns;
    const int row = index / calendar_panel::kColumns;
    const int left = kCellLeft + kCellPitchX * column;
    const int top = kCellTop + kCellPitchY * row;
    return RECT{scale.ToDevice(left), scale.ToDevice(top), scale.ToDevice(left) + scale.ToDevice(kCellWidth),
                scale.ToDevice(top) + scale.ToDevice(kCellHeight)};
}

// The tool tip of a prompt: its text after the first line break.
std::string TipOf(const std::string& prompt) {
    // "Month\nPick a month" gives "Pick a month"; a prompt without a line break gives an empty
    // tip, which AddTips leaves out.
    const size_t at = prompt.find('\n');
    return at == std::string::npos ? std::string() : prompt.substr(at + 1);
}

}  // namespace

class CInputAssistBar::CImpl : public CChildDialog {
public:
    CImpl(const CInputAssistContext& context, IInputAssistTarget& target)
        : CChildDialog(IDD_INPUT_ASSIST), context_(context), target_(target) {}
    // The window goes while this object is still whole; in the base class's destructor, messages
    // would no longer reach the overrides here.
    ~CImpl() override { Destroy(); }

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, INT_PTR& result) override;
    HBRUSH OnCtlColor(HDC dc, HWND control) override;
    bool OnSetCursor(HWND window) override;
    bool OnTimer(UINT_PTR id) override;
    void OnDestroy() override;
    // The calendar's clicks, which have no named handler.
    bool OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

private:
    void ShowMonth(const CShownMonth& shown);
    void LoadStrings();
    void AddTips();
    void OnDayClick(int day, EDayButton button);
    void OnStringChosen();
    void OnCursorOver(HWND window);
    void CheckPromptStillWanted();
    void SetPrompt(UINT id);
    const CCalendarCell* CellOf(HWND window) const;

    CInputAssistContext context_;
    // Held by reference, so the target must outlive the bar.
    IInputAssistTarget& target_;
    std::array<CCalendarCell, calendar_panel::kCells> cells_;
    CShownMonth shown_;
    std::vector<std::string> inserts_;  // at the index of the list entry
    HWND tips_ = nullptr;               // owned by the bar, destroyed with it
    // The prompt showing now, 0 for none; the prompt timer runs just while this is not 0.
    UINT prompt_ = 0;
};

bool CInputAssistBar::CImpl::OnInitDialog() {
    const CDisplayScale scale = WindowScale(hwnd_);
    for (int i = 0; i < calendar_panel::kCells; ++i)
        cells_[i].Create(i, CellRect(i, scale), hwnd_, hwnd_, *context_.clock);
    ShowMonth(MonthOf(context_.clock->Now()));
    LoadStrings();
    AddTips();
    // The editor keeps the focus in its text.
    return false;
}

void CInputAssistBar::CImpl::ShowMonth(const CShownMonth& shown) {
    shown_ = shown;
    ::SetDlgItemTextA(hwnd_, IDC_ASSIST_MONTH, MonthLabel(shown).c_str());
    const std::array<int, calendar_panel::kCells> days = MonthLayout(shown);
    // The cells before kFirstDayCell belong to no day, so a change of month leaves them alone.
    for (int i = calendar_panel::kFirstDayCell; i < calendar_panel::kCells; ++i)
        cells_[i].SetDay(shown.year, shown.month, days[i]);
}

void CInputAssistBar::CImpl::LoadStrings() {
    HWND list = Item(IDC_ASSIST_STRINGS);
    ::SendMessageA(list, CB_RESETCONTENT, 0, 0);
    inserts_.clear();
    CWinFileSystem files;
    for (const CAssistString& entry : LoadAssistStrings(files, CDataFolder(context_.dataFolder))) {
        const LRESULT at = ::SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry.shown.c_str()));
        // Stopping here, rather than skipping the entry, keeps inserts_ in step with the list's
        // indexes.
        if (at < 0) break;  // the list is full
        inserts_.push_back(entry.insert);
    }
}

void CInputAssistBar::CImpl::AddTips() {
    tips_ = ::CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr, context_.instance, nullptr);
    if (!tips_) return;
    auto addTip = [&](HWND control, const std::string& tip) {
        if (tip.empty() || !control) return;
        TTTOOLINFOA tool{};
        tool.cbSize = TTTOOLINFOA_V2_SIZE;
        // uId is a window handle, and the tool tip watches that control's mouse messages itself,
        // so the bar relays none.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = hwnd_;
        tool.uId = reinterpret_cast<UINT_PTR>(control);
        tool.lpszText = const_cast<char*>(tip.c_str());
        ::SendMessageA(tips_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    };
    for (int id : kPromptedControls) addTip(Item(id), TipOf(LoadStr(context_.instance, id)));
    const std::string dayTip = TipOf(LoadStr(context_.instance, IDC_CALENDAR_DAY));
    for (int i = calendar_panel::kFirstDayCell; i < calendar_panel::kCells; ++i) addTip(cells_[i].Handle(), dayTip);
}

void CInputAssistBar::CImpl::OnDayClick(int day, EDayButton button) {
    const CDateTime date = CDateTime::FromParts(shown_.year, shown_.month, day);
    // A day number that the shown month does not have gives no valid date, and the click then does
    // nothing.
    if (!date.IsValid()) return;
    const bool synchronise = ::IsDlgButtonChecked(hwnd_, IDC_ASSIST_ALARM_SYNC) == BST_CHECKED;
    const CDayInsertion insertion = DayClickInsertion(date, button, synchronise, *context_.settings);
    // The alarm changes in the editor's own working record, before the text goes in; without a
    // synchronised click the record's alarm is untouched.
    if (insertion.setsAlarm) ChangeAlarm(target_.WorkingRecord(), insertion.alarm, context_.clock->Now());
    target_.InsertText(insertion.text);
}

void CInputAssistBar::CImpl::OnStringChosen() {
    HWND list = Item(IDC_ASSIST_STRINGS);
    // The focus goes back to the text even when the choice turns out to be empty.
    target_.FocusText();
    const LRESULT chosen = ::SendMessageA(list, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL answers -1 with nothing selected, so the sign is tested before the cast to an
    // unsigned index.
    if (chosen < 0 || static_cast<size_t>(chosen) >= inserts_.size()) return;
    target_.InsertText(ExpandLineBreaks(inserts_[static_cast<size_t>(chosen)]));
    // No selection stays, so the same entry can be chosen again.
    ::SendMessageA(list, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

const CCalendarCell* CInputAssistBar::CImpl::CellOf(HWND window) const {
    for (const CCalendarCell& cell : cells_)
        if (cell.Handle() == window) return &cell;
    return nullptr;
}

// Over a day cell the prompt is the one all days share; over a cell before kFirstDayCell, the
// bar's own ground or a control not in the table it stays 0, which clears the prompt.
void CInputAssistBar::CImpl::OnCursorOver(HWND window) {
    UINT prompt = 0;
    if (const CCalendarCell* cell = CellOf(window)) {
        if (cell->Index() >= calendar_panel::kFirstDayCell) prompt = IDC_CALENDAR_DAY;
    } else if (window != hwnd_) {
        const int id = ::GetDlgCtrlID(window);
        for (int prompted : kPromptedControls)
            if (id == prompted) prompt = static_cast<UINT>(id);
    }
    SetPrompt(prompt);
}

// WM_SETCURSOR stops coming once the mouse is outside the bar, so leaving has to be polled. This
// only clears a prompt; choosing one is left to OnCursorOver.
void CInputAssistBar::CImpl::CheckPromptStillWanted() {
    POINT at{};
    ::GetCursorPos(&at);
    HWND under = ::WindowFromPoint(at);
    if (under != hwnd_ && !::IsChild(hwnd_, under)) SetPrompt(0);
}

void CInputAssistBar::CImpl::SetPrompt(UINT id) {
    // WM_SETCURSOR comes with every mouse move, so an unchanged prompt must neither restart the
    // timer nor reach the target again.
    if (id == prompt_) return;
    prompt_ = id;
    if (id != 0)
        ::SetTimer(hwnd_, kPromptTimer, kPromptCheckMs, nullptr);
    else
        ::KillTimer(hwnd_, kPromptTimer);
    target_.ShowPrompt(id);
}

bool CInputAssistBar::CImpl::OnCommand(int id, int code, HWND) {
    if (id == IDC_ASSIST_STRINGS && code == CBN_SELCHANGE) {
        OnStringChosen();
        return true;
    }
    return false;
}

bool CInputAssistBar::CImpl::OnMessage(UINT msg, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
    if (msg != TNM_CALENDAR_CLICK) return CChildDialog::OnMessage(msg, wParam, lParam, result);
    OnDayClick(static_cast<int>(wParam), lParam == 0 ? EDayButton::left : EDayButton::right);
    return true;
}

bool CInputAssistBar::CImpl::OnNotify(const NMHDR& header, INT_PTR& result) {
    if (header.idFrom != IDC_ASSIST_SPIN || header.code != UDN_DELTAPOS) return false;
    ShowMonth(StepMonth(shown_, reinterpret_cast<const NMUPDOWN&>(header).iDelta));
    target_.FocusText();
    // The control's own position never moves, so it never reaches the end
    // of its range.
    result = TRUE;
    return true;
}

HBRUSH CInputAssistBar::CImpl::OnCtlColor(HDC dc, HWND control) {
    const CCalendarCell* cell = CellOf(control);
    return cell ? cell->OnCtlColor(dc) : nullptr;
}

bool CInputAssistBar::CImpl::OnSetCursor(HWND window) {
    OnCursorOver(window);
    return false;  // the cursor itself is the default one
}

bool CInputAssistBar::CImpl::OnTimer(UINT_PTR id) {
    if (id != kPromptTimer) return false;
    CheckPromptStillWanted();
    return true;
}

void CInputAssistBar::CImpl::OnDestroy() {
    ::KillTimer(hwnd_, kPromptTimer);
}

CInputAssistBar::CInputAssistBar() = default;
CInputAssistBar::~CInputAssistBar() = default;

bool CInputAssistBar::Create(HWND parent, const CInputAssistContext& context, IInputAssistTarget& target) {
    // A second call is refused while a bar exists. The settings and the clock are required because
    // the implementation uses both without testing them again.
    if (impl_ || !context.settings || !context.clock) return false;
    // The up-down and tool tip classes must be registered before the dialog is made, or its
    // controls of those classes could not be created.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&controls);
    auto impl = std::make_unique<CImpl>(context, target);
    if (!impl->Create(context.instance, parent)) return false;
    // Stored only once the window exists, so Handle and Size never answer for a bar that failed to
    // open.
    impl_ = std::move(impl);
    return true;
}

HWND CInputAssistBar::Handle() const {
    return impl_ ? impl_->Handle() : nullptr;
}

SIZE CInputAssistBar::Size() const {
    SIZE size{0, 0};
    RECT r{};
    // The rectangle is in screen coordinates, so only its differences are used; without a bar the
    // size stays 0 by 0.
    if (impl_ && ::GetWindowRect(impl_->Handle(), &r)) size = SIZE{r.right - r.left, r.bottom - r.top};
    return size;
}
