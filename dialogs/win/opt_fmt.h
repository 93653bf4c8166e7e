// Page 6 of the options, "入力支援": the editor's timestamp and calendar
// formats, each with a preview of what it gives now.
#pragma once

#include "dialogs/win/option_page.h"

class COptFmt : public COptionPage {
public:
    explicit COptFmt(COptionContext& context);

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code, HWND control) override;

private:
    void ShowPreview(int previewId, const std::string& format);
    std::string stampPreview_;
    std::string calendarPreview_;
};
