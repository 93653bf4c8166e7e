// What the handlers of a memo changed, gathered while a handler runs and
// carried out once when it ends (CMemoWnd::CHandlerScope): the display
// text made again, the memo laid out, the memo list arranged and saved,
// and the files the memo let go released once the saved memo file no
// longer names them. A handler only says what changed.
#pragma once

#include <string>
#include <vector>

#include "store/media_files.h"

class CMemoChange {
public:
    enum EWhat : unsigned {
        text = 1u << 0,    // what the text says: text, comment, check boxes; laid out, saved
        edited = 1u << 1,  // the text edited or added to: arranged as "SortMod" asks
        look = 1u << 2,    // colours, font, frame, margins: brush and font anew, laid out forced, saved
        files = 1u << 3,   // the picture, voice or associated file: laid out, saved
        place = 1u << 4,   // moved or resized by the user: the place recorded, saved
        shown = 1u << 5,   // drawn differently at the same size: drawn again over its snapshot, saved
        stored = 1u << 6,  // a stored field only: saved
        layout = 1u << 7,  // the window's size, the clock or the settings: laid out, not saved
    };

    void Add(unsigned what) { what_ |= what; }
    bool Has(unsigned what) const { return (what_ & what) != 0; }
    bool Empty() const { return what_ == 0 && releases_.empty(); }
    // Anything but a new layout is written to the memo file.
    bool Saved() const { return (what_ & ~static_cast<unsigned>(layout)) != 0; }

    // A file the memo no longer names, released once the memo file has been
    // saved without it.
    struct CRelease {
        MediaKind kind;
        std::string path;
    };
    void ReleaseWhenSaved(MediaKind kind, const std::string& path) { releases_.push_back(CRelease{kind, path}); }
    const std::vector<CRelease>& Releases() const { return releases_; }

private:
    unsigned what_ = 0;
    std::vector<CRelease> releases_;
};
