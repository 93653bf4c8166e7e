#include "records/memo_record.h"

#include "records/archive.h"
#include "records/record_fields.h"

const CRuntimeClass CMemoData::runtimeClass = {"CMemoWnd", CMemoData::kSchema, true};

void CMemoData::Store(CArchive& ar) const {
    WriteRect(ar, windowRect);
    ar.WriteDword(textColor);
    ar.WriteDword(backColor);
    ar.WriteString(imageFile);
    ar.WriteString(voiceFile);
    ar.WriteString(linkFile);
    ar.WriteString(text);
    ar.WriteString(checkMarks);
    ar.WriteLong(lineSpacing);
    WriteFont(ar, font);
    WriteBool(ar, pinned);
    WriteBool(ar, transparent);
    WriteBool(ar, showComment);
    WriteMargins(ar, marginX, marginY);
    ar.WriteLong(frameKind);
    ar.WriteLong(group);
    ar.WriteLong(sizeMode);
    ar.WriteLong(placement);
    ar.WriteLong(textEffect);
    ar.WriteDateTime(alarmTime);
    ar.WriteDateTime(alarmCheckedAt);
    ar.WriteDateTime(updatedAt);
}

void CMemoData::Load(CArchive& ar) {
    uint32_t schema = ar.GetObjectSchema();
    if (schema < 1 || schema > kSchema) throw CArchiveException(EArchiveError::unsupportedSchema);

    windowRect = ReadRect(ar);
    textColor = ar.ReadDword();
    backColor = ar.ReadDword();
    imageFile = ar.ReadString();
    voiceFile = schema >= 2 ? ar.ReadString() : std::string();
    linkFile = schema >= 2 ? ar.ReadString() : std::string();
    text = ar.ReadString();
    checkMarks = schema >= 4 ? ar.ReadString() : std::string();
    lineSpacing = schema >= 4 ? ar.ReadLong() : 0;
    font = ReadFont(ar);
    pinned = ReadBool(ar);
    // The secret flag of schemas 1 and 2 became the group.
    int32_t secret = schema <= 2 ? ar.ReadLong() : 0;
    transparent = ReadBool(ar);
    showComment = ReadBool(ar);
    ReadMargins(ar, marginX, marginY);
    frameKind = ar.ReadLong();
    group = schema >= 3 ? ar.ReadLong() : (secret != 0 ? memo_group::kSecret : memo_group::kGroup1);
    // Stored as raw 4-byte blocks; a cut-short block fails like a LONG.
    sizeMode = ar.ReadLong();
    placement = ar.ReadLong();
    textEffect = ar.ReadLong();
    alarmTime = ar.ReadDateTime();
    alarmCheckedAt = ar.ReadDateTime();
    updatedAt = ar.ReadDateTime();
}
