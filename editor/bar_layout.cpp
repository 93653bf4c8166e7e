/*
 * Ties each editor bar to its command id and its registry value through one table, which the
 * command lookup, the load and the save all index by the value of EEditorBar.
 */
#include "editor/bar_layout.h"

#include "resource.h"
#include "settings/settings_store.h"

namespace {

const char kSection[] = "EditWnd";

struct CBarEntry {
    int command;
    const char* key;  // 1 shown, 0 hidden
};
// The rows keep the order of EEditorBar: inputAssist has value 3 and so reads row 3.
const CBarEntry kBars[kEditorBarCount] = {
    {ID_EDITOR_MAIN_BAR, "MainToolBar"},   {ID_EDITOR_EDIT_BAR, "EditToolBar"},
    {ID_EDITOR_STYLE_BAR, "StyleToolBar"}, {ID_EDITOR_ASSIST_BAR, "InputAssistBar"},
    {ID_EDITOR_STATUS_BAR, "StatusBar"},
};

}  // namespace

bool EditorBarOfCommand(int id, EEditorBar& bar) {
    for (size_t i = 0; i < kEditorBarCount; ++i) {
        if (kBars[i].command != id) continue;
        bar = static_cast<EEditorBar>(i);
        return true;
    }
    return false;
}

CBarLayout LoadBarLayout(const ISettingsStore& store) {
    CBarLayout layout;
    for (size_t i = 0; i < kEditorBarCount; ++i) {
        const auto value = store.GetInt(kSection, kBars[i].key);
        // A missing value keeps the default, shown; any number but 0 shows the bar.
        if (value) layout.shown[i] = *value != 0;
    }
    return layout;
}

void SaveBarLayout(ISettingsStore& store, const CBarLayout& layout) {
    for (size_t i = 0; i < kEditorBarCount; ++i) store.WriteInt(kSection, kBars[i].key, layout.shown[i] ? 1 : 0);
}
