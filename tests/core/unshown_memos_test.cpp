// Memos whose windows could not be made stay in the memo file, each in its
// place among the shown memos, whatever happens to those meanwhile.
#include "store/unshown_memos.h"

#include <gtest/gtest.h>

namespace {

class UnshownMemos : public ::testing::Test {
protected:
    // The memo file A, x, B, y, z, C where A, B and C are shown.
    void SetUp() override {
        for (const char* text : {"A", "B", "C"}) shown.push_back(Memo(text));
        unshown.Keep(Memo("x"), Key(0));
        unshown.Keep(Memo("y"), Key(1));
        unshown.Keep(Memo("z"), Key(1));
    }
    static CMemoData Memo(const char* text) {
        CMemoData memo;
        memo.text = text;
        return memo;
    }
    CUnshownMemos::CKey Key(size_t i) const { return &shown[i]; }
    // The texts of the file as it would be saved with the shown memos left.
    std::string Saved(const std::vector<size_t>& left) const {
        std::vector<CUnshownMemos::CKey> keys;
        std::vector<const CMemoData*> records;
        for (size_t i : left) {
            keys.push_back(Key(i));
            records.push_back(&shown[i]);
        }
        std::string texts;
        for (const CMemoData* record : unshown.InFileOrder(keys, records)) texts += record->text;
        return texts;
    }

    std::vector<CMemoData> shown;
    CUnshownMemos unshown;
};

TEST_F(UnshownMemos, EachGoesBackInItsPlace) {
    EXPECT_EQ(Saved({0, 1, 2}), "AxByzC");
    EXPECT_EQ(unshown.Count(), 3u);
    EXPECT_EQ(unshown.Records().size(), 3u);
}

TEST_F(UnshownMemos, AShownMemoGoingPassesItsPlaceOn) {
    unshown.Forget(Key(1), Key(0));
    EXPECT_EQ(Saved({0, 2}), "AxyzC");
    unshown.Forget(Key(0), nullptr);
    EXPECT_EQ(Saved({2}), "xyzC");
}

TEST_F(UnshownMemos, OneWhoseShownMemoWentUntoldIsStillSavedLast) {
    EXPECT_EQ(Saved({0, 2}), "AxCyz");
    EXPECT_EQ(Saved({}), "xyz");
}

TEST_F(UnshownMemos, AtTheHeadOfTheFileTheyStayThere) {
    CUnshownMemos head;
    head.Keep(Memo("w"), nullptr);
    std::vector<CUnshownMemos::CKey> keys{Key(0)};
    std::vector<const CMemoData*> records{&shown[0]};
    const std::vector<const CMemoData*> saved = head.InFileOrder(keys, records);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0]->text, "w");
    EXPECT_EQ(saved[1]->text, "A");
}

}  // namespace
