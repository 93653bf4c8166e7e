/*
 * Decides how to react to a changed data file and builds the name for a conflict copy, without
 * touching the disk itself.
 */
#include "store/sync_rules.h"

#include <cstdio>

#include "base/cp932.h"

EFollowStep StepToFollow(EFileChange change, bool localChangePending) {
    switch (change) {
        case EFileChange::same:
        case EFileChange::gone:
            return EFollowStep::nothing;
        case EFileChange::touched:
            return EFollowStep::remember;
        case EFileChange::changed:
            return localChangePending ? EFollowStep::nothing : EFollowStep::reload;
    }
    // Reached only by a value outside the enumerators.
    return EFollowStep::nothing;
}

bool MustMergeOrKeep(EFileChange change) {
    return change == EFileChange::changed;
}

std::string ConflictCopyName(const std::string& dataPath, const CDateTime& now, int attempt) {
    char moment[32];
    // Zero padding keeps the fields at fixed width: 07:08:09 becomes "070809".
    std::snprintf(moment, sizeof moment, "%04d%02d%02d-%02d%02d%02d", now.GetYear(), now.GetMonth(), now.GetDay(),
                  now.GetHour(), now.GetMinute(), now.GetSecond());
    const cp932::CPathParts parts = cp932::SplitPath(dataPath);
    std::string mark = ".conflict-" + std::string(moment);
    // The first attempt gets no number; the second ends in "-2", placed before the extension.
    if (attempt > 1) mark += "-" + std::to_string(attempt);
    return parts.drive + parts.dir + parts.name + mark + parts.ext;
}
