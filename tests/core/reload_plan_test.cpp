/*
 * Checks the plan that matches the memos shown in windows with the records read again from the
 * file. Each test builds both lists with Memo(), passes the shown ones as pointers, and compares
 * the plan as a short string from Described(). A window is kept if its memo is unchanged, moved if
 * just its position differs, and otherwise removed while the record gets a new one.
 */
#include "store/reload_plan.h"

#include <gtest/gtest.h>

namespace {

CMemoData Memo(const char* text, const CRect& rect) {
    CMemoData m;
    m.text = text;
    m.windowRect = rect;
    return m;
}

std::vector<const CMemoData*> Pointers(const std::vector<CMemoData>& memos) {
    std::vector<const CMemoData*> list;
    // The pointers refer into the caller's vector, which must outlive the list and not grow
    // meanwhile.
    for (const CMemoData& m : memos) list.push_back(&m);
    return list;
}

// One letter per record read: k(eep), m(ove), c(reate), with the window's
// place for the first two; then the places of the windows that go.
std::string Described(const CReloadPlan& plan) {
    std::string s;
    for (const CReloadStep& step : plan.steps) {
        s += step.kind == CReloadStep::EKind::keep ? "k" : step.kind == CReloadStep::EKind::move ? "m" : "c";
        if (step.kind != CReloadStep::EKind::create) s += std::to_string(step.shown);
        s += " ";
    }
    s += "/";
    for (size_t gone : plan.removed) s += " " + std::to_string(gone);
    return s;
}

const CRect kA{10, 10, 110, 60};
const CRect kB{200, 10, 300, 60};

TEST(ReloadPlan, UnchangedMemosKeepTheirWindowsWhereverTheyStandInTheList) {
    const std::vector<CMemoData> shown = {Memo("one", kA), Memo("two", kB), Memo("three", kA)};
    const std::vector<CMemoData> read = {Memo("three", kA), Memo("one", kA), Memo("new", kB), Memo("two", kB)};
    // The numbers are places in the shown list, in the order of the records read. "new" has the
    // rectangle of "two" but another text, so the place alone makes no match.
    EXPECT_EQ(Described(PlanReload(Pointers(shown), read)), "k2 k0 c k1 /");
}

TEST(ReloadPlan, AMovedMemoIsMovedAndAChangedOneMadeAnew) {
    const std::vector<CMemoData> shown = {Memo("one", kA), Memo("two", kB), Memo("gone", kA)};
    // Offset keeps the size of 100 by 50, so the first record counts as a move. The edited text
    // matches no window, so window 1 goes and a new one is made.
    const std::vector<CMemoData> read = {Memo("one", kA.Offset(40, 5)), Memo("two, edited", kB)};
    EXPECT_EQ(Described(PlanReload(Pointers(shown), read)), "m0 c / 1 2");
}

TEST(ReloadPlan, AResizedMemoIsMadeAnew) {
    const std::vector<CMemoData> shown = {Memo("one", kA)};
    // The corner stays, but the width grows from 100 to 140, which is more than a move.
    const std::vector<CMemoData> read = {Memo("one", CRect{10, 10, 150, 60})};
    EXPECT_EQ(Described(PlanReload(Pointers(shown), read)), "c / 0");
}

TEST(ReloadPlan, TwinsAreMatchedOneWindowEachAndTheUnchangedTwinFirst) {
    // Two equal memos: the one read unchanged keeps a window of its own
    // even though the moved one comes first in the file.
    const std::vector<CMemoData> shown = {Memo("twin", kA), Memo("twin", kB)};
    const std::vector<CMemoData> read = {Memo("twin", kA.Offset(0, 300)), Memo("twin", kB), Memo("twin", kB)};
    // The second record equals window 1 exactly and claims it. The first then takes window 0 as a
    // move of 300 down, and the third finds no window left.
    EXPECT_EQ(Described(PlanReload(Pointers(shown), read)), "m0 k1 c /");
}

TEST(ReloadPlan, AnEmptyListReadRemovesEveryWindowAndNoneShownCreatesAll) {
    const std::vector<CMemoData> memos = {Memo("one", kA), Memo("two", kB)};
    EXPECT_EQ(Described(PlanReload(Pointers(memos), {})), "/ 0 1");
    EXPECT_EQ(Described(PlanReload({}, memos)), "c c /");
}

TEST(ReloadPlan, WhatTheProgramDerivesNeverCountsAsAChange) {
    CMemoData shown = Memo("{{%Y}}", kA);
    // Set on the shown memo alone: the comparison has to leave this field out, or the window would
    // be made anew on reload.
    shown.nextAlarm = CDateTime::FromParts(2027, 1, 1);
    EXPECT_EQ(Described(PlanReload({&shown}, {Memo("{{%Y}}", kA)})), "k0 /");
}

}  // namespace
