/*
 * Turns a memo, the editor's record or a style into a working state, runs the sheet on it and
 * hands edited values back only after OK. The memo and editor entries share RunLookAndAlarm and
 * leave the record alone; ApplyLookAndAlarm writes their result into it in a separate step, while
 * the style entry writes into its style directly. Page fields are filled before DoModal and read
 * after it, through the page set's plain pointers, so the set has to live as long as the sheet
 * runs.
 */
#include "dialogs/win/property_entry.h"

#include "dialogs/win/property_pages.h"
#include "dialogs/win/property_sheet.h"
#include "resource.h"
#include "timekeeping/alarm.h"

namespace {

const char kSheetCaption[] = "プロパティ";
const char kStyleSheetCaption[] = "スタイルのプロパティ";

std::optional<CMemoProperties> RunLookAndAlarm(const CPropertyContext& context, const CMemoData& record,
                                               CPropertyState state, int firstPage, bool withFiles) {
    CPropertyPageSet set = MemoPages(*context.clock, withFiles);
    set.alarm->Load(record.alarmTime);
    if (set.files) {
        set.files->imageFile = record.imageFile;
        set.files->linkFile = record.linkFile;
        set.files->voiceFile = record.voiceFile;
    }
    CProperty sheet(kSheetCaption, state, *context.canvas, context.showHelp);
    set.AddTo(sheet);
    if (sheet.DoModal(context.instance, context.owner, firstPage) != IDOK) return std::nullopt;
    CMemoProperties result;
    result.look = sheet.State();
    result.alarmTime = set.alarm->Result();
    if (set.files) {
        result.hasFiles = true;
        result.imageFile = set.files->imageFile;
        result.linkFile = set.files->linkFile;
        result.voiceFile = set.files->voiceFile;
    }
    return result;
}

}  // namespace

bool ApplyLookAndAlarm(const CMemoProperties& result, CMemoData& record, const CDateTime& now) {
    ApplyState(result.look, record);
    // The look is already applied here; an unchanged alarm keeps its check time and is not worked
    // out again.
    if (result.alarmTime == record.alarmTime) return false;
    record.alarmCheckedAt = CDateTime::NoAlarm();
    SetAlarm(record, result.alarmTime, now);
    return true;
}

int FirstPageOf(int commandId) {
    // The command ids run in tab order, so the distance from the first is the page:
    // ID_MEMO_PROP_COLOR + 2 opens page 2, the frames. An id outside the range opens page 0.
    const int page = commandId - ID_MEMO_PROP_COLOR;
    return page >= 0 && page <= ID_MEMO_PROP_ALARM - ID_MEMO_PROP_COLOR ? page : 0;
}

std::optional<CMemoProperties> RunMemoProperties(const CPropertyContext& context, const CMemoData& memo,
                                                 const std::string& shown, int firstPage, bool withFiles) {
    CPropertyState state = StateFromMemo(memo);
    state.sampleText = SampleFromDisplayText(shown, context.defaultSample);
    return RunLookAndAlarm(context, memo, state, firstPage, withFiles);
}

std::optional<CMemoProperties> RunEditorProperties(const CPropertyContext& context, const CMemoData& record,
                                                   const std::string& text, int firstPage) {
    CPropertyState state = StateFromMemo(record);
    state.sampleText = SampleFromEditorText(text, context.defaultSample);
    return RunLookAndAlarm(context, record, state, firstPage, false);
}

bool RunStyleProperties(const CPropertyContext& context, CStyle& style) {
    CPropertyPageSet set = StylePages(context.dataFolder);
    set.style->name = style.name;
    set.style->templateText = style.templateText;
    set.style->imageFile = style.imageFile;
    CProperty sheet(kStyleSheetCaption, StateFromStyle(style, context.defaultSample), *context.canvas,
                    context.showHelp);
    set.AddTo(sheet);
    // Leaving here on Cancel keeps the style untouched, since the pages and the sheet worked on
    // copies.
    if (sheet.DoModal(context.instance, context.owner, 0) != IDOK) return false;
    style.name = set.style->name;
    style.templateText = set.style->templateText;
    style.imageFile = set.style->imageFile;
    ApplyState(sheet.State(), style);
    return true;
}
