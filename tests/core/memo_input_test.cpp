/*
 * Checks which action MemoKeyAction and MemoMouseAction choose for a key or mouse event in a given
 * window state. A table row packs the state into flag bits, State spreads them over a
 * CMemoInputState, and the kind and command of the returned action are compared with the row. The
 * many rows that expect no action matter as much as the others: they fix what is blocked while a
 * memo rings or a dialog is open.
 */
#include "memowindow/memo_input.h"

#include <gtest/gtest.h>

namespace {

// One bit per condition, so a row can combine them: ctrl | link is 1 + 32 = 33.
enum Flag { ctrl = 1, shift = 2, ringing = 4, dialog = 8, voice = 16, link = 32, transparent = 64, noText = 128 };

// A condition that is not in flags becomes false. State(0) is thus a memo with text, without voice
// or link, not ringing and with no dialog open.
CMemoInputState State(int flags) {
    CMemoInputState s;
    s.ctrl = flags & ctrl;
    s.shift = flags & shift;
    s.ringing = flags & ringing;
    s.dialogOpen = flags & dialog;
    s.hasVoice = flags & voice;
    s.hasLink = flags & link;
    s.transparent = flags & transparent;
    s.displayTextEmpty = flags & noText;
    return s;
}

struct Expect {
    EMemoAction kind;
    int command;
};

// The command has to be 0 as well, so an ignored event cannot carry a command number along.
const Expect kNone{EMemoAction::none, 0};

TEST(MemoKeys, Bindings) {
    struct Row {
        int32_t vKey;
        int flags;
        Expect expect;
    };
    // Key 0x0D has two meanings: with a link it gives 32870, without one or with ctrl held it
    // gives 32776, and ringing blocks both. Key 0x2E goes on working while the memo rings and when
    // its text is empty. An open dialog blocks the keys tried with it, even those that ringing
    // lets through.
    const Row rows[] = {
        {0x0D, 0, {EMemoAction::command, 32776}},
        {0x0D, link, {EMemoAction::command, 32870}},
        {0x0D, link | ringing, kNone},
        {0x0D, ctrl | link, {EMemoAction::command, 32776}},
        {0x0D, ctrl | ringing, kNone},
        {0x2E, noText, {EMemoAction::command, 32779}},
        {0x2E, ringing, {EMemoAction::command, 32779}},
        {0x2E, ctrl, {EMemoAction::command, 32780}},
        {0x74, transparent, {EMemoAction::recapture, 0}},
        {0x74, 0, kNone},
        {'B', ctrl, {EMemoAction::command, 32888}},
        {'C', ctrl | shift, {EMemoAction::command, 32782}},
        {'D', ctrl, {EMemoAction::command, 32832}},
        {'H', ctrl, {EMemoAction::command, 32824}},
        {'P', ctrl, {EMemoAction::command, 32885}},
        {'P', ctrl | noText, kNone},
        {'Q', ctrl, {EMemoAction::command, 32840}},
        {'R', ctrl, {EMemoAction::command, 32810}},
        {'V', ctrl, {EMemoAction::command, 32777}},
        {'V', 0, kNone},
        {'X', ctrl, kNone},
        {0x0D, dialog, kNone},
        {0x2E, dialog, kNone},
        {'C', ctrl | dialog, kNone},
    };
    for (const Row& row : rows) {
        CMemoAction action = MemoKeyAction(row.vKey, State(row.flags));
        EXPECT_EQ(action.kind, row.expect.kind) << row.vKey << " flags " << row.flags;
        EXPECT_EQ(action.command, row.expect.command) << row.vKey << " flags " << row.flags;
    }
}

TEST(MemoKeys, ArrowsMoveTheFocusTheirWay) {
    // The action hands the key code on, and the code alone tells the direction. Holding ctrl does
    // not get in the way.
    for (int32_t vKey = 0x25; vKey <= 0x28; ++vKey) {
        CMemoAction action = MemoKeyAction(vKey, State(ctrl));
        EXPECT_EQ(action.kind, EMemoAction::moveFocus);
        EXPECT_EQ(action.vKey, vKey);
    }
    // The codes just below and just above the range 0x25 to 0x28 check both of its ends.
    EXPECT_EQ(MemoKeyAction(0x24, State(0)).kind, EMemoAction::none);
    EXPECT_EQ(MemoKeyAction(0x29, State(0)).kind, EMemoAction::none);
}

TEST(MemoMouse, Bindings) {
    struct Row {
        EMemoMouse event;
        int flags;
        Expect expect;
    };
    // A click on an icon acts only if the memo has the thing it stands for, so the voice icon does
    // nothing on a memo with only a link. For a double click, ctrl with shift is a case of its own
    // and also works while ringing, whereas ctrl alone and no key at all are then ignored. An open
    // dialog stops the menu, double clicks and merging, but a memo can still be moved or sized.
    const Row rows[] = {
        {EMemoMouse::rightDown, ringing, {EMemoAction::showMenu, 0}},
        {EMemoMouse::rightDown, dialog, kNone},
        {EMemoMouse::leftDownVoiceIcon, voice, {EMemoAction::playVoice, 0}},
        {EMemoMouse::leftDownVoiceIcon, link, kNone},
        {EMemoMouse::leftDownLinkIcon, link, {EMemoAction::openLink, 0}},
        {EMemoMouse::leftDownLinkIcon, voice, kNone},
        {EMemoMouse::leftDownCheckBox, 0, {EMemoAction::toggleCheckBox, 0}},
        {EMemoMouse::leftDownElsewhere, dialog, {EMemoAction::startMoveOrSize, 0}},
        {EMemoMouse::doubleClick, 0, {EMemoAction::command, 32776}},
        {EMemoMouse::doubleClick, shift, {EMemoAction::command, 32776}},
        {EMemoMouse::doubleClick, ringing, kNone},
        {EMemoMouse::doubleClick, ctrl, {EMemoAction::command, 32840}},
        {EMemoMouse::doubleClick, ctrl | ringing, kNone},
        {EMemoMouse::doubleClick, ctrl | shift, {EMemoAction::command, 32780}},
        {EMemoMouse::doubleClick, ctrl | shift | ringing, {EMemoAction::command, 32780}},
        {EMemoMouse::doubleClick, dialog, kNone},
        {EMemoMouse::doubleClick, ctrl | shift | dialog, kNone},
        {EMemoMouse::dragEnd, ctrl, {EMemoAction::offerMerge, 0}},
        {EMemoMouse::dragEnd, 0, kNone},
        {EMemoMouse::dragEnd, ctrl | dialog, kNone},
    };
    for (const Row& row : rows) {
        CMemoAction action = MemoMouseAction(row.event, State(row.flags));
        EXPECT_EQ(action.kind, row.expect.kind) << static_cast<int>(row.event) << " flags " << row.flags;
        EXPECT_EQ(action.command, row.expect.command) << static_cast<int>(row.event) << " flags " << row.flags;
    }
}

}  // namespace
