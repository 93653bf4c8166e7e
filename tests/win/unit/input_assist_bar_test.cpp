// The editor's input-assist bar in a window of the test's own, with a
// target that records what the bar asks of the editor: the calendar's
// cells and months, day clicks with and without the alarm, the string list
// and the prompts.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/calendar_month.h"
#include "editor/win/input_assist_bar.h"
#include "kit.h"
#include "pixels.h"
#include "records/memo_record.h"
#include "resource.h"
#include "screenshots.h"
#include "settings/settings.h"

namespace {

const char kHostClass[] = "TacknoteAssistHost";

class CFixedClock : public IClock {
public:
    CDateTime now;
    CDateTime Now() const override { return now; }
};

// Stands in for the editor behind the bar. Each request is only noted, so a test reads the vectors
// and the counter after pumping messages. The record is handed out by reference, which lets a day
// click's alarm changes show up in it directly.
class CRecordingTarget : public IInputAssistTarget {
public:
    std::vector<std::string> inserted;
    int focused = 0;
    std::vector<UINT> prompts;
    CMemoData record;

    void InsertText(const std::string& text) override { inserted.push_back(text); }
    void FocusText() override { ++focused; }
    CMemoData& WorkingRecord() override { return record; }
    void ShowPrompt(UINT stringId) override { prompts.push_back(stringId); }
};

// Places are written out here as numbers, apart from the bar's own layout code: seven columns 20
// pixels apart, rows 16 apart, each cell 18 by 14. Index 25 is column 4 of row 3, so its left is 9
// + 80 = 89 and its top 31 + 48 = 79.
RECT CellRect(int index) {
    const int left = 9 + 20 * (index % 7), top = 31 + 16 * (index / 7);
    return RECT{left, top, left + 18, top + 14};
}

// Each test first sets settings_ and the files in folder_ as it needs them, then calls MakeBar,
// drives the controls with messages or the real cursor, and reads what target_ has recorded. The
// bar is not made in SetUp because its contents depend on those files, the settings and the clock.
class InputAssistBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = kit::FreshTestFolder();
        ASSERT_FALSE(folder_.empty());
        ::CreateDirectoryA((folder_ + "SAMPLE").c_str(), nullptr);

        WNDCLASSA wc{};
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = ::GetModuleHandleA(nullptr);
        // A system colour serves as a class brush when given as its index plus one.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kHostClass;
        ::RegisterClassA(&wc);
        // Visible from the start: a child counts as visible only when its parents are too, and
        // both the cell lookup and the mouse tests need visible controls.
        host_ = ::CreateWindowExA(0, kHostClass, "assist", WS_POPUP | WS_VISIBLE, 40, 40, 260, 320, nullptr, nullptr,
                                  wc.hInstance, nullptr);
        ASSERT_NE(host_, nullptr);
        ::SetForegroundWindow(host_);
    }

    // The bar goes before the window it was created on, and the folder last, once both are gone.
    // This also runs after a failed SetUp, so host_ may still be null.
    void TearDown() override {
        bar_.reset();
        if (host_) ::DestroyWindow(host_);
        Pump();
        kit::RemoveTree(folder_);
    }

    // The bar on the month of the clock, shown.
    void MakeBar(const CDateTime& now) {
        // The clock must be set before Create, since the bar opens on the month the clock gives.
        clock_.now = now;
        CInputAssistContext context;
        context.instance = ::GetModuleHandleA(nullptr);
        context.settings = &settings_;
        context.clock = &clock_;
        context.dataFolder = folder_;
        bar_ = std::make_unique<CInputAssistBar>();
        ASSERT_TRUE(bar_->Create(host_, context, target_));
        // The check has meaning only because the host is visible: IsWindowVisible is false for a
        // child of a hidden window whatever the child's own style.
        ASSERT_FALSE(::IsWindowVisible(bar_->Handle())) << "made hidden";
        ::ShowWindow(bar_->Handle(), SW_SHOW);
        ::UpdateWindow(host_);
        Pump();
    }

    void Pump() {
        // The condition holds from the start and no time is allowed, so this is for messages
        // already waiting. A test that needs something still to come uses PumpUntil with a
        // condition and a limit of its own.
        kit::PumpUntil([] { return true; }, 0);
    }

    HWND Bar() const { return bar_->Handle(); }
    HWND Item(int id) const { return ::GetDlgItem(Bar(), id); }

    // The control standing at the centre of the cell's place.
    HWND CellAt(int index) const {
        // Looks the control up by position and not by ID, because all day cells share one ID. A
        // place with no visible child gives the bar itself, not null.
        const RECT r = CellRect(index);
        return ::ChildWindowFromPointEx(Bar(), POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2},
                                        CWP_SKIPINVISIBLE);
    }
    HWND CellOfDay(int day) const {
        // Starts at 7 to pass over the weekday headers. The text is compared, so the answer
        // follows the month now shown; a day that month lacks gives null.
        for (int i = 7; i < 44; ++i)
            if (kit::WindowText(CellAt(i)) == std::to_string(day)) return CellAt(i);
        return nullptr;
    }
    std::string Label() const { return kit::WindowText(Item(IDC_ASSIST_MONTH)); }

    // The cell's text for every cell, and that each cell is a control of
    // its own exactly at its place.
    void ExpectMonth(const char* label, int cellOfDay1, int days) {
        EXPECT_EQ(Label(), label);
        const char* weekdays[] = {"日", "月", "火", "水", "木", "金", "土"};
        // The 44 places are 7 headers and 37 days, just enough for the longest case: 6 empty
        // places before a Saturday the 1st, then 31 days.
        for (int i = 0; i < 44; ++i) {
            HWND cell = CellAt(i);
            // ChildWindowFromPointEx answers with the parent when no child lies at the point, so
            // getting the bar back means the cell is missing.
            ASSERT_NE(cell, Bar()) << "no cell " << i;
            RECT r;
            ::GetWindowRect(cell, &r);
            ::MapWindowPoints(nullptr, Bar(), reinterpret_cast<POINT*>(&r), 2);
            const RECT want = CellRect(i);
            EXPECT_TRUE(::EqualRect(&r, &want)) << "cell " << i << " at " << r.left << "," << r.top;
            EXPECT_EQ(::GetDlgCtrlID(cell), i < 7 ? IDC_CALENDAR_HEADER : IDC_CALENDAR_DAY) << i;
            // With day 1 in cell 13, cell 12 gives 0 and must be empty, cell 13 gives 1 and cell
            // 40 gives 28. Places before the first and after the last day are controls too, with
            // no text.
            const int day = i - cellOfDay1 + 1;
            const std::string text = i < 7 ? weekdays[i] : day >= 1 && day <= days ? std::to_string(day) : "";
            EXPECT_EQ(kit::WindowText(cell), text) << label << " cell " << i;
        }
    }

    // A press of the button on the window, as the system delivers it.
    void Press(HWND window, UINT down, UINT up) {
        ::SendMessageA(window, down, 0, MAKELPARAM(4, 4));
        ::SendMessageA(window, up, 0, MAKELPARAM(4, 4));
        Pump();
    }
    void ClickSpin(bool right) {
        HWND spin = Item(IDC_ASSIST_SPIN);
        RECT r;
        ::GetClientRect(spin, &r);
        // The control's left and right halves are its two arrows; 3 pixels in from either edge at
        // half height lies well within one of them.
        const LPARAM at = MAKELPARAM(right ? r.right - 3 : 3, r.bottom / 2);
        ::SendMessageA(spin, WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageA(spin, WM_LBUTTONUP, 0, at);
        Pump();
    }
    void SetSynchronised(bool on) {
        // BM_CLICK toggles the box, so it is sent only when the state differs. Going through a
        // click lets the bar be notified as it would be by a user.
        if ((::IsDlgButtonChecked(Bar(), IDC_ASSIST_ALARM_SYNC) == BST_CHECKED) != on)
            ::SendMessageA(Item(IDC_ASSIST_ALARM_SYNC), BM_CLICK, 0, 0);
        ASSERT_EQ(::IsDlgButtonChecked(Bar(), IDC_ASSIST_ALARM_SYNC) == BST_CHECKED, on);
    }

    std::vector<std::string> ListEntries() const {
        std::vector<std::string> entries;
        HWND list = Item(IDC_ASSIST_STRINGS);
        const LRESULT count = ::SendMessageA(list, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            // CB_GETLBTEXTLEN leaves out the terminating null that CB_GETLBTEXT writes, hence the
            // extra byte. The resize to the copied length then drops it again.
            std::string text(static_cast<size_t>(::SendMessageA(list, CB_GETLBTEXTLEN, i, 0)) + 1, '\0');
            text.resize(static_cast<size_t>(::SendMessageA(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(&text[0]))));
            entries.push_back(text);
        }
        return entries;
    }
    // The user picks the entry in the list: the list tells its dialog.
    void Choose(int index) {
        // CB_SETCURSEL moves the selection without sending CBN_SELCHANGE, so the notification is
        // sent to the bar by hand.
        HWND list = Item(IDC_ASSIST_STRINGS);
        ::SendMessageA(list, CB_SETCURSEL, index, 0);
        ::SendMessageA(Bar(), WM_COMMAND, MAKEWPARAM(IDC_ASSIST_STRINGS, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(list));
        Pump();
    }

    std::string folder_;
    HWND host_ = nullptr;
    CSettings settings_;
    CFixedClock clock_;
    CRecordingTarget target_;
    // Declared last and so destroyed first: the bar was given pointers to settings_ and clock_,
    // which have to outlive it.
    std::unique_ptr<CInputAssistBar> bar_;
};

TEST_F(InputAssistBarTest, MonthsLaidOutInTheirCells) {
    MakeBar(CDateTime::FromParts(2002, 12, 10, 9, 30));
    ExpectMonth("H14 / 2002  12月", 7, 31);  // starts on a Sunday
    bar_.reset();
    MakeBar(CDateTime::FromParts(2003, 2, 1));
    ExpectMonth("H15 / 2003  2月", 13, 28);  // starts on a Saturday
    // The 1st is in cell 13, so the 28th is in 13 + 27 = 40, the last used place of this month.
    EXPECT_EQ(kit::WindowText(CellAt(40)), "28");
    const SIZE size = bar_->Size();
    RECT client;
    ::GetClientRect(Bar(), &client);
    EXPECT_EQ(size.cx, client.right);
    EXPECT_EQ(size.cy, client.bottom);
    EXPECT_GE(size.cx, CellRect(6).right) << "the last column lies inside the bar";
}

// Every month the spin can reach, its label on one line and whole in the
// bar's font: the longest are the Decembers with the longest era years.
TEST_F(InputAssistBarTest, EveryMonthsLabelFitsOnOneLine) {
    MakeBar(CDateTime::FromParts(2028, 12, 1));
    EXPECT_EQ(Label(), "R10 / 2028  12月");
    HWND label = Item(IDC_ASSIST_MONTH);
    RECT client{};
    ::GetClientRect(label, &client);
    HDC dc = ::GetDC(label);
    // A fresh DC holds the system font, so the label's own font is selected before measuring;
    // otherwise the widths would say nothing about the label. The old font goes back before the DC
    // is released.
    HGDIOBJ old = ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageA(label, WM_GETFONT, 0, 0)));
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc, &metrics);
    std::string widest;
    LONG widestWidth = 0;
    for (int year = calendar_panel::kFirstYear; year <= calendar_panel::kLastYear; ++year)
        for (int month = 1; month <= 12; ++month) {
            const std::string text = MonthLabel({year, month});
            SIZE size{};
            ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
            // The text is kept along with its width so that a failure names the month that does
            // not fit.
            if (size.cx > widestWidth) {
                widestWidth = size.cx;
                widest = text;
            }
        }
    ::SelectObject(dc, old);
    ::ReleaseDC(label, dc);
    EXPECT_LE(widestWidth, client.right) << widest;
    EXPECT_GE(client.bottom, metrics.tmHeight) << "a whole line is shown";
    EXPECT_EQ(::GetWindowLongA(label, GWL_STYLE) & SS_TYPEMASK, SS_LEFTNOWORDWRAP) << "never wrapped";
}

TEST_F(InputAssistBarTest, SpinStepsMonthsAcrossTheYear) {
    MakeBar(CDateTime::FromParts(2002, 12, 10));
    ClickSpin(true);
    EXPECT_EQ(Label(), "H15 / 2003  1月");
    // A Wednesday is column 3, and 7 headers + 3 gives cell 10.
    EXPECT_EQ(kit::WindowText(CellAt(10)), "1");  // 2003-01-01 is a Wednesday
    EXPECT_GE(target_.focused, 1) << "the text gets the focus back";
    ClickSpin(false);
    ClickSpin(false);
    EXPECT_EQ(Label(), "H14 / 2002  11月");
    // Twelve steps from November 2002 come to November 2003, whose 1st is a Saturday: cell 13.
    for (int i = 0; i < 12; ++i) ClickSpin(true);
    ExpectMonth("H15 / 2003  11月", 13, 30);
    // Far beyond the control's own range: its position never moves.
    for (int i = 0; i < 105; ++i) ClickSpin(false);
    // 105 months are 8 years and 9 months, which takes November 2003 back to February 1995. The 24
    // steps after it show that the way forward still works from there.
    EXPECT_EQ(Label(), "H7 / 1995  2月");
    for (int i = 0; i < 24; ++i) ClickSpin(true);
    EXPECT_EQ(Label(), "H9 / 1997  2月");
}

// The messages of one mouse button, the state of the alarm box, and the text expected from a click
// on 25 December. The left button adds a macro after the date, the right one gives the date alone.
struct DayClickCase {
    UINT down, up;
    bool synchronise;
    const char* text;
};

TEST_F(InputAssistBarTest, DayClicksInsertTheDateAndSetTheAlarm) {
    const DayClickCase cases[] = {
        {WM_LBUTTONDOWN, WM_LBUTTONUP, false, "12/25 Wed {{2002/12/25}}"},
        {WM_RBUTTONDOWN, WM_RBUTTONUP, false, "12/25 Wed"},
        {WM_LBUTTONDOWN, WM_LBUTTONUP, true, "12/25 Wed {{ALM}}"},
        {WM_RBUTTONDOWN, WM_RBUTTONUP, true, "12/25 Wed"},
    };
    MakeBar(CDateTime::FromParts(2002, 12, 10, 14, 0));
    // Two different times, so that a field left alone can be told from one that was given the
    // other's value.
    const CDateTime earlier = CDateTime::FromParts(2002, 11, 1, 8, 0);
    const CDateTime settled = CDateTime::FromParts(2002, 11, 1, 9, 0);
    for (const DayClickCase& c : cases) {
        SCOPED_TRACE(c.text);
        target_.inserted.clear();
        // Set anew for each case, because a synchronised click changes all three fields and the
        // next case would otherwise start from its result.
        target_.record.alarmTime = target_.record.nextAlarm = earlier;
        target_.record.alarmCheckedAt = settled;
        SetSynchronised(c.synchronise);
        Press(CellOfDay(25), c.down, c.up);
        ASSERT_TRUE(kit::PumpUntil([&] { return !target_.inserted.empty(); }, 5000));
        EXPECT_EQ(target_.inserted, std::vector<std::string>{c.text});
        const CDateTime christmas = CDateTime::FromParts(2002, 12, 25);
        // The alarm depends on the box alone and not on the button: with the box checked a right
        // click sets it as well, though its text carries no macro. The checked time is then reset
        // to NoAlarm.
        EXPECT_EQ(target_.record.alarmTime, c.synchronise ? christmas : earlier);
        EXPECT_EQ(target_.record.nextAlarm, c.synchronise ? christmas : earlier);
        EXPECT_EQ(target_.record.alarmCheckedAt, c.synchronise ? CDateTime::NoAlarm() : settled);
    }
}

TEST_F(InputAssistBarTest, DayClicksFollowTheShownMonthAndTheFormat) {
    // The format is in place before the bar is made. The # in %#m and %#d drops the leading zero,
    // while the date in the macro keeps its fixed form, as in 2003/01/01.
    settings_.calendar = "%Y年%#m月%#d日(%a)";
    MakeBar(CDateTime::FromParts(2002, 12, 10));
    ClickSpin(true);
    Press(CellOfDay(6), WM_RBUTTONDOWN, WM_RBUTTONUP);
    ASSERT_TRUE(kit::PumpUntil([&] { return !target_.inserted.empty(); }, 5000));
    EXPECT_EQ(target_.inserted, std::vector<std::string>{"2003年1月6日(月)"});
    // Empty places and the weekday headers insert nothing.
    target_.inserted.clear();
    // That nothing happens cannot be waited for. These three clicks are therefore followed by one
    // that does insert, and the comparison with exactly one text fails if any of them inserted
    // something too.
    Press(CellAt(43), WM_LBUTTONDOWN, WM_LBUTTONUP);
    Press(CellAt(7), WM_RBUTTONDOWN, WM_RBUTTONUP);  // 2003-01 starts on a Wednesday
    Press(CellAt(2), WM_LBUTTONDOWN, WM_LBUTTONUP);
    Press(CellOfDay(1), WM_LBUTTONDOWN, WM_LBUTTONUP);  // a click that does arrive, behind them
    ASSERT_TRUE(kit::PumpUntil([&] { return !target_.inserted.empty(); }, 5000));
    EXPECT_EQ(target_.inserted, std::vector<std::string>{"2003年1月1日(水) {{2003/01/01}}"});
}

TEST_F(InputAssistBarTest, StringListInsertsItsTextsAndCanBeChosenAgain) {
    // The sample is there as well, so the entries below also show that it is left out when
    // Tacknote.txt exists.
    kit::WriteFileBytes(folder_ + "SAMPLE\\Sample.txt", "見本だけ\r\n");
    kit::WriteFileBytes(folder_ + "Tacknote.txt",
                        "いつもお世話になっております。\\n<<<挨拶\r\n"
                        "//メモ\r\n"
                        "\r\n"
                        "a<<<b<<<c\r\n"
                        " //x\r\n"
                        "表n\\n終");
    MakeBar(CDateTime::FromParts(2002, 12, 10));
    // The text before the first <<< is what gets inserted, the rest is the label shown after "* ".
    // Empty lines and those starting with // are dropped, but a space before the slashes makes the
    // line an ordinary entry. The last line counts without a line end.
    EXPECT_EQ(ListEntries(), (std::vector<std::string>{"* 挨拶", "* b<<<c", " //x", "表n\\n終"}));

    // A key of the closed list chooses, and the same key again after the
    // choice.
    for (int i = 0; i < 2; ++i) {
        ::SetFocus(Item(IDC_ASSIST_STRINGS));
        ::SendMessageA(Item(IDC_ASSIST_STRINGS), WM_KEYDOWN, VK_HOME, 0);
        Pump();
    }
    // Home picks the first entry both times. A selection left standing after the first choice
    // would make the second press no change at all, so two texts mean it was cleared in between.
    EXPECT_EQ(target_.inserted,
              (std::vector<std::string>{"いつもお世話になっております。\r\n", "いつもお世話になっております。\r\n"}));

    // The keys above have already inserted texts and moved the focus; both records start afresh so
    // that the counts below belong to the four choices alone.
    target_.inserted.clear();
    target_.focused = 0;
    Choose(0);
    Choose(0);
    Choose(1);
    Choose(3);
    // In code page 932 the second byte of 表 is 0x5C, the backslash. Read byte by byte, 表n would
    // look like an escape; only the real \n after it may become a line break.
    EXPECT_EQ(target_.inserted, (std::vector<std::string>{"いつもお世話になっております。\r\n",
                                                          "いつもお世話になっております。\r\n", "a", "表n\r\n終"}));
    EXPECT_EQ(::SendMessageA(Item(IDC_ASSIST_STRINGS), CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(target_.focused, 4);
}

TEST_F(InputAssistBarTest, StringListFallsBackOnTheSample) {
    kit::WriteFileBytes(folder_ + "SAMPLE\\Sample.txt", "見本一\r\n見本二<<<二");
    MakeBar(CDateTime::FromParts(2002, 12, 10));
    EXPECT_EQ(ListEntries(), (std::vector<std::string>{"見本一", "* 二"}));
    bar_.reset();
    // With neither file left, the bar must still be created, with an empty list.
    kit::RemoveTree(folder_ + "SAMPLE\\");
    MakeBar(CDateTime::FromParts(2002, 12, 10));
    EXPECT_TRUE(ListEntries().empty());
}

// The prompt of the control under the mouse, and none once it leaves.
TEST_F(InputAssistBarTest, PromptsFollowTheMouse) {
    MakeBar(CDateTime::FromParts(2002, 12, 10));
    // Moves the real cursor, so the mouse messages come from the system and not from the test.
    auto moveOver = [&](HWND window) {
        RECT r;
        ::GetWindowRect(window, &r);
        ::SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    auto lastPrompt = [&] { return target_.prompts.empty() ? ~0u : target_.prompts.back(); };
    const struct {
        HWND window;
        UINT prompt;
    } places[] = {
        {Item(IDC_ASSIST_SPIN), IDC_ASSIST_SPIN},
        {Item(IDC_ASSIST_ALARM_SYNC), IDC_ASSIST_ALARM_SYNC},
        {CellOfDay(25), IDC_CALENDAR_DAY},
        {Item(IDC_ASSIST_STRINGS), IDC_ASSIST_STRINGS},
        {CellAt(3), 0},  // a weekday header
    };
    for (const auto& place : places) {
        // A marker that is no prompt of any place. Without it, the prompt recorded for the place
        // before could satisfy the wait.
        target_.prompts.push_back(~0u);
        moveOver(place.window);
        EXPECT_TRUE(kit::PumpUntil([&] { return lastPrompt() == place.prompt; }, 5000))
            << place.prompt << " (last " << lastPrompt() << ")";
    }
    // The loop ended on a header, whose prompt is 0 already. Going over a day first makes the 0
    // after leaving the bar a new one.
    moveOver(CellOfDay(2));
    ASSERT_TRUE(kit::PumpUntil([&] { return lastPrompt() == IDC_CALENDAR_DAY; }, 5000));
    RECT bar;
    ::GetWindowRect(Bar(), &bar);
    ::SetCursorPos(bar.right + 40, bar.top + 5);
    EXPECT_TRUE(kit::PumpUntil([&] { return lastPrompt() == 0; }, 5000)) << "the mouse left the bar";
}

// Only the list's prompt has a tool tip, its text after the line break.
TEST_F(InputAssistBarTest, TheListHasItsToolTip) {
    MakeBar(CDateTime::FromParts(2002, 12, 10));
    RECT r;
    ::GetWindowRect(Item(IDC_ASSIST_STRINGS), &r);
    ::SetCursorPos(r.left + 10, (r.top + r.bottom) / 2);
    HWND tip = nullptr;
    const bool shown = kit::PumpUntil([&] {
        // Tool tips are top-level windows, so they are searched for from the desktop, each call
        // going on after the window found last. Those of other processes and hidden ones are
        // passed over.
        for (HWND w = nullptr; (w = ::FindWindowExA(nullptr, w, TOOLTIPS_CLASSA, nullptr)) != nullptr;) {
            DWORD pid = 0;
            ::GetWindowThreadProcessId(w, &pid);
            if (pid == ::GetCurrentProcessId() && ::IsWindowVisible(w)) tip = w;
        }
        return tip != nullptr;
    });
    ASSERT_TRUE(shown);
    EXPECT_EQ(kit::WindowText(tip), "文字列挿入");
}

// May 2026: Sundays and the holidays (3 to 6 May) red, Saturdays blue,
// today on green.
TEST_F(InputAssistBarTest, MayWithItsHolidaysLooksAsItShould) {
    MakeBar(CDateTime::FromParts(2026, 5, 20, 10, 0));
    ::RedrawWindow(Bar(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    Pump();
    RECT client;
    ::GetClientRect(Bar(), &client);
    kit::CPixelSurface surface(client.right, client.bottom, 0);
    HDC dc = ::GetDC(Bar());
    surface.CopyFrom(dc, 0, 0);
    ::ReleaseDC(Bar(), dc);

    // Pixels of each colour inside a cell's place.
    auto count = [&](HWND cell, uint32_t rgb) {
        RECT r;
        ::GetWindowRect(cell, &r);
        ::MapWindowPoints(nullptr, Bar(), reinterpret_cast<POINT*>(&r), 2);
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) n += surface.Rgb(x, y) == rgb;
        return n;
    };
    const uint32_t red = 0xFF0000, blue = 0x0000FF, green = 0x00FF00, white = 0xFFFFFF;
    // 3, 10 and 31 are Sundays; 4 to 6 are a Monday to a Wednesday, red only as holidays.
    for (int day : {3, 4, 5, 6, 10, 31}) EXPECT_GT(count(CellOfDay(day), red), 0) << day;
    for (int day : {2, 9, 30}) EXPECT_GT(count(CellOfDay(day), blue), 0) << day;
    for (int day : {7, 8, 20}) EXPECT_EQ(count(CellOfDay(day), red) + count(CellOfDay(day), blue), 0) << day;
    // A cell has 18 x 14 = 252 pixels, so more than 100 of one colour must be its background and
    // not the digits.
    EXPECT_GT(count(CellOfDay(20), green), 100) << "today";
    EXPECT_GT(count(CellOfDay(21), white), 100);
    // The 1st is a Friday in cell 12 and the 31st falls in cell 42, which leaves 43 as the empty
    // place.
    EXPECT_EQ(count(CellAt(43), white), 0) << "an empty place has the button face";

    kit::CImage shot;
    shot.width = surface.Width();
    shot.height = surface.Height();
    shot.pixels = surface.RgbPixels();
    EXPECT_TRUE(kit::MatchesReference(shot, "input-assist-may-2026", 16, 40));
}

}  // namespace
