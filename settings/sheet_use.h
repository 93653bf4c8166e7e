// How the options sheet uses a setting: the page that edits it, how OK
// takes a changed value over, and what the running program does then.
// Each row of the settings table carries one.
#pragma once

// The pages of the options sheet, in the sheet's order.
enum class EOptionPage {
    none,           // not on the sheet: the program keeps it itself, and OK leaves it alone
    initialValues,  // "初期値"
    switches,       // "設定"
    arrange,        // "整列"
    hotkeys,        // "ホットキー"
    countdowns,     // "残経過日時"
    inputAssist,    // "入力支援"
    chimes,         // "時報・アラーム"
};

// What the running program does once OK on the sheet has changed the setting.
enum class EOptionEffect { none, relayoutMemos, registerHotkeys, restartSignalTimer };

// How OK takes a changed value over from the pages' copy.
enum class EOptionTakeOver {
    write,     // into memory and the profile
    asFlag,    // likewise, any value but 0 as 1
    inMemory,  // integers, into memory only: storing them belongs to the effect
};

struct CSheetUse {
    EOptionPage page = EOptionPage::none;
    EOptionEffect effect = EOptionEffect::none;
    EOptionTakeOver takeOver = EOptionTakeOver::write;
};
