/*
 * Stores and loads a style as a run of fields without tags, so Store and Load must name them in
 * the same order. Load first checks the record's schema, then gives defaults to the trailing
 * fields an older record lacks.
 */
#include "records/style_record.h"

#include "records/archive.h"
#include "records/record_fields.h"

const CRuntimeClass CStyle::runtimeClass = {"CStyle", CStyle::kSchema, true};

// Compares every stored field; a new one must be added here too.
bool CStyle::operator==(const CStyle& o) const {
    return textColor == o.textColor && backColor == o.backColor && font == o.font && marginX == o.marginX &&
           marginY == o.marginY && frameKind == o.frameKind && textEffect == o.textEffect && name == o.name &&
           templateText == o.templateText && imageFile == o.imageFile && lineSpacing == o.lineSpacing;
}

void CStyle::Store(CArchive& ar) const {
    ar.WriteDword(textColor);
    ar.WriteDword(backColor);
    WriteMargins(ar, marginX, marginY);
    ar.WriteLong(frameKind);
    ar.WriteLong(textEffect);
    ar.WriteString(name);
    ar.WriteString(templateText);
    WriteFont(ar, font);
    ar.WriteString(imageFile);
    ar.WriteLong(lineSpacing);
}

void CStyle::Load(CArchive& ar) {
    uint32_t schema = ar.GetObjectSchema();
    if (schema < 1 || schema > kSchema) throw CArchiveException(EArchiveError::unsupportedSchema);

    textColor = ar.ReadDword();
    backColor = ar.ReadDword();
    ReadMargins(ar, marginX, marginY);
    frameKind = ar.ReadLong();
    textEffect = ar.ReadLong();
    name = ar.ReadString();
    templateText = ar.ReadString();
    font = ReadFont(ar);
    // Schema 1 ends before the picture path, schema 2 before the line spacing; reading further
    // would consume bytes that follow the record.
    imageFile = schema >= 2 ? ar.ReadString() : std::string();
    lineSpacing = schema >= 3 ? ar.ReadLong() : 0;
}
