/*
 * Drives ten countdown wordings from one table whose rows join a control id, the settings field it
 * edits and the suggestions for its list. Filling the lists and exchanging the values both loop
 * over this table, so a further wording needs a row here rather than new code in the methods.
 */
#include "dialogs/win/opt_zan.h"

#include <vector>

#include "resource.h"

namespace {

struct CFormatRow {
    int id;
    // A pointer to member: with &S::rest, Values().*field is Values().rest.
    std::string CSettings::*field;
    std::vector<const char*> items;
};

using S = CSettings;

// In the order of exchange.
const std::vector<CFormatRow>& Rows() {
    // Built on the first call and shared by later ones, so the reference handed out stays valid.
    static const std::vector<CFormatRow> rows = {
        {IDC_OPT_REST, &S::rest, {"あと @日", "（残 @日）"}},
        {IDC_OPT_TODAY, &S::today, {"当日", "（指定日）", "★ 当日 ★"}},
        {IDC_OPT_PASS, &S::pass, {"@日経過", "（@日経過）"}},
        {IDC_OPT_REST_MINUTE, &S::restMinute, {"あと $分", "１時間を切りました"}},
        {IDC_OPT_REST_DATE, &S::restDate, {"あと @日と #時間", "あと @日", "あと #時間"}},
        {IDC_OPT_REST_HOUR, &S::restHour, {"あと #時間 $分", "あと #時間", "あと $分"}},
        {IDC_OPT_NOW, &S::now, {"指定時刻", "★ 指定時刻 ★"}},
        {IDC_OPT_PASS_HOUR, &S::passHour, {"#時間 $分経過", "#時間経過", "$分経過"}},
        {IDC_OPT_PASS_DATE, &S::passDate, {"@日と #時間経過", "@日経過", "#時間経過"}},
        {IDC_OPT_PASS_MINUTE, &S::passMinute, {"$分経過", "指定時間を経過しました"}},
    };
    return rows;
}

}  // namespace

COptZan::COptZan(COptionContext& context) : COptionPage(IDD_OPT_COUNTDOWN, context) {}

void COptZan::DoDataExchange(CDataExchange& dx) {
    for (const CFormatRow& row : Rows()) dx.Text(row.id, Values().*row.field);
}

bool COptZan::OnInitDialog() {
    for (const CFormatRow& row : Rows()) {
        HWND combo = Item(row.id);
        for (const char* item : row.items) ::SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    return COptionPage::OnInitDialog();
}
