// Page 7 of the options, "時報・アラーム": the hourly chime, the chimes at
// set times, and the three sounds with a browser and a test each.
#pragma once

#include "dialogs/win/option_page.h"

class COptWaveFile : public COptionPage {
public:
    explicit COptWaveFile(COptionContext& context);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, int code, HWND control) override;

private:
    std::string& WaveFile(int n);
    void OnTest(int n);
    void OnBrowse(int n);
};
