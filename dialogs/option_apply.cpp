#include "dialogs/option_apply.h"

#include "dialogs/option_rules.h"
#include "settings/hotkey_text.h"
#include "settings/settings.h"

namespace {

const char kHotkeysNotRegistered[] =
    "次のホットキーは登録できませんでした。他のプログラムが使っているか、システムが受け付けないキーです。";

using S = CSettings;

// Writes each field of edited that differs from current, in the order given.
class CChanges {
public:
    CChanges(CSettings& current, ISettingsStore& profile, const CSettings& edited)
        : current_(current), profile_(profile), edited_(edited) {}

    template <typename T>
    bool Store(T CSettings::*field) {
        if (current_.*field == edited_.*field) return false;
        current_.Set(profile_, field, edited_.*field);
        return true;
    }

    template <typename T, typename... More>
    bool Store(T CSettings::*field, More... more) {
        const bool changed = Store(field);
        return Store(more...) || changed;
    }

private:
    CSettings& current_;
    ISettingsStore& profile_;
    const CSettings& edited_;
};

}  // namespace

COptionEffects ApplyOptions(CSettings& current, ISettingsStore& profile, const CSettings& edited) {
    CChanges changes(current, profile, edited);
    COptionEffects effects;
    changes.Store(&S::gridSize, &S::recallTime, &S::newHand, &S::newX, &S::newY);
    changes.Store(&S::outPath, &S::groupName1, &S::groupName2, &S::groupName3);
    effects.comMarkChanged = changes.Store(&S::comMark);
    changes.Store(&S::ime, &S::delConfirm, &S::editWndTop, &S::insideDTP);
    changes.Store(&S::sortNew, &S::sortMod, &S::sortDel);
    const int32_t sortGrid = edited.sortGrid != 0 ? 1 : 0;
    if (sortGrid != current.sortGrid) current.Set(profile, &S::sortGrid, sortGrid);
    changes.Store(&S::sortAuto, &S::sortGap);

    if (current.hotkeys != edited.hotkeys) {
        current.hotkeys = edited.hotkeys;
        effects.hotkeysChanged = true;
    }

    changes.Store(&S::rest, &S::pass, &S::today, &S::restMinute, &S::passMinute, &S::restDate, &S::passDate,
                  &S::restHour, &S::passHour, &S::now, &S::timeStump, &S::calendar);
    effects.signalChanged = changes.Store(&S::timeSignal, &S::reserveTime);
    changes.Store(&S::waveFile0, &S::waveFile1, &S::waveFile2);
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
