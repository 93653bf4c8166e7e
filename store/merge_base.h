// The base a list saved elsewhere is merged against: the version the
// other PC built on. That is the list as this program last read it, or one
// of the saves made here since, once the sync service carried it over. A
// sync service that brings the other PC's file before ours reached it
// replaces our save with a file built on the list we read; merged against
// our save, our changes would look undone by the other PC and be lost.
// Which of our versions the other file was built on shows in the changes
// of ours it holds, and in the records our changes replaced that it still
// holds.
#pragma once

#include <cstddef>
#include <vector>

#include "store/list_merge.h"

class CMergeBase {
public:
    // The list read from the file (at the start, or saved elsewhere).
    void Read(std::vector<CMergeKeys> list);
    // The list saved here.
    void Saved(std::vector<CMergeKeys> list);

    // The list as last read or saved.
    const std::vector<CMergeKeys>& Latest() const { return versions_.back(); }
    // The version theirs was built on: the latest of our saves it shows
    // it was built on, else the list read before them.
    const std::vector<CMergeKeys>& For(const std::vector<CMergeKeys>& theirs) const;

private:
    // Saves kept while nothing is read, each as big as the list: a sync
    // service carries a save within seconds, a few saves at most.
    static constexpr size_t kMaxVersions = 8;
    std::vector<std::vector<CMergeKeys>> versions_ = std::vector<std::vector<CMergeKeys>>(1);
};
