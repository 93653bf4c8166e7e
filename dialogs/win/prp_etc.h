// "参照ファイル": a memo's picture, associated file and voice clip by name,
// stored as typed.
#pragma once

#include <string>

#include "framework/property_page.h"

class CPrpEtc : public CPropertyPage {
public:
    CPrpEtc();

    std::string imageFile;
    std::string linkFile;
    std::string voiceFile;

protected:
    void DoDataExchange(CDataExchange& dx) override;
};
