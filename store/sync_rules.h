// What the program does when a data file on the disk is not the one it
// last read or wrote: the same data folder used from two PCs through a
// sync service, each PC writing its whole list. The lists are merged
// (list_merge.h); a version that cannot be read is kept as a conflict
// copy, so nothing is ever lost.
#pragma once

#include <string>

#include "base/datetime.h"
#include "store/file_stamp.h"

enum class EFollowStep {
    nothing,   // nothing new; or a change of our own waits to be saved,
               // and that save will merge the other file with ours
    remember,  // the same content written again: only its time is new
    reload,    // read the file again and show what it holds
};

// A file that went is being replaced, or was taken away by mistake: the
// list shown stays until a file is there again.
EFollowStep StepToFollow(EFileChange change, bool localChangePending);

// Before a save replaces the file: another version written since the last
// read or write is merged with ours, or kept aside as a conflict copy
// first when it cannot be merged.
bool MustMergeOrKeep(EFileChange change);

// "Tacknote.conflict-YYYYMMDD-HHMMSS.tnd" beside "Tacknote.tnd", at the
// moment now; attempt 2 and on add "-2", "-3"… for a second conflict in
// the same second. Names a sync service gives its own copies ("Tacknote
// (1).tnd", "Tacknote-PC2.tnd") never come out.
std::string ConflictCopyName(const std::string& dataPath, const CDateTime& now, int attempt);
