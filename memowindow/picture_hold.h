// A memo read from the memo file whose picture file is there but cannot be
// read now (another program holds it, it is damaged) is shown as a memo
// whose picture is missing: for this run only. The record keeps the
// picture: until the user changes one of the fields the stand-in changed
// (imageFile, text, showComment, sizeMode), the memo is saved with them as
// they were read, and the picture comes back at the next start that can
// read it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "records/memo_record.h"

// Which unread pictures of a memo being made are held.
enum class EPictureHold {
    none,         // made by the user: nothing is held
    fileThere,    // read at the start: a file that is there
    evenMissing,  // read from a file saved elsewhere: a missing file too
};

class CPictureHold {
public:
    // asRead: the memo before the stand-in took over; shown: with it.
    void Hold(const CMemoFields& asRead, const CMemoFields& shown);
    bool Holding() const { return held_ != nullptr; }
    // The memo still shows the stand-in, as the hold made it.
    bool Applies(const CMemoFields& memo) const;
    // The held fields put back into record; nothing without a hold.
    void Restore(CMemoFields& record) const;

private:
    struct CHeldFields {
        std::string imageFile;
        std::string text;
        int32_t showComment = 0;
        int32_t sizeMode = 0;
        bool operator==(const CHeldFields& o) const {
            return imageFile == o.imageFile && text == o.text && showComment == o.showComment && sizeMode == o.sizeMode;
        }
    };
    static CHeldFields Of(const CMemoFields& memo);

    struct CHeld {
        CHeldFields asRead;
        CHeldFields shown;
    };
    // Made only by a hold: every memo has a CPictureHold, few ever hold.
    std::unique_ptr<CHeld> held_;
};
