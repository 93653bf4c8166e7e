// The memo and style files merged with the other PC's saves: at a save that
// finds the file changed on the disk, and at a reload of a file that was
// built before our last save reached the other PC. The merged list is
// saved once and shown at once, and the balloon says what came in.
#include "framework/strings.h"
#include "records/record_list.h"
#include "resource.h"
#include "shell/win/app.h"
#include "shell/win/main_wnd.h"

namespace {

template <class TRecord>
bool ReadList(const std::string& bytes, std::vector<TRecord>& records) {
    try {
        CMemoryStream in(bytes);
        records = ReadRecordList<TRecord>(in);
        return true;
    } catch (const CArchiveException&) {
        return false;  // damaged, or of a newer schema: kept as a conflict copy
    }
}

bool SameWholes(const std::vector<CMergeKeys>& a, const std::vector<CMergeKeys>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].whole != b[i].whole) return false;
    return true;
}

CMergeCounts Sum(const CMergeCounts& a, const CMergeCounts& b) {
    CMergeCounts sum;
    sum.added = a.added + b.added;
    sum.changed = a.changed + b.changed;
    sum.deleted = a.deleted + b.deleted;
    sum.conflicts = a.conflicts + b.conflicts;
    return sum;
}

// "%1" to "%4" of pattern, each once, by the numbers.
std::string FormatCounts(std::string pattern, const CMergeCounts& counts) {
    const int values[] = {counts.added, counts.changed, counts.deleted, counts.conflicts};
    for (int i = 0; i < 4; ++i) {
        const std::string mark = "%" + std::to_string(i + 1);
        const size_t at = pattern.find(mark);
        if (at != std::string::npos) pattern.replace(at, mark.size(), std::to_string(values[i]));
    }
    return pattern;
}

}  // namespace

CTacknoteApp::COurMemos CTacknoteApp::OurMemos() {
    COurMemos ours;
    ours.records = MemoRecords(&ours.windows);
    ours.origins.reserve(ours.records.size());
    for (const IDesktopMemo* window : ours.windows) {
        auto found = window ? memoOrigins_.find(window->Key()) : memoOrigins_.end();
        ours.origins.push_back(found == memoOrigins_.end() ? kNoRecord : found->second);
    }
    return ours;
}

void CTacknoteApp::MemosRead(const std::vector<CMergeKeys>& keys) {
    memoBase_.Read(keys);
}

void CTacknoteApp::MemosSaved(const COurMemos& saved) {
    memoBase_.Saved(MemoMergeKeys(saved.records));
    memoOrigins_.clear();
    for (size_t i = 0; i < saved.windows.size(); ++i)
        if (saved.windows[i]) memoOrigins_[saved.windows[i]->Key()] = i;
}

bool CTacknoteApp::MergeMemoFile(const COurMemos& ours, const std::string& bytes, std::string& merged) {
    std::vector<CMemoData> theirs;
    if (!ReadList(bytes, theirs)) return false;
    std::vector<CMergeKeys> theirsKeys = MemoMergeKeys(theirs);
    CMemoListMerge result;
    if (memoMerge_) {
        // Another version came while the first merge was written: merged
        // on top of that one, whose theirs is its base.
        const CMemoListMerge first = std::move(*memoMerge_);
        result = MergeMemoLists(memoTheirs_, PointersTo(first.memos), {}, theirs);
        result.counts = Sum(first.counts, result.counts);
    } else {
        const std::vector<CMergeKeys>& base = memoBase_.For(theirsKeys);
        // The windows know their records in the latest list only.
        const bool latest = &base == &memoBase_.Latest();
        result = MergeMemoLists(base, ours.records, latest ? ours.origins : std::vector<size_t>(), theirs);
    }
    merged = EncodeRecordList(result.memos);
    memoTheirs_ = std::move(theirsKeys);
    memoMerge_ = std::move(result);
    return true;
}

void CTacknoteApp::ShowMemoMerge(bool saved) {
    CMemoListMerge merge = std::move(*memoMerge_);
    memoMerge_.reset();
    ShowMemosRead(merge.memos, [&] {
        // On the disk is theirs, or the merge when it was written.
        MemosRead(memoTheirs_);
        if (saved)
            memoBase_.Saved(MemoMergeKeys(merge.memos));
        else
            memoOrigins_.clear();
    });
    TellMerge(IDS_MERGED_MEMOS, merge.counts);
}

void CTacknoteApp::FollowMemos(std::vector<CMemoData>& read) {
    std::vector<CMergeKeys> keys = MemoMergeKeys(read);
    const std::vector<CMergeKeys>& base = memoBase_.For(keys);
    const bool latest = &base == &memoBase_.Latest();
    const COurMemos ours = OurMemos();
    CMemoListMerge merge = MergeMemoLists(base, ours.records, latest ? ours.origins : std::vector<size_t>(), read);
    if (SameWholes(MemoMergeKeys(merge.memos), keys)) {
        ShowMemosRead(read, [&] { MemosRead(keys); });
        return;
    }
    // Our changes are not in it: shown with them and saved at once. The
    // windows know their places in the merge, not in what was read.
    ShowMemosRead(merge.memos, [&] {
        MemosRead(keys);
        memoOrigins_.clear();
    });
    SaveMemos();
    TellMerge(IDS_MERGED_MEMOS, merge.counts);
}

bool CTacknoteApp::MergeStyleFile(const std::string& bytes, std::string& merged) {
    std::vector<CStyle> theirs;
    if (!ReadList(bytes, theirs)) return false;
    std::vector<CMergeKeys> theirsKeys = StyleMergeKeys(theirs);
    const std::vector<CStyle> ours = styleMerge_ ? styleMerge_->styles : styles_.Styles();
    const std::vector<CMergeKeys>& base = styleMerge_ ? styleTheirs_ : styleBase_.For(theirsKeys);
    CStyleListMerge result = MergeStyleLists(base, ours, theirs);
    if (styleMerge_) result.counts = Sum(styleMerge_->counts, result.counts);
    merged = EncodeRecordList(result.styles);
    styleTheirs_ = std::move(theirsKeys);
    styleMerge_ = std::move(result);
    return true;
}

void CTacknoteApp::FollowStyles(std::vector<CStyle>& read) {
    std::vector<CMergeKeys> keys = StyleMergeKeys(read);
    CStyleListMerge merge = MergeStyleLists(styleBase_.For(keys), styles_.Styles(), read);
    styleBase_.Read(keys);
    if (SameWholes(StyleMergeKeys(merge.styles), keys)) {
        styles_ = CStyleList(std::move(read));
        return;
    }
    styles_ = CStyleList(std::move(merge.styles));
    SaveStyles();
    TellMerge(IDS_MERGED_STYLES, merge.counts);
}

void CTacknoteApp::TellMerge(UINT textId, const CMergeCounts& counts) {
    if (!counts.Any() || !mainWnd_ || shuttingDown_) return;
    mainWnd_->ShowBalloon(LoadStr(instance_, IDS_MERGED_TITLE), FormatCounts(LoadStr(instance_, textId), counts));
}
