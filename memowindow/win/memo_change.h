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
    // What changed, as bits: a handler may name several at once.
    static constexpr unsigned kText = 1u << 0;    // what the text says: text, comment, check boxes; laid out, saved
    static constexpr unsigned kEdited = 1u << 1;  // the text edited or added to: arranged as "SortMod" asks
    // colours, font, frame, margins: brush and font anew, laid out forced, saved
    static constexpr unsigned kLook = 1u << 2;
    static constexpr unsigned kFiles = 1u << 3;  // the picture, voice or associated file: laid out, saved
    static constexpr unsigned kPlace = 1u << 4;  // moved or resized by the user: the place recorded, saved
    // drawn differently at the same size: drawn again over its snapshot, saved
    static constexpr unsigned kShown = 1u << 5;
    static constexpr unsigned kStored = 1u << 6;  // a stored field only: saved
    static constexpr unsigned kLayout = 1u << 7;  // the window's size, the clock or the settings: laid out, not saved

    void Add(unsigned what) { what_ |= what; }
    bool Has(unsigned what) const { return (what_ & what) != 0; }
    bool Empty() const { return what_ == 0 && releases_.empty(); }
    // Anything but a new layout is written to the memo file.
    bool Saved() const { return (what_ & ~kLayout) != 0; }

    // A file the memo no longer names, released once the memo file has been
    // saved without it.
    struct CRelease {
        EMediaKind kind;
        std::string path;
    };
    void ReleaseWhenSaved(EMediaKind kind, const std::string& path) { releases_.push_back(CRelease{kind, path}); }
    const std::vector<CRelease>& Releases() const { return releases_; }

private:
    unsigned what_ = 0;
    std::vector<CRelease> releases_;
};
