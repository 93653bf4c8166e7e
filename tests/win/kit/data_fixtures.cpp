#include "data_fixtures.h"

#include "kit.h"
#include "records/record_list.h"
#include "records/style_list.h"
#include "records/style_transfer.h"

namespace kit {

CMemoData Memo(const std::string& text, int32_t group, const CRect& rect) {
    CMemoData memo;
    ApplyPastedStyle(DefaultStyle(), std::string(), memo);
    memo.text = text;
    memo.group = group;
    memo.windowRect = rect;
    memo.updatedAt = CDateTime::FromParts(2024, 5, 6, 9, 7, 0);
    return memo;
}

std::string EncodeMemos(const std::vector<CMemoData>& memos) { return EncodeRecordList(memos); }

std::string EncodeStyles(const std::vector<CStyle>& styles) { return EncodeRecordList(styles); }

bool ReadMemos(const std::string& path, std::vector<CMemoData>& memos) {
    if (!FileExists(path)) return false;
    CMemoryStream in(ReadFileBytes(path));
    try {
        memos = ReadRecordList<CMemoData>(in);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace kit
