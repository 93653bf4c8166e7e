// The three ways into the property sheet, each with its pages, caption,
// owner and first page: a memo's commands ID_MEMO_PROP_COLOR to ID_MEMO_PROP_ALARM, the same commands
// in the editor, and the style-modify dialog's "プロパティ(&P)". Each fills
// the working state from what it edits and hands the result back only when
// the sheet ends with OK.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>

#include "base/datetime.h"
#include "dialogs/property_state.h"
#include "dialogs/win/preview_canvas.h"
#include "records/memo_record.h"
#include "records/style_record.h"

struct CPropertyContext {
    HINSTANCE instance = nullptr;
    HWND owner = nullptr;  // the main window, the editor or the style-modify dialog
    IPreviewCanvas* canvas = nullptr;
    const IClock* clock = nullptr;
    std::string dataFolder;     // where the style page's browse starts
    std::string defaultSample;  // string 105, previewed when there is no text
    std::function<void()> showHelp;
};

// What OK hands back for a memo or the editor's record.
struct CMemoProperties {
    CPropertyState look;
    // The alarm page's value: exactly the alarmTime it was given when the
    // user changed nothing on the page.
    CDateTime alarmTime = CDateTime::NoAlarm();
    bool hasFiles = false;  // the reference-files page was there
    std::string imageFile, linkFile, voiceFile;
};

// The look and, when it changed, the alarm into record (its check time
// cleared and its next moment worked out); true when the alarm changed.
bool ApplyLookAndAlarm(const CMemoProperties& result, CMemoData& record, const CDateTime& now);

// The first page of a command ID_MEMO_PROP_COLOR to ID_MEMO_PROP_ALARM (0 to 4).
int FirstPageOf(int commandId);

// A memo: its look, shown (its text as it shows it, the preview's sample),
// its alarm and, withFiles, the reference-files page. Empty on Cancel.
std::optional<CMemoProperties> RunMemoProperties(const CPropertyContext& context, const CMemoData& memo,
                                                 const std::string& shown, int firstPage, bool withFiles);
// The editor's record and its current text (the preview's sample).
std::optional<CMemoProperties> RunEditorProperties(const CPropertyContext& context, const CMemoData& record,
                                                   const std::string& text, int firstPage);
// "スタイルのプロパティ" for a style of the list: on OK the style takes
// the name, template, picture and look; true then.
bool RunStyleProperties(const CPropertyContext& context, CStyle& style);
