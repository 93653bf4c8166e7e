/*
 * Binds the loading and saving of CDataFile to the record list format. Memos and styles share two
 * templates: one deserialises inside the load callback, the other serialises inside the save
 * callback, so opening, fallback and merging stay with CDataFile. The caller makes the CDataFile
 * once with the factory for its kind and passes it to the matching read and write functions.
 */
#include "store/record_files.h"

#include "records/record_list.h"

namespace {

template <class TRecord>
CLoadResult ReadList(CDataFile& file, std::vector<TRecord>& records) {
    records.clear();
    CLoadResult result = file.Load([&](IByteStream& in) { records = ReadRecordList<TRecord>(in); });
    // The callback may have filled records before Load settles on a failure, so the outcome alone
    // decides whether they are kept.
    if (result.outcome != CLoadResult::EOutcome::loaded && result.outcome != CLoadResult::EOutcome::loadedSample)
        records.clear();
    return result;
}

template <class TRecord>
CFsError WriteList(CDataFile& file, const std::vector<const TRecord*>& records, const CMergeTheirs& merge) {
    return file.Save([&](IByteStream& out) { WriteRecordList(out, records); }, merge);
}

}  // namespace

CDataFile MemoFile(IFileSystem& fs, const CDataFolder& data) {
    return CDataFile(fs, data.DataPath(EDataKind::memoFile), data.DataPath(EDataKind::sampleMemoFile));
}

CDataFile StyleFile(IFileSystem& fs, const CDataFolder& data) {
    return CDataFile(fs, data.DataPath(EDataKind::styleFile), data.DataPath(EDataKind::sampleStyleFile));
}

CLoadResult ReadMemoFile(CDataFile& file, std::vector<CMemoData>& memos) {
    return ReadList(file, memos);
}

CFsError WriteMemoFile(CDataFile& file, const std::vector<const CMemoData*>& memos, const CMergeTheirs& merge) {
    return WriteList(file, memos, merge);
}

CLoadResult ReadStyleFile(CDataFile& file, CStyleList& styles) {
    std::vector<CStyle> list;
    CLoadResult result = ReadList(file, list);
    // Runs after a failed load too: styles then becomes a list built from no records, and its
    // former contents are gone.
    styles = CStyleList(std::move(list));
    return result;
}

CFsError WriteStyleFile(CDataFile& file, const CStyleList& styles, const CMergeTheirs& merge) {
    return WriteList(file, styles.Pointers(), merge);
}
