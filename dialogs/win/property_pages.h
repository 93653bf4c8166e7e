// The page sets of the property sheet, in tab order. Every entry point's
// set is built here, so that a page has one place in each.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/datetime.h"
#include "dialogs/win/prp_alarm.h"
#include "dialogs/win/prp_etc.h"
#include "dialogs/win/prp_styl.h"
#include "framework/property_page.h"

struct CPropertyPageSet {
    std::vector<std::unique_ptr<CPropertyPage>> pages;  // tab order
    CPrpAlarm* alarm = nullptr;                         // the memo and editor sets
    CPrpEtc* files = nullptr;                           // the memo set with a command line
    CPrpStyl* style = nullptr;                          // the style set

    void AddTo(CPropertySheet& sheet) const;
};

// 配色, フォント, 装飾枠, 文字配置, アラーム, then 参照ファイル withFiles.
CPropertyPageSet MemoPages(const IClock& clock, bool withFiles);
// スタイル, 配色, フォント, 装飾枠, 文字配置.
CPropertyPageSet StylePages(const std::string& dataFolder);
