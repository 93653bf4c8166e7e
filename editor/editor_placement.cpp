#include "editor/editor_placement.h"

CRect DefaultEditorRect() {
    return CRect{50, 50, 50 + 484, 50 + 320};
}

CRect EditorWindowRect(const CRect& stored, const std::vector<CRect>& monitors) {
    if (stored == CRect{}) return DefaultEditorRect();
    // In 64 bits: the stored numbers come from the registry as they are.
    const int64_t width = int64_t{stored.right} - stored.left;
    const int64_t height = int64_t{stored.bottom} - stored.top;
    if (width < kMinEditorSide || height < kMinEditorSide) return DefaultEditorRect();
    for (const CRect& monitor : monitors)
        if (stored.Intersects(monitor)) return stored;
    return DefaultEditorRect();
}
