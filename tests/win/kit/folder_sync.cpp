/*
 * Keeps two folders alike from a background thread that polls them. Each Step compares the data
 * files with the content last synced and looks for media files the other folder lacks; a change
 * that has waited out the delay goes through Carry. The mutex is held for a whole Step, so InStep
 * never looks at the folders in the middle of one.
 */
#include "folder_sync.h"

#include <algorithm>
#include <vector>

#include "data_fixtures.h"
#include "kit.h"

namespace kit {

namespace {

constexpr DWORD kPollMs = 50;
const char* const kDataFiles[] = {"Tacknote.tnd", "Tacknote.stl"};
const char* const kMediaFolders[] = {"PICT\\", "SOUND\\"};

bool Read(const std::string& path, std::string& bytes) {
    if (!FileExists(path)) return false;
    bytes = ReadFileBytes(path);
    return true;
}

// Newer by the last write, as a service tells the winner.
bool WrittenLater(const std::string& a, const std::string& b) {
    WIN32_FILE_ATTRIBUTE_DATA da{}, db{};
    // An unreadable a loses, and equal times also give false.
    if (!::GetFileAttributesExA(a.c_str(), GetFileExInfoStandard, &da)) return false;
    if (!::GetFileAttributesExA(b.c_str(), GetFileExInfoStandard, &db)) return true;
    return ::CompareFileTime(&da.ftLastWriteTime, &db.ftLastWriteTime) > 0;
}

}  // namespace

CFolderSync::CFolderSync(std::string first, std::string second, DWORD delayMs)
    : folders_{std::move(first), std::move(second)}, delayMs_(delayMs) {
    for (const char* name : kDataFiles) {
        CFile& file = files_[name];
        // Only the first folder sets the starting content. A differing file in the second counts
        // as a change there and is carried after the delay.
        Read(folders_[0] + name, file.synced);
    }
    // Started last, because Run uses the files_ entries filled in above.
    thread_ = std::thread([this] { Run(); });
}

CFolderSync::~CFolderSync() {
    // Run checks this between steps, so the join waits for the current step and sleep at most;
    // changes still waiting are not carried.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
}

void CFolderSync::Run() {
    while (!stop_) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            Step();
        }
        ::Sleep(kPollMs);
    }
}

bool CFolderSync::InStep() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const char* name : kDataFiles) {
        std::string a, b;
        const bool hasA = Read(folders_[0] + name, a), hasB = Read(folders_[1] + name, b);
        // A file missing from both folders counts as equal.
        if (hasA != hasB || a != b) return false;
    }
    for (const char* folder : kMediaFolders) {
        std::vector<std::string> a = FileNamesIn(folders_[0] + folder), b = FileNamesIn(folders_[1] + folder);
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        // Media files are compared by name only, sorted because the listing order is not fixed.
        if (a != b) return false;
    }
    return true;
}

void CFolderSync::Step() {
    for (const char* name : kDataFiles) StepDataFile(name);
    for (const char* folder : kMediaFolders) StepMediaFolder(folder);
}

void CFolderSync::StepDataFile(const std::string& name) {
    CFile& file = files_[name];
    const DWORD now = ::GetTickCount();
    bool changed[2] = {false, false};
    for (int side = 0; side < 2; ++side) {
        std::string bytes;
        // A missing file counts as unchanged, so a deletion is not carried. A file put back to the
        // synced content drops its pending change.
        if (!Read(folders_[side] + name, bytes) || bytes == file.synced) {
            file.sides[side] = CSide();
            continue;
        }
        CSide& seen = file.sides[side];
        if (seen.changedAt == 0 || seen.bytes != bytes) {
            // A file still being changed waits its whole delay again.
            seen.bytes = bytes;
            seen.changedAt = now;
        }
        changed[side] = true;
    }
    // Both folders already hold the same new content, so it becomes the synced one without a copy
    // or a count.
    if (changed[0] && changed[1] && file.sides[0].bytes == file.sides[1].bytes) {
        file.synced = file.sides[0].bytes;
        file.sides[0] = file.sides[1] = CSide();
        return;
    }
    int from = -1;
    // The later write wins and a tie goes to folder 0. Only the winner's delay counts: with 1000
    // ms, changes seen at 100 in folder 0 and, written later, at 600 in folder 1 wait until 1600.
    if (changed[0] && changed[1])
        from = WrittenLater(folders_[1] + name, folders_[0] + name) ? 1 : 0;
    else if (changed[0])
        from = 0;
    else if (changed[1])
        from = 1;
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms.
    if (from < 0 || now - file.sides[from].changedAt < delayMs_) return;
    // After a failure the recorded change stays, so the next poll tries again without a new delay.
    if (!Carry(name, from)) return;
    if (changed[1 - from]) ++overwritten_;
    file.synced = file.sides[from].bytes;
    file.sides[0] = file.sides[1] = CSide();
}

void CFolderSync::StepMediaFolder(const std::string& folder) {
    const DWORD now = ::GetTickCount();
    for (int side = 0; side < 2; ++side) {
        const std::vector<std::string> names = FileNamesIn(folders_[side] + folder);
        for (const std::string& name : names) {
            const std::string path = folder + name;
            // Part files are skipped, or a copy under way would itself be taken for a new media
            // file.
            if (name.find(".sync-part") != std::string::npos || FileExists(folders_[1 - side] + path)) continue;
            // The side is part of the key, as in "0|PICT\a.bmp", so the same name is timed
            // separately for each folder.
            const std::string key = std::to_string(side) + "|" + path;
            auto seen = mediaSeen_.find(key);
            if (seen == mediaSeen_.end()) {
                mediaSeen_[key] = now;
                continue;
            }
            if (now - seen->second < delayMs_) continue;
            ::CreateDirectoryA((folders_[1 - side] + folder).c_str(), nullptr);
            if (Carry(path, side)) mediaSeen_.erase(seen);
        }
    }
}

bool CFolderSync::Carry(const std::string& name, int from) {
    std::string bytes;
    if (!Read(folders_[from] + name, bytes)) return false;
    const std::string target = folders_[1 - from] + name;
    // The part file lies beside its target, so the rename stays on one volume and a reader does
    // not meet a half-written file under the real name. If the target cannot be replaced, the part
    // is removed and nothing is counted.
    const std::string part = target + ".sync-part";
    if (!WriteFileBytes(part, bytes)) return false;
    if (!::MoveFileExA(part.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        ::DeleteFileA(part.c_str());
        return false;
    }
    ++carried_;
    return true;
}

}  // namespace kit
