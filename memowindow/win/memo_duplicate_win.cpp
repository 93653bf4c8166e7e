// A copy of the memo, made as a new memo at the new-memo position. The
// copy owns copies of the picture and sound files this memo owns.
#include "base/text_format.h"
#include "memowindow/memo_duplicate.h"
#include "memowindow/win/memo_commands.h"
#include "memowindow/win/memo_host.h"
#include "memowindow/win/memo_wnd.h"
#include "store/media_files.h"
#include "store/win/memo_creation.h"

namespace {

const char kCannotCopy[] = "%1 をコピーできません";

}  // namespace

bool CMemoCommands::CopyOwnedFiles(CMemoData& copy, std::vector<std::string>& made) {
    struct COwned {
        EMediaKind kind;
        std::string CMemoData::*field;
    };
    const COwned owned[] = {{EMediaKind::picture, &CMemoData::imageFile}, {EMediaKind::sound, &CMemoData::voiceFile}};
    for (const COwned& file : owned) {
        const std::string& source = memo_.Data().*file.field;
        if (!IsInMediaFolder(host_.files.Data(), file.kind, source)) continue;
        std::string target;
        if (CopyToNewMediaFile(host_.files.Files(), host_.files.Data(), file.kind, source, target).Failed()) {
            // Nothing is made: no copy stays behind.
            for (const std::string& path : made) host_.files.Files().Remove(path);
            memo_.Ask(FormatPercent1(kCannotCopy, source), nullptr, MB_OK | MB_ICONSTOP);
            return false;
        }
        made.push_back(target);
        copy.*file.field = target;
    }
    return true;
}

void CMemoCommands::Duplicate() {
    const CRect r = memo_.WindowRect();
    CMemoData copy =
        DuplicateRecord(memo_.Data(), host_.program.Settings().displayGrp, host_.program.Now(), r.Width(), r.Height());
    std::vector<std::string> made;
    if (!CopyOwnedFiles(copy, made)) return;
    if (CreateMemo(host_.list, host_.program, copy)) return;
    // The window could not be made: the copies belong to nobody.
    for (const std::string& path : made) host_.files.Files().Remove(path);
}
