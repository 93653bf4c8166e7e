/*
 * Keeps one map per kind of object, from a key (the colour, or a string built from the font) to a
 * weak reference. A request returns the living object of its key or makes a new one, and the
 * caller's reference keeps it alive, so the counts skip entries that have expired.
 */
#include "memowindow/win/drawing_objects.h"

#include <cstddef>
#include <cstring>

namespace {

// The face name stops at its terminator, because leftover bytes behind it would give equal fonts
// different keys.
std::string FontKey(const LOGFONTA& font) {
    std::string key(reinterpret_cast<const char*>(&font), offsetof(LOGFONTA, lfFaceName));
    key.append(font.lfFaceName, strnlen(font.lfFaceName, sizeof font.lfFaceName));
    return key;
}

}  // namespace

template <class TKey, class THandle, class TMake>
std::shared_ptr<const THandle> CDrawingObjects::Shared(CObjects<TKey, THandle>& objects, const TKey& key, TMake make) {
    auto& byKey = objects.byKey;
    auto found = byKey.find(key);
    if (found != byKey.end()) {
        if (std::shared_ptr<const THandle> object = found->second.lock()) return object;
    }
    // With 16 entries of which 6 are still in use, 10 go and the next sweep waits for 28.
    if (byKey.size() >= objects.sweepAt) {
        for (auto it = byKey.begin(); it != byKey.end();) it = it->second.expired() ? byKey.erase(it) : std::next(it);
        objects.sweepAt = 2 * byKey.size() + 16;
    }
    auto object = std::make_shared<const THandle>(make());
    // Assigned, not inserted: an expired entry of the same key may still be there.
    byKey[key] = object;
    return object;
}

template <class TKey, class THandle>
size_t CDrawingObjects::InUse(const CObjects<TKey, THandle>& objects) {
    size_t n = 0;
    for (const auto& entry : objects.byKey) n += entry.second.expired() ? 0 : 1;
    return n;
}

CDrawingObjects::CBrushRef CDrawingObjects::Brush(COLORREF color) {
    return CBrushRef(Shared(brushes_, color, [&] { return ::CreateSolidBrush(color); }));
}

CDrawingObjects::CFontRef CDrawingObjects::Font(const LOGFONTA& font) {
    return CFontRef(Shared(fonts_, FontKey(font), [&] { return ::CreateFontIndirectA(&font); }));
}

size_t CDrawingObjects::BrushCount() const {
    return InUse(brushes_);
}

size_t CDrawingObjects::FontCount() const {
    return InUse(fonts_);
}
