// The memo-file and style-file readers on arbitrary bytes. Whatever reads
// must save, and a saved list must read back and save to the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "records/memory_stream.h"
#include "records/record_list.h"

namespace {

template <class TRecord>
void Check(const std::string& bytes) {
    std::vector<TRecord> records;
    try {
        CMemoryStream in(bytes);
        records = ReadRecordList<TRecord>(in);
    } catch (const CArchiveException&) {
        return;
    }
    std::string once = EncodeRecordList(records);
    CMemoryStream again(once);
    if (EncodeRecordList(ReadRecordList<TRecord>(again)) != once) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Check<CMemoData>(bytes);
    Check<CStyle>(bytes);
    return 0;
}
