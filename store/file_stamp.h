// What a data file held when this program last read or wrote it (its
// size, last-write time and a hash of its content), and how the file now
// on the disk compares with that. Another program (a sync service bringing
// another PC's save, an editor, a restore) may have written it since.
#pragma once

#include <cstdint>
#include <string>

#include "store/file_system.h"

struct CFileStamp {
    bool exists = false;
    uint64_t size = 0;
    // 0 when it could not be told for sure (the file changed while it was
    // read): the next look then reads the content again.
    uint64_t writeTime = 0;
    uint64_t hash = 0;

    bool operator==(const CFileStamp& o) const {
        return exists == o.exists && size == o.size && writeTime == o.writeTime && hash == o.hash;
    }
};

// XXH3, 64 bits, over the bytes: at memory speed, so that every read and
// save can afford it.
uint64_t ContentHash(const std::string& bytes);
CFileStamp StampOf(const std::string& content, uint64_t writeTime);

enum class EFileChange {
    same,     // the content we know, under the time we know
    touched,  // the content we know, written again (another time)
    changed,  // other content, or a file where there was none
    gone,     // no file where there was one
};

// The content decides; the time only tells a rewrite of the same bytes.
EFileChange CompareStamps(const CFileStamp& known, const CFileStamp& now);

// A look without reading: whether the file as the system describes it
// (exists, info) may hold something else than known. Content rewritten
// in place under the same size and time passes this look; only reading
// it (CompareStamps) tells.
bool MayDiffer(const CFileStamp& known, bool exists, const CFileInfo& info);
