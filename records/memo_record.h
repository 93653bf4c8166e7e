// The memo data record: every persistent field of a memo plus the runtime
// values derived from them. It exists apart from any window: the memo
// window holds one, the main window keeps one as the new-memo record, and
// the editor works on a copy.
#pragma once

#include <cstdint>
#include <string>

#include "base/datetime.h"
#include "base/geometry.h"
#include "records/serializable.h"

// In the memo file each record is an object of the class "CMemoWnd",
// schema 4; schemas 1 to 3 are read too.
class CMemoData : public CSerializable {
public:
    static const CRuntimeClass runtimeClass;
    static constexpr uint16_t kSchema = 4;

    CMemoData();
    const CRuntimeClass& GetRuntimeClass() const override { return runtimeClass; }

    // Persistent fields, in schema-4 disk order.
    CRect windowRect;  // screen rectangle; taken from the live window when saving
    ColorRef textColor = 0;
    ColorRef backColor = 0;
    std::string imageFile;
    std::string voiceFile;
    std::string linkFile;
    std::string text;        // CP932, CR LF line breaks
    std::string checkMarks;  // "" = no check boxes; else '1' unchecked / '2' checked per line
    int32_t lineSpacing = 0;
    CLogFont font;
    int32_t pinned = 0;
    int32_t transparent = 0;
    int32_t showComment = 0;
    int32_t marginX = 0;
    int32_t marginY = 0;
    int32_t frameKind = 0;
    int32_t group = 0;      // 0 common, 1 secret, 2..4 group 1..3
    int32_t sizeMode = 0;   // 0 manual, 1 fit text, 2 fit picture
    int32_t placement = 0;  // 0 normal, 1 on top, 2 stuck to the desktop
    int32_t textEffect = 0; // 0 plain, 1 raised, 2 sunken
    CDateTime alarmTime;
    CDateTime alarmCheckedAt;
    CDateTime updatedAt;

    // Runtime only, never written.
    CDateTime nextAlarm;
    std::string displayText;
    int32_t requestedWidth = 1;   // size asked for when the memo is created
    int32_t requestedHeight = 1;

protected:
    // Writes schema 4 only. Reading leaves nextAlarm to the caller, who
    // knows the clock.
    void Store(CArchive& ar) const override;
    void Load(CArchive& ar) override;
};
