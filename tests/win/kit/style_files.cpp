/*
 * Decodes a style file into CStyle records, giving an empty list for a missing file or an archive
 * error.
 */
#include "style_files.h"

#include "kit.h"
#include "records/record_list.h"

namespace kit {

std::vector<CStyle> StylesIn(const std::string& path) {
    if (!FileExists(path)) return {};
    try {
        CMemoryStream in(ReadFileBytes(path));
        return ReadRecordList<CStyle>(in);
    } catch (const CArchiveException&) {
        return {};
    }
}

}  // namespace kit
