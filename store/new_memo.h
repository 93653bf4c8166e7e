// Filling the new-memo record and placing a new memo. The caller gathers
// what needs the file system, the macro engine and the settings (the head
// style's picture path expanded, whether that picture exists, its template
// with the macros expanded) and passes it in.
#pragma once

#include <cstdint>
#include <string>

#include "base/datetime.h"
#include "base/geometry.h"
#include "records/memo_record.h"
#include "records/style_record.h"

class CDataFolder;
class IFileSystem;

struct CNewMemoInput {
    CStyle style;              // the head of the style list (or the built-in default)
    std::string stylePicture;  // its imageFile expanded ("%EXEDIR%" replaced)
    bool stylePictureExists = false;
    std::string expandedTemplate;  // its template, macros expanded once, comment mark kept
    int32_t displayGroup = 0;      // "DisplayGrp"
    CDateTime now;
    int32_t newHand = 1;  // "NewHand": fixed size for new text memos
    int32_t newX = 200;
    int32_t newY = 50;
    bool picture = false;  // a picture memo: no text, sized to the picture
};

// The picture a style gives a new memo, and the memo being written when the
// style is chosen in the editor: its imageFile expanded ("%EXEDIR%"
// replaced), or empty when no such file exists. The file is named where
// it is, not copied.
std::string UsableStylePicture(IFileSystem& files, const CDataFolder& data, const CStyle& style);

// Overwrites the fields a new memo takes from the style and the settings;
// the window rectangle and the check boxes are left as they were, and so
// is the requested size unless the fixed size applies.
void PrepareNewMemo(CMemoData& record, const CNewMemoInput& input);

struct CNewMemoPlace {
    bool sortNew = false;           // "SortNew": arrange after creating
    bool anyFreeMemoShown = false;  // a visible memo that is not pinned
    int32_t screenHeight = 0;       // primary screen, pixels
    int32_t posX = 80;              // "PosX", "PosY" as held in memory
    int32_t posY = 80;
};

// The top-left corner of a new memo. Below the bottom of the screen when
// an arrange follows that has other memos to line up with: the position
// order then puts the new memo last.
CPoint NewMemoCorner(const CNewMemoPlace& place);

// Trims trailing white space off imageFile and text and sets the window
// rectangle from the corner and the requested size.
void FinishNewMemo(CMemoData& record, const CNewMemoPlace& place);
