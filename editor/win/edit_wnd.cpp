/*
 * Runs one memo editor window from its opening to its own deletion. Open places and creates the
 * frame, and OnCreate fills it with the text view and the bars, then applies the stored bar
 * layout, the font, the text and the input method. Close asks about unsaved changes, writes back
 * the window's place and the bar layout, and destroys the window. Once Open has succeeded,
 * OnFinalDestroy deletes the object, so no member may be used after Destroy.
 */
#include "editor/win/edit_wnd.h"

#include <imm.h>

#include <vector>

#include "editor/editor_commands.h"
#include "editor/editor_placement.h"
#include "editor/editor_text.h"
#include "editor/win/editor_host.h"
#include "editor/win/memo_editors.h"
#include "framework/display_dpi.h"
#include "framework/log_font.h"
#include "framework/message_box.h"
#include "framework/strings.h"
#include "resource.h"
#include "settings/settings.h"
#include "store/memo_window.h"
#include "store/win/memo_store.h"
#include "timekeeping/date_format.h"
#include "window_identity.h"

namespace {

// The toolbars' height on the top, the edit toolbar's width on the left.
const int kBarThickness = 28;

// list carries the address of the vector in MonitorRects, which is still alive because the
// enumeration ends before EnumDisplayMonitors returns. Returning TRUE asks for the next monitor.
BOOL CALLBACK AddMonitor(HMONITOR, HDC, LPRECT area, LPARAM list) {
    reinterpret_cast<std::vector<CRect>*>(list)->push_back(CRect{area->left, area->top, area->right, area->bottom});
    return TRUE;
}

std::vector<CRect> MonitorRects() {
    std::vector<CRect> monitors;
    ::EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&monitors));
    return monitors;
}

bool RegisterEditorClass(HINSTANCE instance) {
    // Windows takes a system colour as a class brush in the form of its index plus one.
    return CWindow::RegisterWindowClass(instance, TN_EDITOR_WINDOW_CLASS, 0, ::LoadCursorA(nullptr, IDC_ARROW),
                                        reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
                                        ::LoadIconA(instance, MAKEINTRESOURCEA(IDI_PROGRAM)));
}

}  // namespace

// A null memo means one still to be made: newMemo_ is set and the key is 0. The key is read now so
// that MemoStillThere can compare it later, when memo_ may no longer point to the same memo.
CEditWnd::CEditWnd(CMemoEditors& editors, IEditorHost& host, IMemoWindow* memo, const CMemoData& record)
    : open_(host.Store().DialogOpen()),
      editors_(editors),
      host_(host),
      memo_(memo),
      memoKey_(memo ? memo->Key() : 0),
      newMemo_(memo == nullptr),
      working_(record) {}

CEditWnd::~CEditWnd() = default;

// On false, opened_ is still unset, so OnFinalDestroy does not delete the object and the caller
// keeps it.
bool CEditWnd::Open() {
    IMemoStore& store = host_.Store();
    const CSettings& settings = store.Settings();
    const HINSTANCE instance = store.Instance();
    if (!RegisterEditorClass(instance)) return false;
    const std::string stamp =
        FormatDateTime(LoadStr(instance, IDS_STAMP_FORMAT), newMemo_ ? store.Now() : working_.updatedAt);
    const CRect stored = EditorWindowRect(settings.editWndRect, MonitorRects());
    // The scale is that of the place where the editor will open. It turns the stored units into
    // device pixels here, and Close turns them back with ToStored.
    scale_ = ScaleAt(RECT{stored.left, stored.top, stored.right, stored.bottom});
    const CRect r = scale_.ToDevice(stored);
    const DWORD exStyle = settings.editWndTop != 0 ? WS_EX_TOPMOST : 0;
    if (!CreateFrame(instance, TN_EDITOR_WINDOW_CLASS, IDR_EDITOR, EditorTitle(newMemo_, stamp).c_str(),
                     WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, exStyle, RECT{r.left, r.top, r.right, r.bottom}))
        return false;
    // Set only after CreateFrame has succeeded; from here on the object deletes itself when its
    // window goes.
    opened_ = true;
    ::ShowWindow(Handle(), SW_SHOW);
    ::SetForegroundWindow(Handle());
    view_.Focus();
    return true;
}

bool CEditWnd::OnCreate(CREATESTRUCTA*) {
    IMemoStore& store = host_.Store();
    // Read again from the real window, since Open could only go by a rectangle. The bars and the
    // font below use this value.
    scale_ = WindowScale(Handle());
    // The view comes first: ApplyFont, SetText and SetInputMethod all need its handle.
    if (!view_.Create(Handle()) || !CreateBars()) return false;
    ShowBars(LoadBarLayout(store.Profile()));
    ApplyFont();
    view_.SetText(newMemo_ ? TakeCaretMarker(working_.text) : ExistingMemoText(working_.text));
    ShowPrompt(0);
    SetInputMethod(store.Settings().ime != 0);
    return true;
}

bool CEditWnd::CreateBars() {
    IMemoStore& store = host_.Store();
    const HINSTANCE instance = store.Instance();
    // The chain stops at the first failure. selector_ comes last because it is created on
    // styleBar_.
    if (!mainBar_.Create(Handle(), instance, IDR_EDITOR_MAIN_BAR, ID_EDITOR_MAIN_BAR, "メイン", kBarThickness, {},
                         scale_) ||
        !editBar_.Create(Handle(), instance, IDR_EDITOR_EDIT_BAR, ID_EDITOR_EDIT_BAR, "編集", kBarThickness, {},
                         scale_) ||
        !styleBar_.Create(Handle(), instance, IDR_EDITOR_STYLE_BAR, ID_EDITOR_STYLE_BAR, "スタイル", kBarThickness,
                          {{IDC_EDITOR_STYLES, CStyleSelector::kWidth}}, scale_) ||
        !selector_.Create(styleBar_, scale_))
        return false;
    selector_.SetCurrentColours(working_.backColor, working_.textColor);
    selector_.Fill(store.Styles());

    CInputAssistContext context;
    context.instance = instance;
    context.settings = &store.Settings();
    context.clock = &store.Clock();
    context.dataFolder = store.Data().DataFolder();
    if (!assist_.Create(Handle(), context, *this)) return false;
    ::SetWindowTextA(assist_.Handle(), "入力支援");
    // Wraps the assist window as a bar, so its handle and size must exist by now.
    assistBar_ = CWindowBar(assist_.Handle(), assist_.Size(), true);

    const std::vector<CStatusBar::CIndicator> indicators = {
        {VK_KANA, LoadStr(instance, IDS_INDICATOR_KANA)},
        {VK_CAPITAL, LoadStr(instance, IDS_INDICATOR_CAPS)},
        {VK_NUMLOCK, LoadStr(instance, IDS_INDICATOR_NUM)},
        {VK_SCROLL, LoadStr(instance, IDS_INDICATOR_SCROLL)},
    };
    if (!status_.Create(Handle(), ID_EDITOR_STATUS_BAR, indicators)) return false;
    SetIdlePrompt(IDS_IDLE_PROMPT);

    // The main toolbar on top with the style toolbar to its right, the
    // edit toolbar on the left, the input-assist bar on the right.
    DockBar(mainBar_, EDockSide::top);
    DockBar(styleBar_, EDockSide::top);
    DockBar(editBar_, EDockSide::left);
    DockBar(assistBar_, EDockSide::right);
    DockBar(status_, EDockSide::bottom);
    return true;
}

CControlBar& CEditWnd::Bar(EEditorBar bar) {
    // Casting the const away is allowed because the object itself is not const in this overload;
    // the switch is then written only once.
    return const_cast<CControlBar&>(static_cast<const CEditWnd*>(this)->Bar(bar));
}

const CControlBar& CEditWnd::Bar(EEditorBar bar) const {
    switch (bar) {
        case EEditorBar::main:
            return mainBar_;
        case EEditorBar::edit:
            return editBar_;
        case EEditorBar::style:
            return styleBar_;
        case EEditorBar::inputAssist:
            return assistBar_;
        // Leaves the switch for the return below it, so every path yields a bar.
        case EEditorBar::status:
            break;
    }
    return status_;
}

// Sets every bar either way, then recalculates the layout once for all the changes. SW_SHOWNA
// shows a bar without activating it, so the focus stays where it is.
void CEditWnd::ShowBars(const CBarLayout& layout) {
    for (size_t i = 0; i < kEditorBarCount; ++i) {
        const auto bar = static_cast<EEditorBar>(i);
        ::ShowWindow(Bar(bar).Handle(), layout.Shown(bar) ? SW_SHOWNA : SW_HIDE);
    }
    RecalcLayout();
}

// Built from the bars as they are now, not from the layout OnCreate loaded; Close stores the
// result.
CBarLayout CEditWnd::CurrentBarLayout() const {
    CBarLayout layout;
    for (size_t i = 0; i < kEditorBarCount; ++i) {
        const auto bar = static_cast<EEditorBar>(i);
        layout.SetShown(bar, IsBarShown(Bar(bar)));
    }
    return layout;
}

void CEditWnd::ApplyFont() {
    const LOGFONTA lf = ToLogFont(scale_.ToDevice(working_.font));
    // The view draws with the new font before the old one goes.
    CFontHandle font(::CreateFontIndirectA(&lf));
    ::SendMessageW(view_.Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
    font_ = std::move(font);
}

void CEditWnd::SetInputMethod(bool open) {
    HWND window = view_.Handle();
    HIMC context = ::ImmGetContext(window);
    if (!context) return;
    // Switches only when the state differs. A context that was obtained must be released, whether
    // or not it was switched.
    if ((::ImmGetOpenStatus(context) != FALSE) != open) ::ImmSetOpenStatus(context, open ? TRUE : FALSE);
    ::ImmReleaseContext(window, context);
}

// The order of the tests matters: HasMemo looks the pointer up in the store before Key is called
// through it, as the memo may have been deleted meanwhile.
bool CEditWnd::MemoStillThere() const {
    // The key tells the memo from a new one made where it stood.
    return memo_ && host_.Store().HasMemo(memo_) && memo_->Key() == memoKey_;
}

void CEditWnd::Close() {
    IMemoStore& store = host_.Store();
    if (view_.IsModified()) {
        const int answer = ShowMessage(Handle(), "内容が変更されています。\n変更を保存しますか？", "タックノート",
                                       MB_YESNOCANCEL | MB_ICONEXCLAMATION);
        // The message box runs its own message loop, in which the editor's window can be
        // destroyed; a null handle then ends the work here.
        if (answer == IDCANCEL || !Handle()) return;
        // A save that fails keeps the editor open with the text still in it. The answer No goes on
        // without saving.
        if (answer == IDYES && !Save()) return;
    }
    CSettings& settings = store.Settings();
    // A maximised or minimised window would store the wrong rectangle, so the last normal one is
    // kept.
    if (!::IsZoomed(Handle()) && !::IsIconic(Handle())) {
        RECT r{};
        ::GetWindowRect(Handle(), &r);
        const CRect rect = scale_.ToStored(CRect{r.left, r.top, r.right, r.bottom});
        if (rect != settings.editWndRect) settings.Set(store.Profile(), &CSettings::editWndRect, rect);
    }
    SaveBarLayout(store.Profile(), CurrentBarLayout());
    // Has to come before Destroy, as it works through the view's window.
    SetInputMethod(false);
    // Continuous creation moved the next memo's place only for this editor.
    const CSettings stored = LoadSettings(store.Profile());
    // Only the position is taken back from the registry; the other settings keep their values in
    // memory.
    settings.posX = stored.posX;
    settings.posY = stored.posY;
    Destroy();
}

// Unlike Close, asks nothing and leaves the window open. The view's handle is tested first because
// IsModified sends it a message.
void CEditWnd::SaveForSessionEnd() {
    if (view_.Handle() && view_.IsModified()) Save();
}

// Skips the question, the save and the settings that Close writes back.
void CEditWnd::Discard() {
    Destroy();
}

bool CEditWnd::OnClose() {
    Close();
    // True even when the user cancelled and the editor stays: Close has already decided, and no
    // member is read after it.
    return true;
}

bool CEditWnd::OnQueryEndSession(bool& answer) {
    // Before the program's shutdown stops all saving.
    SaveForSessionEnd();
    // Agrees whatever became of the save, so the editor does not hold up the end of the session.
    answer = true;
    return true;
}

bool CEditWnd::OnMeasureItem(MEASUREITEMSTRUCT& item) {
    // Only the style selector's items are handled here; false reports any other control's item as
    // not handled.
    if (item.CtlID != IDC_EDITOR_STYLES) return false;
    selector_.Measure(item);
    return true;
}

bool CEditWnd::OnDrawItem(const DRAWITEMSTRUCT& item) {
    if (item.CtlID != IDC_EDITOR_STYLES) return false;
    selector_.Draw(item);
    return true;
}

void CEditWnd::OnFinalDestroy() {
    // A window that failed while it was made is the caller's to delete.
    if (!opened_) return;
    // Forget needs the object's address and so runs before the deletion, which must be the last
    // step.
    editors_.Forget(this);
    delete this;
}
