// Until the colour, font and frame pages exist, each place in the page
// order holds an empty page with the page's caption, so that the pages and
// the first page shown stay where they belong.
#include "dialogs/win/look_pages.h"

#include <string>
#include <vector>

namespace {

// A child dialog of 250 x 150 units with a caption and no controls, in
// memory; it lives as long as its page.
struct CEmptyTemplate {
    explicit CEmptyTemplate(const std::u16string& caption) {
        words.assign(sizeof(DLGTEMPLATE) / sizeof(WORD), 0);
        words.push_back(0);  // no menu
        words.push_back(0);  // the default class
        for (char16_t c : caption) words.push_back(static_cast<WORD>(c));
        words.push_back(0);
        auto* t = reinterpret_cast<DLGTEMPLATE*>(words.data());
        t->style = WS_CHILD | WS_CAPTION | DS_CONTROL;
        t->cx = 250;
        t->cy = 150;
    }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words.data()); }

    std::vector<WORD> words;
};

class CEmptyPage : private CEmptyTemplate, public CPropertyPage {
public:
    explicit CEmptyPage(const std::u16string& caption) : CEmptyTemplate(caption), CPropertyPage(Get()) {}
};

}  // namespace

std::unique_ptr<CPropertyPage> MakeColorPage() {
    return std::make_unique<CEmptyPage>(u"配色");
}

std::unique_ptr<CPropertyPage> MakeFontPage() {
    return std::make_unique<CEmptyPage>(u"フォント");
}

std::unique_ptr<CPropertyPage> MakeEdgePage() {
    return std::make_unique<CEmptyPage>(u"装飾枠");
}
