/*
 * Gives a memo the look of a copied style, duplicating the picture file first where the style's
 * picture lies in the picture folder.
 */
#include "store/style_paste.h"

#include "records/style_transfer.h"
#include "store/media_files.h"

bool PasteStyle(IFileSystem& fs, const CDataFolder& data, const CStyle& style, CMemoData& memo) {
    std::string picture = style.imageFile;
    // An empty path or a picture elsewhere is passed on as it is.
    if (!picture.empty() && IsInMediaFolder(data, EMediaKind::picture, picture)) {
        std::string copy;
        if (CopyToNewMediaFile(fs, data, EMediaKind::picture, picture, copy).Failed()) return false;
        picture = copy;
    }
    ApplyPastedStyle(style, picture, memo);
    return true;
}
