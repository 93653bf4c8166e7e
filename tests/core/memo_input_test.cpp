/*
 * Checks how a key press or a mouse event on a memo is turned into an action. Each table row names
 * an input, a set of flags and the expected result; State() unpacks the flags into an input state,
 * and MemoKeyAction or MemoMouseAction gets it together with the input. The returned kind and
 * command are then compared with the row. Nothing is carried from one row to the next, so rows can
 * be added in any order.
 */
#include "memowindow/memo_input.h"

#include <gtest/gtest.h>

namespace {

// The input state's flags, as bits of one number per row.
constexpr int kCtrl = 1;
// Each flag needs a bit of its own because rows join them with |: kCtrl | kShift | kRinging is 1 +
// 2 + 4 = 7.
constexpr int kShift = 2;
constexpr int kRinging = 4;
constexpr int kDialog = 8;
constexpr int kVoice = 16;
constexpr int kLink = 32;
constexpr int kTransparent = 64;
constexpr int kNoText = 128;

// All eight fields are assigned, so a bit missing from flags clears its field instead of leaving a
// default. State(33), for example, sets ctrl and hasLink (1 + 32) and clears the other six.
CMemoInputState State(int flags) {
    CMemoInputState s;
    s.ctrl = flags & kCtrl;
    s.shift = flags & kShift;
    s.ringing = flags & kRinging;
    s.dialogOpen = flags & kDialog;
    s.hasVoice = flags & kVoice;
    s.hasLink = flags & kLink;
    s.transparent = flags & kTransparent;
    s.displayTextEmpty = flags & kNoText;
    return s;
}

// For kinds other than EMemoAction::command the rows expect command 0, so a stray command number
// in such an action fails too.
struct Expect {
    EMemoAction kind;
    int command;
};

const Expect kNone{EMemoAction::none, 0};

// Neighbouring rows differ by little, to show what each flag changes. Enter (0x0D) gives 32776, a
// link turns that into 32870, and Ctrl brings 32776 back. Ringing stops Enter but not Delete
// (0x2E).
TEST(MemoKeys, Bindings) {
    struct Row {
        int32_t vKey;
        int flags;
        Expect expect;
    };
    const Row rows[] = {
        {0x0D, 0, {EMemoAction::command, 32776}},
        {0x0D, kLink, {EMemoAction::command, 32870}},
        {0x0D, kLink | kRinging, kNone},
        {0x0D, kCtrl | kLink, {EMemoAction::command, 32776}},
        {0x0D, kCtrl | kRinging, kNone},
        {0x2E, kNoText, {EMemoAction::command, 32779}},
        {0x2E, kRinging, {EMemoAction::command, 32779}},
        {0x2E, kCtrl, {EMemoAction::command, 32780}},
        {0x74, kTransparent, {EMemoAction::recapture, 0}},
        {0x74, 0, kNone},
        {'B', kCtrl, {EMemoAction::command, 32888}},
        {'C', kCtrl | kShift, {EMemoAction::command, 32782}},
        {'D', kCtrl, {EMemoAction::command, 32832}},
        {'H', kCtrl, {EMemoAction::command, 32824}},
        {'P', kCtrl, {EMemoAction::command, 32885}},
        {'P', kCtrl | kNoText, kNone},
        {'Q', kCtrl, {EMemoAction::command, 32840}},
        {'R', kCtrl, {EMemoAction::command, 32810}},
        {'V', kCtrl, {EMemoAction::command, 32777}},
        {'V', 0, kNone},
        {'X', kCtrl, kNone},
        {0x0D, kDialog, kNone},
        {0x2E, kDialog, kNone},
        {'C', kCtrl | kDialog, kNone},
    };
    for (const Row& row : rows) {
        CMemoAction action = MemoKeyAction(row.vKey, State(row.flags));
        // EXPECT lets the loop go on after a mismatch. The message gives the flags as their sum,
        // so kCtrl | kLink appears as 33.
        EXPECT_EQ(action.kind, row.expect.kind) << row.vKey << " flags " << row.flags;
        EXPECT_EQ(action.command, row.expect.command) << row.vKey << " flags " << row.flags;
    }
}

// The codes 0x25 to 0x28 are Left, Up, Right and Down. The pressed key must come back in
// action.vKey, since the kind alone does not tell the direction.
TEST(MemoKeys, ArrowsMoveTheFocusTheirWay) {
    for (int32_t vKey = 0x25; vKey <= 0x28; ++vKey) {
        CMemoAction action = MemoKeyAction(vKey, State(kCtrl));
        EXPECT_EQ(action.kind, EMemoAction::moveFocus);
        EXPECT_EQ(action.vKey, vKey);
    }
    // The codes just outside the range, 0x24 (Home) and 0x29, catch a bound that is off by one.
    EXPECT_EQ(MemoKeyAction(0x24, State(0)).kind, EMemoAction::none);
    EXPECT_EQ(MemoKeyAction(0x29, State(0)).kind, EMemoAction::none);
}

// An icon click needs its own flag: a link does not make the voice icon play. For a double click,
// ringing blocks the plain and the Ctrl form but not Ctrl+Shift, while an open dialog blocks it
// with or without those keys.
TEST(MemoMouse, Bindings) {
    struct Row {
        EMemoMouse event;
        int flags;
        Expect expect;
    };
    const Row rows[] = {
        {EMemoMouse::rightDown, kRinging, {EMemoAction::showMenu, 0}},
        {EMemoMouse::rightDown, kDialog, kNone},
        {EMemoMouse::leftDownVoiceIcon, kVoice, {EMemoAction::playVoice, 0}},
        {EMemoMouse::leftDownVoiceIcon, kLink, kNone},
        {EMemoMouse::leftDownLinkIcon, kLink, {EMemoAction::openLink, 0}},
        {EMemoMouse::leftDownLinkIcon, kVoice, kNone},
        {EMemoMouse::leftDownCheckBox, 0, {EMemoAction::toggleCheckBox, 0}},
        {EMemoMouse::leftDownElsewhere, kDialog, {EMemoAction::startMoveOrSize, 0}},
        {EMemoMouse::doubleClick, 0, {EMemoAction::command, 32776}},
        {EMemoMouse::doubleClick, kShift, {EMemoAction::command, 32776}},
        {EMemoMouse::doubleClick, kRinging, kNone},
        {EMemoMouse::doubleClick, kCtrl, {EMemoAction::command, 32840}},
        {EMemoMouse::doubleClick, kCtrl | kRinging, kNone},
        {EMemoMouse::doubleClick, kCtrl | kShift, {EMemoAction::command, 32780}},
        {EMemoMouse::doubleClick, kCtrl | kShift | kRinging, {EMemoAction::command, 32780}},
        {EMemoMouse::doubleClick, kDialog, kNone},
        {EMemoMouse::doubleClick, kCtrl | kShift | kDialog, kNone},
        {EMemoMouse::dragEnd, kCtrl, {EMemoAction::offerMerge, 0}},
        {EMemoMouse::dragEnd, 0, kNone},
        {EMemoMouse::dragEnd, kCtrl | kDialog, kNone},
    };
    for (const Row& row : rows) {
        CMemoAction action = MemoMouseAction(row.event, State(row.flags));
        EXPECT_EQ(action.kind, row.expect.kind) << static_cast<int>(row.event) << " flags " << row.flags;
        EXPECT_EQ(action.command, row.expect.command) << static_cast<int>(row.event) << " flags " << row.flags;
    }
}

}  // namespace
