#include "dialogs/option_apply.h"

#include <algorithm>

#include "settings/hotkey_text.h"
#include "settings/settings.h"

namespace {

const char kHotkeysNotRegistered[] =
    "次のホットキーは登録できませんでした。他のプログラムが使っているか、システムが受け付けないキーです。";

// The settings the pages edit, in the sheet's order: page by page, each
// page's in the table's order.
std::vector<const CSettingDef*> InSheetOrder() {
    size_t count = 0;
    const CSettingDef* table = SettingsTable(count);
    std::vector<const CSettingDef*> defs;
    for (size_t i = 0; i < count; ++i)
        if (table[i].sheet.page != EOptionPage::none) defs.push_back(&table[i]);
    std::stable_sort(defs.begin(), defs.end(),
                     [](const CSettingDef* a, const CSettingDef* b) { return a->sheet.page < b->sheet.page; });
    return defs;
}

int32_t TakenOver(const CSettingDef& def, int32_t edited) {
    return def.sheet.takeOver == EOptionTakeOver::asFlag ? (edited != 0 ? 1 : 0) : edited;
}

// Takes the pages' value of def over when it differs, bytes of texts
// included; false when it was the same.
bool TakeOver(const CSettingDef& def, CSettings& current, ISettingsStore& profile, const CSettings& edited) {
    switch (def.kind) {
        case ESettingKind::integer: {
            const int32_t value = TakenOver(def, def.IntIn(edited));
            if (value == def.IntIn(current)) return false;
            if (def.sheet.takeOver == EOptionTakeOver::inMemory)
                def.IntIn(current) = value;
            else
                current.Set(profile, def, value);
            return true;
        }
        case ESettingKind::text:
            if (current.*def.textField == edited.*def.textField) return false;
            current.Set(profile, def.textField, edited.*def.textField);
            return true;
        case ESettingKind::rectangle:
            if (current.*def.rectField == edited.*def.rectField) return false;
            current.Set(profile, def.rectField, edited.*def.rectField);
            return true;
    }
    return false;
}

void Note(EOptionEffect effect, COptionEffects& effects) {
    switch (effect) {
        case EOptionEffect::none:
            break;
        case EOptionEffect::relayoutMemos:
            effects.comMarkChanged = true;
            break;
        case EOptionEffect::registerHotkeys:
            effects.hotkeysChanged = true;
            break;
        case EOptionEffect::restartSignalTimer:
            effects.signalChanged = true;
            break;
    }
}

}  // namespace

COptionEffects ApplyOptions(CSettings& current, ISettingsStore& profile, const CSettings& edited) {
    static const std::vector<const CSettingDef*> order = InSheetOrder();
    COptionEffects effects;
    for (const CSettingDef* def : order)
        if (TakeOver(*def, current, profile, edited)) Note(def->sheet.effect, effects);
    return effects;
}

std::string HotkeyFailureMessage(const std::vector<int>& failedActions, const CSettings& settings) {
    if (failedActions.empty()) return std::string();
    std::string text = kHotkeysNotRegistered;
    for (int n : failedActions) {
        const CHotkey hotkey = settings.Hotkey(n);
        text += "\n" + HotkeyText(hotkey.modifiers, hotkey.vKey) + "（" + ActionName(n) + "）";
    }
    return text;
}
