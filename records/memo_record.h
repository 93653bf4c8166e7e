// The memo data record: every stored field of a memo (CMemoFields) and the
// values the program keeps beside them while it runs (CMemoRuntime). It
// exists apart from any window: the memo window holds one, the main window
// keeps one as the new-memo record, and the editor works on a copy.
#pragma once

#include <cstdint>
#include <string>

#include "base/datetime.h"
#include "base/geometry.h"
#include "records/serializable.h"

// The stored values of the memo's enum-like fields.
namespace memo_group {
constexpr int32_t kCommon = 0;
constexpr int32_t kSecret = 1;
constexpr int32_t kGroup1 = 2;  // groups 1 to 3 are 2 to 4
constexpr int32_t kGroup2 = 3;
constexpr int32_t kGroup3 = 4;
constexpr int32_t kCount = 5;
}  // namespace memo_group

namespace size_mode {
constexpr int32_t kManual = 0;
constexpr int32_t kFitText = 1;
constexpr int32_t kFitPicture = 2;
}  // namespace size_mode

// No memo window is smaller than this, in either direction, in pixels.
constexpr int32_t kMinMemoWindowSize = 12;

namespace placement_kind {
constexpr int32_t kNormal = 0;
constexpr int32_t kOnTop = 1;
constexpr int32_t kDesktop = 2;  // stuck to the desktop, under every other window
}  // namespace placement_kind

namespace text_effect {
constexpr int32_t kPlain = 0;
constexpr int32_t kRaised = 1;
constexpr int32_t kSunken = 2;
}  // namespace text_effect

namespace frame_kind {
constexpr int32_t kNone = 11;  // the one kind without rings
}  // namespace frame_kind

// The year of alarmTime gives the alarm's kind: these three repeat, any
// other year rings once.
namespace alarm_kind {
constexpr int kWeekdayPattern = 9996;  // the day (1 to 12) is the pattern
constexpr int kMonthly = 9997;         // on the day
constexpr int kYearly = 9998;          // on the month and day
}  // namespace alarm_kind

// The fields of a memo that the memo file holds, in schema-4 disk order.
struct CMemoFields {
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
    int32_t frameKind = 0;                        // 0 to 17; frame_kind::kNone has no frame
    int32_t group = memo_group::kCommon;          // memo_group
    int32_t sizeMode = size_mode::kManual;        // size_mode
    int32_t placement = placement_kind::kNormal;  // placement_kind
    int32_t textEffect = text_effect::kPlain;     // text_effect
    CDateTime alarmTime = CDateTime::NoAlarm();
    CDateTime alarmCheckedAt = CDateTime::NoAlarm();
    CDateTime updatedAt;
};

// What the program keeps beside the fields while it runs; never written.
// The text as a memo shows it is its window's, made from these.
struct CMemoRuntime {
    CDateTime nextAlarm = CDateTime::NoAlarm();  // the alarm's next moment (SetAlarm)
    int32_t requestedWidth = 1;                  // size asked for when the memo is created
    int32_t requestedHeight = 1;
};

// In the memo file each record is an object of the class "CMemoWnd",
// schema 4; schemas 1 to 3 are read too. Only its CMemoFields are stored.
class CMemoData : public CSerializable, public CMemoFields, public CMemoRuntime {
public:
    static const CRuntimeClass runtimeClass;
    static constexpr uint16_t kSchema = 4;

    const CRuntimeClass& GetRuntimeClass() const override { return runtimeClass; }

protected:
    // Writes schema 4 only. Reading leaves nextAlarm to the caller, who
    // knows the clock.
    void Store(CArchive& ar) const override;
    void Load(CArchive& ar) override;
};
