// "スタイル": a style's name, its template for new memos and its
// background picture.
#pragma once

#include <string>

#include "framework/property_page.h"

class CPrpStyl : public CPropertyPage {
public:
    // The browse dialog starts in dataFolder when no picture is named.
    explicit CPrpStyl(std::string dataFolder);

    std::string name;  // at most 20 bytes
    std::string templateText;
    std::string imageFile;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnCommand(int id, int code, HWND control) override;

private:
    void Browse();
    void PutSampleTemplate();

    std::string dataFolder_;
};
