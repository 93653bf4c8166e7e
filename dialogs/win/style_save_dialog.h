// "スタイルの保存": a name for a new style made from a memo's look, and
// whether new memos should use it.
#pragma once

#include <string>

#include "framework/dialog.h"

class CStyleSaveDialog : public CDialog {
public:
    CStyleSaveDialog();

    std::string name;  // at most 20 bytes, as the edit accepts
    int useForNew = 0;

protected:
    void DoDataExchange(CDataExchange& dx) override;
    bool OnInitDialog() override;
};
