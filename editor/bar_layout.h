// The editor's bars: which are shown, kept in the program's registry key
// under "EditWnd" and read again when the next editor opens. Each bar has
// a command of the "表示(&V)" menu that shows or hides it, whose id is also
// the bar's id.
#pragma once

#include <array>
#include <cstddef>

class ISettingsStore;

enum class EEditorBar { main, edit, style, inputAssist, status };
inline constexpr size_t kEditorBarCount = 5;

// The bar of a show/hide command (ID_EDITOR_MAIN_BAR to
// ID_EDITOR_ASSIST_BAR, ID_EDITOR_STATUS_BAR); false for any other id.
bool EditorBarOfCommand(int id, EEditorBar& bar);

struct CBarLayout {
    std::array<bool, kEditorBarCount> shown{{true, true, true, true, true}};

    bool Shown(EEditorBar bar) const { return shown[static_cast<size_t>(bar)]; }
    void SetShown(EEditorBar bar, bool on) { shown[static_cast<size_t>(bar)] = on; }
};

// Every bar shown when nothing is stored.
CBarLayout LoadBarLayout(const ISettingsStore& store);
void SaveBarLayout(ISettingsStore& store, const CBarLayout& layout);
