// A whole data file: one object list of memo records or of style records.
// Both read functions throw CArchiveException on any fault.
#pragma once

#include <vector>

#include "records/archive.h"
#include "records/memory_stream.h"
#include "records/memo_record.h"
#include "records/style_record.h"

// The record classes a data file may name.
inline std::vector<const CRuntimeClass*> RecordClasses() {
    return {&CMemoData::runtimeClass, &CStyle::runtimeClass};
}

template <class TRecord>
std::vector<TRecord> ReadRecordList(IByteStream& in) {
    CArchive ar(in, CArchive::EMode::load, RecordClasses());
    return ReadObjectList<TRecord>(ar);
}

template <class TRecord>
void WriteRecordList(IByteStream& out, const std::vector<const TRecord*>& records) {
    CArchive ar(out, CArchive::EMode::store);
    WriteObjectList(ar, std::vector<const CSerializable*>(records.begin(), records.end()));
    ar.Close();
}

template <class TRecord>
std::vector<const TRecord*> PointersTo(const std::vector<TRecord>& records) {
    std::vector<const TRecord*> list;
    list.reserve(records.size());
    for (const TRecord& r : records) list.push_back(&r);
    return list;
}

// The bytes of a whole file holding these records.
template <class TRecord>
std::string EncodeRecordList(const std::vector<TRecord>& records) {
    CMemoryStream out;
    WriteRecordList(out, PointersTo(records));
    return out.Bytes();
}
