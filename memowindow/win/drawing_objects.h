// The brushes and fonts of the memo windows, shared: the memos of one
// background colour paint with one brush, the memos of one font write with
// one font. Each is made for its first user and deleted with its last, so
// a desktop of many memos in a few looks holds a few objects, not two for
// every memo.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "framework/handles.h"

class CDrawingObjects {
public:
    // A brush or font in use; it goes with its last reference.
    template <class THandle>
    class CRef {
    public:
        CRef() = default;
        auto Get() const { return object_ ? object_->Get() : nullptr; }

    private:
        friend class CDrawingObjects;
        explicit CRef(std::shared_ptr<const THandle> object) : object_(std::move(object)) {}
        std::shared_ptr<const THandle> object_;
    };
    using CBrushRef = CRef<CBrushHandle>;
    using CFontRef = CRef<CFontHandle>;

    CBrushRef Brush(COLORREF color);
    CFontRef Font(const LOGFONTA& font);

    // The brushes and fonts in use now.
    size_t BrushCount() const;
    size_t FontCount() const;

private:
    template <class TKey, class THandle>
    struct CObjects {
        std::map<TKey, std::weak_ptr<const THandle>> byKey;
        // Entries whose last user has gone are dropped once there are this
        // many, so that the map grows with the looks in use, not with every
        // look there ever was.
        size_t sweepAt = 16;
    };

    // The object of key, made by make when nobody uses one.
    template <class TKey, class THandle, class TMake>
    static std::shared_ptr<const THandle> Shared(CObjects<TKey, THandle>& objects, const TKey& key, TMake make);
    template <class TKey, class THandle>
    static size_t InUse(const CObjects<TKey, THandle>& objects);

    CObjects<COLORREF, CBrushHandle> brushes_;
    // By every field of the font, the face name up to its end.
    CObjects<std::string, CFontHandle> fonts_;
};
