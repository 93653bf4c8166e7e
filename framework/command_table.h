// A window's command table: one entry per command or range of ids with the
// handler that runs it. A handler left null belongs to a window that is not
// part of the program yet: the menus gray its items, and choosing one (or
// its key or click) does nothing.
#pragma once

#include <cstddef>
#include <vector>

template <typename THandler>
struct CCommandEntry {
    int first;
    int last;
    THandler run;
};

template <typename THandler>
class CCommandTable {
public:
    using CEntry = CCommandEntry<THandler>;

    // entries: a table that lives as long as the program (a static array).
    template <size_t N>
    explicit constexpr CCommandTable(const CEntry (&entries)[N]) : entries_(entries), count_(N) {}

    // The entry whose range holds id, or null.
    const CEntry* Find(int id) const {
        for (size_t i = 0; i < count_; ++i)
            if (id >= entries_[i].first && id <= entries_[i].last) return &entries_[i];
        return nullptr;
    }

    // Every id of an entry without a handler, for the menus to gray.
    std::vector<int> Unavailable() const {
        std::vector<int> ids;
        for (size_t i = 0; i < count_; ++i)
            if (!entries_[i].run)
                for (int id = entries_[i].first; id <= entries_[i].last; ++id) ids.push_back(id);
        return ids;
    }

private:
    const CEntry* entries_;
    size_t count_;
};
