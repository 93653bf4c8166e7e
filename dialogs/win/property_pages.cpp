/*
 * Builds page sets in which the vector owns the pages and the typed pointers only refer to some of
 * them. Moving a set keeps those pointers good, as the pages themselves stay where they are on the
 * heap.
 */
#include "dialogs/win/property_pages.h"

#include "dialogs/win/look_pages.h"
#include "dialogs/win/prp_pos.h"

// The sheet gets plain pointers, so the set must outlive it.
void CPropertyPageSet::AddTo(CPropertySheet& sheet) const {
    for (const auto& page : pages) sheet.AddPage(page.get());
}

// FirstPageOf counts on colour at 0 and alarm at 4, so an added page belongs after these five.
CPropertyPageSet MemoPages(const IClock& clock, bool withFiles) {
    CPropertyPageSet set;
    set.pages.push_back(MakeColorPage());
    set.pages.push_back(MakeFontPage());
    set.pages.push_back(MakeEdgePage());
    set.pages.push_back(std::make_unique<CPrpPos>());
    auto alarm = std::make_unique<CPrpAlarm>(clock);
    // Taken before the move, which leaves the local pointer null.
    set.alarm = alarm.get();
    set.pages.push_back(std::move(alarm));
    if (withFiles) {
        auto files = std::make_unique<CPrpEtc>();
        set.files = files.get();
        set.pages.push_back(std::move(files));
    }
    return set;
}

CPropertyPageSet StylePages(const std::string& dataFolder) {
    CPropertyPageSet set;
    auto style = std::make_unique<CPrpStyl>(dataFolder);
    set.style = style.get();
    set.pages.push_back(std::move(style));
    set.pages.push_back(MakeColorPage());
    set.pages.push_back(MakeFontPage());
    set.pages.push_back(MakeEdgePage());
    set.pages.push_back(std::make_unique<CPrpPos>());
    return set;
}
