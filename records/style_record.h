// A named look for memos: colours, font, margins, frame, lettering,
// background picture and line spacing, with the text a new memo starts
// with. In the style file each is an object of the class "CStyle",
// schema 3; schemas 1 and 2 are read too.
#pragma once

#include <cstdint>
#include <string>

#include "base/geometry.h"
#include "records/serializable.h"

class CStyle : public CSerializable {
public:
    static const CRuntimeClass runtimeClass;
    static constexpr uint16_t kSchema = 3;

    const CRuntimeClass& GetRuntimeClass() const override { return runtimeClass; }

    ColorRef textColor = 0;
    ColorRef backColor = 0;
    CLogFont font;
    int32_t marginX = 0;
    int32_t marginY = 0;
    int32_t frameKind = 0;
    int32_t textEffect = 0;    // text_effect
    std::string name;          // may be empty
    std::string templateText;  // initial text of a new memo; macros and the cursor mark "@"
    std::string imageFile;     // may begin with "%EXEDIR%"
    int32_t lineSpacing = 0;

    bool operator==(const CStyle& o) const;
    bool operator!=(const CStyle& o) const { return !(*this == o); }

protected:
    void Store(CArchive& ar) const override;
    void Load(CArchive& ar) override;
};
