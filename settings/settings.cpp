/*
 * Loads, defaults and stores the settings from one static table, whose rows tie a section and key
 * to the member that holds the value. The constructor and LoadSettings send each row through
 * LoadOne, which turns the stored form into the form held in memory. The setters go the other way:
 * they change the member, find its row by comparing member pointers and write the stored form. A
 * new setting therefore needs both a member in CSettings and a row here; without the row it is
 * neither loaded nor stored.
 */
#include "settings/settings.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "resource.h"
#include "settings/settings_store.h"

namespace {

const char kCommon[] = "Common";
const char kSort[] = "Sort";
const char kFormat[] = "Format";
const char kAlarm[] = "Alarm";
const char kHotKey[] = "HotKey";

// The arrange mode is held as its command id.
const int32_t kFirstArrangeCommand = ID_ARRANGE_POS_LEFT;

// The default is given in stored form; LoadOne adds memoryOffset to it just as it does to a stored
// value.
CSettingDef Int(const char* section, const char* key, int32_t def, int32_t CSettings::*field,
                const CSheetUse& sheet = {}, int32_t memoryOffset = 0) {
    CSettingDef d;
    d.section = section;
    d.key = key;
    d.intDefault = def;
    d.memoryOffset = memoryOffset;
    d.intField = field;
    d.sheet = sheet;
    return d;
}

CSettingDef Text(const char* section, const char* key, const char* def, std::string CSettings::*field,
                 const CSheetUse& sheet = {}, bool emptyIsDefault = false) {
    CSettingDef d;
    d.section = section;
    d.key = key;
    d.kind = ESettingKind::text;
    d.textDefault = def;
    d.emptyIsDefault = emptyIsDefault;
    d.textField = field;
    d.sheet = sheet;
    return d;
}

// The text default stays empty, which ParseRectText turns into the empty rectangle, so a missing
// value means no rectangle.
CSettingDef Rect(const char* section, const char* key, CRect CSettings::*field) {
    CSettingDef d;
    d.section = section;
    d.key = key;
    d.kind = ESettingKind::rectangle;
    d.rectField = field;
    return d;
}

// Where the options sheet edits a setting.
const CSheetUse kInitialValues{EOptionPage::initialValues};
const CSheetUse kSwitches{EOptionPage::switches};
const CSheetUse kArrange{EOptionPage::arrange};
const CSheetUse kCountdowns{EOptionPage::countdowns};
const CSheetUse kInputAssist{EOptionPage::inputAssist};
const CSheetUse kChimes{EOptionPage::chimes};
// The memos show their texts up to the comment mark.
const CSheetUse kCommentMark{EOptionPage::initialValues, EOptionEffect::relayoutMemos};
// The chime timer follows the hourly chime and the chimes at set times.
const CSheetUse kChimeTimes{EOptionPage::chimes, EOptionEffect::restartSignalTimer};
// The page offers two choices; any other stored value is put right.
const CSheetUse kArrangeOnGrid{EOptionPage::arrange, EOptionEffect::none, EOptionTakeOver::asFlag};
// Stored all together as they are registered again.
const CSheetUse kHotkeyPage{EOptionPage::hotkeys, EOptionEffect::registerHotkeys, EOptionTakeOver::inMemory};

// The modifiers ("Flag"n) or the key ("VKey"n) of action n's hotkey.
CSettingDef HotkeyPart(const char* key, int action, int32_t CHotkey::*part) {
    // intField stays null, which is what sends IntIn to the hotkeys array. The default stays 0 for
    // both parts, so an action starts with no hotkey.
    CSettingDef d;
    d.section = kHotKey;
    d.key = key;
    d.hotkeyAction = action;
    d.hotkeyPart = part;
    d.sheet = kHotkeyPage;
    return d;
}

using S = CSettings;

// Built once on the first call and constant afterwards, so the row pointers that the FindSetting
// functions hand out stay valid while the program runs.
const std::vector<CSettingDef>& Table() {
    static const std::vector<CSettingDef> table = {
        Int(kCommon, "TaskIcon", 0, &S::taskIcon),
        Rect(kCommon, "EditWndRect", &S::editWndRect),
        Text(kCommon, "OutFile", "MemoOut.txt", &S::outFile),
        Int(kCommon, "DisplayGrp", 0, &S::displayGrp),
        Int(kCommon, "GridSize", 6, &S::gridSize, kInitialValues),
        Int(kCommon, "IME", 0, &S::ime, kSwitches),
        Int(kCommon, "DelConfirm", 0, &S::delConfirm, kSwitches),
        Int(kCommon, "RecallTime", 5, &S::recallTime, kInitialValues),
        Int(kCommon, "NewHand", 1, &S::newHand, kInitialValues),
        Int(kCommon, "NewX", 200, &S::newX, kInitialValues),
        Int(kCommon, "NewY", 50, &S::newY, kInitialValues),
        Text(kCommon, "OutPath", "", &S::outPath, kInitialValues),
        Text(kCommon, "RunPath", "", &S::runPath),
        Text(kCommon, "WavPath", "", &S::wavPath),
        Text(kCommon, "BmpPath", "", &S::bmpPath),
        Int(kCommon, "PosX", 80, &S::posX),
        Int(kCommon, "PosY", 80, &S::posY),
        Int(kCommon, "EditWndTop", 1, &S::editWndTop, kSwitches),
        Int(kCommon, "InsideDTP", 1, &S::insideDTP, kSwitches),
        Text(kCommon, "GroupName1", "グループ &1", &S::groupName1, kInitialValues),
        Text(kCommon, "GroupName2", "グループ &2", &S::groupName2, kInitialValues),
        Text(kCommon, "GroupName3", "グループ &3", &S::groupName3, kInitialValues),
        Text(kCommon, "ComMark", "\\\\\\", &S::comMark, kCommentMark),  // three 0x5C, yen signs on screen

        Int(kSort, "SortNew", 0, &S::sortNew, kArrange),
        Int(kSort, "SortMod", 0, &S::sortMod, kArrange),
        Int(kSort, "SortDel", 0, &S::sortDel, kArrange),
        Int(kSort, "SortGrid", 0, &S::sortGrid, kArrangeOnGrid),
        Int(kSort, "SortAuto", 0, &S::sortAuto, kArrange, kFirstArrangeCommand),
        Int(kSort, "SortGap", 4, &S::sortGap, kArrange),

        // The countdowns in the order OK writes them: the minutes before the days and the hours.
        Text(kFormat, "Rest", "あと @日", &S::rest, kCountdowns),
        Text(kFormat, "Pass", "@日経過", &S::pass, kCountdowns),
        Text(kFormat, "Today", "当日", &S::today, kCountdowns),
        Text(kFormat, "RestMinute", "あと $分", &S::restMinute, kCountdowns),
        Text(kFormat, "PassMinute", "$分経過", &S::passMinute, kCountdowns),
        Text(kFormat, "RestDate", "あと @日と #時間", &S::restDate, kCountdowns),
        Text(kFormat, "PassDate", "@日と #時間経過", &S::passDate, kCountdowns),
        Text(kFormat, "RestHour", "あと #時間 $分", &S::restHour, kCountdowns),
        Text(kFormat, "PassHour", "#時間 $分経過", &S::passHour, kCountdowns),
        Text(kFormat, "Now", "指定時刻", &S::now, kCountdowns),
        Text(kFormat, "TimeStump", "%Y/%m/%d %a %H:%M", &S::timeStump, kInputAssist, true),
        Text(kFormat, "Calendar", "%#m/%#d %v", &S::calendar, kInputAssist, true),

        Int(kAlarm, "TimeSignal", 0, &S::timeSignal, kChimeTimes),
        Text(kAlarm, "ReserveTime", "", &S::reserveTime, kChimeTimes),
        Text(kAlarm, "WaveFile0", "", &S::waveFile0, kChimes),
        Text(kAlarm, "WaveFile1", "", &S::waveFile1, kChimes),
        Text(kAlarm, "WaveFile2", "", &S::waveFile2, kChimes),

        HotkeyPart("Flag0", 0, &CHotkey::modifiers),
        HotkeyPart("VKey0", 0, &CHotkey::vKey),
        HotkeyPart("Flag1", 1, &CHotkey::modifiers),
        HotkeyPart("VKey1", 1, &CHotkey::vKey),
        HotkeyPart("Flag2", 2, &CHotkey::modifiers),
        HotkeyPart("VKey2", 2, &CHotkey::vKey),
        HotkeyPart("Flag3", 3, &CHotkey::modifiers),
        HotkeyPart("VKey3", 3, &CHotkey::vKey),
        HotkeyPart("Flag4", 4, &CHotkey::modifiers),
        HotkeyPart("VKey4", 4, &CHotkey::vKey),
        HotkeyPart("Flag5", 5, &CHotkey::modifiers),
        HotkeyPart("VKey5", 5, &CHotkey::vKey),
        HotkeyPart("Flag6", 6, &CHotkey::modifiers),
        HotkeyPart("VKey6", 6, &CHotkey::vKey),
        HotkeyPart("Flag7", 7, &CHotkey::modifiers),
        HotkeyPart("VKey7", 7, &CHotkey::vKey),
    };
    return table;
}

// Offsets wrap like the 32-bit words they are stored in.
int32_t AddWrapping(int32_t a, int32_t b) {
    // Adds as unsigned because signed overflow is undefined: 2147483647 plus 1 gives -2147483648.
    // Any stored word thus survives adding an offset on load and subtracting it on store.
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// Shared by LoadOne and the text setter, so memory holds the same text after a Set as after a
// reload.
std::string TextInMemory(const CSettingDef& def, const std::string& stored) {
    return def.emptyIsDefault && stored.empty() ? std::string(def.textDefault) : stored;
}

// One setting from the store, or its default when store is null or the
// value is missing.
void LoadOne(const CSettingDef& def, const ISettingsStore* store, CSettings& s) {
    switch (def.kind) {
        case ESettingKind::integer: {
            std::optional<int32_t> v = store ? store->GetInt(def.section, def.key) : std::nullopt;
            // A missing SortAuto has stored default 0 and so becomes ID_ARRANGE_POS_LEFT, a valid
            // command id rather than a bare 0.
            def.IntIn(s) = AddWrapping(v.value_or(def.intDefault), def.memoryOffset);
            break;
        }
        case ESettingKind::text: {
            std::optional<std::string> v = store ? store->GetString(def.section, def.key) : std::nullopt;
            // Only a missing value takes the default here; an existing empty text stays empty
            // unless the row has emptyIsDefault.
            s.*def.textField = TextInMemory(def, v.value_or(def.textDefault));
            break;
        }
        case ESettingKind::rectangle: {
            std::optional<std::string> v = store ? store->GetString(def.section, def.key) : std::nullopt;
            // Malformed text ends as the empty rectangle, the same result as a missing value.
            s.*def.rectField = ParseRectText(v.value_or(def.textDefault));
            break;
        }
    }
}

// Takes the value as held in memory and removes the offset: a sortAuto of ID_ARRANGE_POS_LEFT + 2
// is written as 2.
bool StoreInt(ISettingsStore& store, const CSettingDef& def, int32_t inMemory) {
    return store.WriteInt(def.section, def.key, AddWrapping(inMemory, -def.memoryOffset));
}

bool IsAction(int action) {
    return action >= 0 && action < kActionCount;
}

// The member argument picks which pointer of a row to compare, so one search serves integers,
// texts and rectangles. Rows of another kind hold null there; skipping them keeps a null field
// from matching the first such row.
template <typename T>
const CSettingDef* FindByField(T CSettings::*field, T CSettings::*CSettingDef::*member) {
    for (const CSettingDef& def : Table())
        if (def.*member != nullptr && def.*member == field) return &def;
    return nullptr;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

// The integer members have no initialisers of their own, so this walk is what gives them a value.
// The null store makes LoadOne use the defaults.
CSettings::CSettings() {
    for (const CSettingDef& def : Table()) LoadOne(def, nullptr, *this);
}

// Call only on integer rows. A row without intField is taken for a hotkey part, and a text or
// rectangle row would index hotkeys with -1.
int32_t& CSettingDef::IntIn(CSettings& s) const {
    return intField ? s.*intField : s.hotkeys[hotkeyAction].*hotkeyPart;
}

int32_t CSettingDef::IntIn(const CSettings& s) const {
    return intField ? s.*intField : s.hotkeys[hotkeyAction].*hotkeyPart;
}

CHotkey CSettings::Hotkey(int action) const {
    return IsAction(action) ? hotkeys[action] : CHotkey{};
}

// Only the lower end is enforced: a stored 0 gives 1, while 50 passes as it is.
int32_t CSettings::EffectiveGridSize() const {
    return std::max(gridSize, kGridSizeMin);
}

// Both ends are enforced: 0 gives 1 and 2000 gives 1439.
int32_t CSettings::EffectiveRecallTime() const {
    return std::clamp(recallTime, kRecallTimeMin, kRecallTimeMax);
}

// The reference points at the member or at a static copy of the default, so use it before comMark
// changes or the object goes. The lookup relies on comMark having a row in the table, as its
// result is used without a null check.
const std::string& CSettings::EffectiveComMark() const {
    static const std::string fallback = FindSetting(&CSettings::comMark)->textDefault;
    return comMark.empty() ? fallback : comMark;
}

// A field without a row is still changed in memory, but nothing is written and the result is
// false. Hotkey parts are not reachable this way; they go through the overload that takes a row.
bool CSettings::Set(ISettingsStore& store, int32_t CSettings::*field, int32_t value) {
    const CSettingDef* def = FindByField(field, &CSettingDef::intField);
    if (def) return Set(store, *def, value);
    this->*field = value;
    return false;
}

// The value is in memory form, with any offset already included. The row must be an integer one,
// as IntIn requires.
bool CSettings::Set(ISettingsStore& store, const CSettingDef& def, int32_t value) {
    def.IntIn(*this) = value;
    return StoreInt(store, def, value);
}

bool CSettings::Set(ISettingsStore& store, std::string CSettings::*field, const std::string& value) {
    const CSettingDef* def = FindByField(field, &CSettingDef::textField);
    // Memory and store can differ on purpose: setting timeStump to "" puts its default format in
    // memory, while the empty text itself is written below and reads as the default again on the
    // next load.
    this->*field = def ? TextInMemory(*def, value) : value;
    return def && store.WriteString(def->section, def->key, value);
}

bool CSettings::Set(ISettingsStore& store, CRect CSettings::*field, const CRect& value) {
    this->*field = value;
    const CSettingDef* def = FindByField(field, &CSettingDef::rectField);
    // Stored as text in the form ParseRectText reads back.
    return def && store.WriteString(def->section, def->key, RectText(value));
}

bool CSettings::SetHotkey(ISettingsStore& store, int action, const CHotkey& hotkey) {
    if (!IsAction(action)) return false;
    // Must come before the loop, which reads the parts to store back out of memory.
    hotkeys[action] = hotkey;
    bool written = true;
    // Two rows match, the modifiers and the key. StoreInt stands left of && so that a failed first
    // write does not skip the second, and the result is true only if both succeed. Other rows
    // carry action -1, which IsAction has already ruled out.
    for (const CSettingDef& def : Table())
        if (def.hotkeyAction == action) written = StoreInt(store, def, def.IntIn(*this)) && written;
    return written;
}

// The rows are contiguous, so callers can walk count entries from the returned pointer.
const CSettingDef* SettingsTable(size_t& count) {
    count = Table().size();
    return Table().data();
}

// Both names must match exactly, case included; an unknown pair gives null.
const CSettingDef* FindSetting(const std::string& section, const std::string& key) {
    for (const CSettingDef& def : Table())
        if (section == def.section && key == def.key) return &def;
    return nullptr;
}

// Hotkey rows have no intField and are never returned here; find them by section and key instead.
const CSettingDef* FindSetting(int32_t CSettings::*field) {
    return FindByField(field, &CSettingDef::intField);
}

const CSettingDef* FindSetting(std::string CSettings::*field) {
    return FindByField(field, &CSettingDef::textField);
}

// The object starts with the defaults, and each row is then loaded over them. Values are taken as
// read, without range checks, which the Effective accessors apply on use.
CSettings LoadSettings(const ISettingsStore& store) {
    CSettings s;
    for (const CSettingDef& def : Table()) LoadOne(def, &store, s);
    return s;
}

// Scans by hand so that any error rejects the whole text instead of leaving a partly filled
// rectangle. The numbers are taken in order as left, top, right and bottom, with no check that
// left lies before right.
CRect ParseRectText(const std::string& text) {
    int32_t parts[4];
    int count = 0;
    size_t i = 0;
    while (true) {
        while (i < text.size() && IsBlank(text[i])) ++i;
        if (i >= text.size()) break;
        bool negative = text[i] == '-';
        if (negative) ++i;
        int64_t value = 0;
        size_t digits = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
            value = value * 10 + (text[i] - '0');
            // The limit is one above the largest int32_t so that the digits of -2147483648 get
            // through. Testing after each digit also keeps a long run of digits from overflowing
            // the 64-bit value.
            if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1) return CRect{};
        }
        if (negative) value = -value;
        // Refuses a sign without digits, a fifth number, a number followed by anything but a
        // blank, as in "10,20", and a positive 2147483648, which the digit loop lets pass. The
        // count test also keeps the store below inside parts.
        if (digits == 0 || count == 4 || (i < text.size() && !IsBlank(text[i])) ||
            value > std::numeric_limits<int32_t>::max())
            return CRect{};
        parts[count++] = static_cast<int32_t>(value);
    }
    // Too few numbers, the empty text included.
    if (count != 4) return CRect{};
    return CRect{parts[0], parts[1], parts[2], parts[3]};
}

// Writes the order and spacing ParseRectText expects, so a stored rectangle reads back unchanged,
// negative coordinates too.
std::string RectText(const CRect& r) {
    return std::to_string(r.left) + ' ' + std::to_string(r.top) + ' ' + std::to_string(r.right) + ' ' +
           std::to_string(r.bottom);
}
