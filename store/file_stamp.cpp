/*
 * Hashes content with 64-bit FNV-1a and compares stamps in two ways: CompareStamps needs the bytes
 * read, MayDiffer only size and write time, to tell whether reading is worthwhile.
 */
#include "store/file_stamp.h"

namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

}  // namespace

uint64_t ContentHash(const std::string& bytes) {
    uint64_t hash = kFnvOffset;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= kFnvPrime;
    }
    return hash;
}

CFileStamp StampOf(const std::string& content, uint64_t writeTime) {
    CFileStamp stamp;
    stamp.exists = true;
    stamp.size = content.size();
    stamp.writeTime = writeTime;
    stamp.hash = ContentHash(content);
    return stamp;
}

EFileChange CompareStamps(const CFileStamp& known, const CFileStamp& now) {
    if (!now.exists) return known.exists ? EFileChange::gone : EFileChange::same;
    if (!known.exists || known.size != now.size || known.hash != now.hash) return EFileChange::changed;
    // A time of 0 stands for unknown, so equal content then counts as touched, even when both
    // times are 0.
    return known.writeTime == now.writeTime && now.writeTime != 0 ? EFileChange::same : EFileChange::touched;
}

bool MayDiffer(const CFileStamp& known, bool exists, const CFileInfo& info) {
    if (exists != known.exists) return true;
    if (!exists) return false;
    // With a known time of 0 a change cannot be ruled out.
    return info.size != known.size || info.writeTime != known.writeTime || known.writeTime == 0;
}
