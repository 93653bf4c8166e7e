/*
 * Builds each look page as a new object owned by the caller, who needs only the CPropertyPage type
 * for it.
 */
#include "dialogs/win/look_pages.h"

#include "dialogs/win/prp_color.h"
#include "dialogs/win/prp_edge.h"
#include "dialogs/win/prp_font.h"

std::unique_ptr<CPropertyPage> MakeColorPage() {
    return std::make_unique<CPrpColor>();
}

std::unique_ptr<CPropertyPage> MakeFontPage() {
    return std::make_unique<CPrpFont>();
}

std::unique_ptr<CPropertyPage> MakeEdgePage() {
    return std::make_unique<CPrpEdge>();
}
