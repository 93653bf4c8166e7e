// What the pages of the options sheet share: the sheet's copy of the
// settings, which each page edits its part of, the data folder and the
// clock, the help topic, and small helpers for their controls.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>

#include "framework/property_page.h"
#include "settings/settings.h"

class CDataFolder;
class IClock;

struct COptionContext {
    COptionContext(const CSettings& current, const CDataFolder& dataFolder, const IClock& now)
        : values(current), data(dataFolder), clock(now) {}

    CSettings values;  // the pages' values: a copy of the settings as they were
    const CDataFolder& data;
    const IClock& clock;
    bool confirmed = false;  // the sheet was closed with OK
};

class COptionPage : public CPropertyPage {
public:
    COptionPage(int templateId, COptionContext& context);

protected:
    CSettings& Values() { return context_.values; }
    COptionContext& Context() { return context_; }

    // F1 and the Help button: "option.htm".
    void OnHelp() override;
    bool OnApply() override;

    void Enable(int id, bool enabled);
    void SetSpinRange(int id, int minValue, int maxValue);
    // A combo box's list, in order.
    void FillCombo(int id, std::initializer_list<const char*> items);

private:
    COptionContext& context_;
};
