// The memo geometry, text layout and paint work on stored values that may
// be anything: margins, spacing, frame kinds, rectangles, check marks and
// text bytes. None of them may crash, overflow or lose the check states.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

#include "memowindow/check_rows.h"
#include "memowindow/hit_test.h"
#include "memowindow/memo_paint.h"
#include "memowindow/monitors.h"
#include "memowindow/posix/test_canvas.h"
#include "memowindow/relayout.h"
#include "memowindow/snap.h"
#include "store/arrange.h"
#include "store/collation.h"

namespace {

// Calls abort rather than assert, so the checks also work in builds with NDEBUG, and the fuzzer
// reports the input as a crash.
void Require(bool ok) {
    if (!ok) std::abort();
}

// Mostly small values, sometimes the extremes.
int32_t Value(FuzzedDataProvider& in) {
    // One choice in four gives the full int32_t range, the other three -40 to 400. When the input
    // has run out the provider returns the lower bound, so the choice is 0 and the value is the
    // smallest int32_t.
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return in.ConsumeIntegral<int32_t>();
        default:
            return in.ConsumeIntegralInRange(-40, 400);
    }
}

// The four values are drawn independently, so a rectangle may be empty or inverted, or its width
// may not fit in an int32_t.
CRect Rect(FuzzedDataProvider& in) {
    return CRect{Value(in), Value(in), Value(in), Value(in)};
}

CPoint Point(FuzzedDataProvider& in) {
    return CPoint{Value(in), Value(in)};
}

// The results are dropped: these calls need only return without crashing, and an overflow shows up
// when the build has a sanitizer for it.
void Geometry(FuzzedDataProvider& in) {
    memo::HitTest(Point(in), Rect(in), memo::CBorderMetrics{Value(in), Value(in), Value(in)}, in.ConsumeBool(),
                  in.ConsumeIntegralInRange(0, 2));
    memo::SnapMove(Rect(in), Point(in), Point(in), Value(in));
    const auto side = static_cast<memo::ESizeSide>(in.ConsumeIntegralInRange(1, 8));
    memo::SnapSize(Rect(in), side, Value(in), memo::CAspect{in.ConsumeBool(), Value(in), Value(in)});
    memo::MoveConfinement(Rect(in), Point(in), Value(in), Value(in));
    memo::KeepInsideDesktop(Rect(in), memo::CMonitor{Rect(in), Rect(in)});
    memo::CRelayoutInput r;
    r.current = Rect(in);
    r.sizeMode = in.ConsumeIntegralInRange(0, 2);
    r.frameWidth = Value(in);
    r.marginX = Value(in);
    r.marginY = Value(in);
    r.textSize = memo::CExtent{Value(in), Value(in)};
    r.pictureSize = memo::CExtent{Value(in), Value(in)};
    r.iconColumn = in.ConsumeBool();
    r.checkColumn = in.ConsumeBool();
    r.workArea = Rect(in);
    memo::ComputeRelayout(r);
}

void Monitors(FuzzedDataProvider& in) {
    std::vector<memo::CMonitor> monitors(in.ConsumeIntegralInRange(0, 3));
    for (memo::CMonitor& m : monitors) m = memo::CMonitor{Rect(in), Rect(in)};
    const CRect r = Rect(in);
    memo::IsReachable(r, monitors);
    memo::ShownPlace(r, monitors);
    // An empty list is good input for the two calls above, but MonitorOf returns an index, and no
    // index is valid in an empty list.
    if (!monitors.empty()) Require(memo::MonitorOf(r, monitors) < monitors.size());
}

void Arrange(FuzzedDataProvider& in) {
    std::vector<CArrangeMemo> memos(in.ConsumeIntegralInRange(0, 6));
    std::vector<CNeighbourMemo> neighbours;
    for (CArrangeMemo& m : memos) {
        m.rect = Rect(in);
        m.pinned = in.ConsumeBool();
        m.visible = in.ConsumeBool();
        m.displayText = in.ConsumeRandomLengthString(8);
        // One neighbour per memo in the same order, so an index into one list is good for the
        // other.
        neighbours.push_back(CNeighbourMemo{CPoint{m.rect.left, m.rect.top}, m.visible});
    }
    const CArrangeSettings settings{in.ConsumeBool(), Value(in), Value(in)};
    const std::vector<CArrangeMove> moves =
        PlanArrange(memos, in.ConsumeIntegralInRange(32833, 32838), settings, CollateLess);
    // A move names its memo by index, which must exist, and a pinned memo must never be moved.
    for (const CArrangeMove& m : moves) Require(m.memo < memos.size() && !memos[m.memo].pinned);
    // The focused memo is drawn from 0 to size() - 1, which would wrap round to a huge number for
    // an empty list.
    if (!memos.empty()) {
        const int32_t found = FocusNeighbour(neighbours, in.ConsumeIntegralInRange<size_t>(0, memos.size() - 1),
                                             in.ConsumeIntegralInRange(0x25, 0x28));
        // -1 is allowed beside the indices of the list, as the answer that names no memo.
        Require(found >= -1 && found < static_cast<int32_t>(memos.size()));
    }
}

void Paint(FuzzedDataProvider& in) {
    // The ranges take in zero and negative metrics on purpose of the checks below, which must hold
    // for those too.
    const memo::CMonoMeasure measure(in.ConsumeIntegralInRange(-2, 12), in.ConsumeIntegralInRange(-4, 24),
                                     in.ConsumeIntegralInRange(-20, 30));
    CMemoData m;
    m.frameKind = in.ConsumeIntegralInRange(-1, 19);
    m.marginX = Value(in);
    m.marginY = Value(in);
    m.lineSpacing = Value(in);
    m.textEffect = in.ConsumeIntegralInRange(0, 3);
    m.pinned = in.ConsumeBool();
    m.transparent = in.ConsumeBool();
    if (in.ConsumeBool()) m.voiceFile = "v";
    if (in.ConsumeBool()) m.linkFile = "l";
    m.checkMarks = in.ConsumeRandomLengthString(12);
    // Takes all the bytes that are left, so nothing can be drawn from the input after this line.
    const std::string shown = in.ConsumeRemainingBytesAsString();
    const std::string before = m.checkMarks;

    memo::CPaintState s;
    s.client = CRect{0, 0, 48, 40};
    s.ringing = true;
    s.focused = true;
    memo::CTestCanvas canvas(48, 40, 0xFFFFFF, measure);
    const memo::CCheckColumn column = memo::PaintMemo(canvas, memo::PlanPaint(m, s), m, shown, memo::CSystemColors{});
    // Only emptiness is compared: painting may not drop all the check marks, nor make some where
    // there were none.
    Require(before.empty() == m.checkMarks.empty());
    Require(column.rowHeight >= 1);
    // The client area is 40 high, so y from -2 to 43 probes above it, through it and below it.
    for (int32_t y = -2; y < 44; y += 3) {
        const int32_t row = memo::CheckRowAt(column, m.checkMarks.size(), CPoint{column.origin.x + 1, y});
        // A hit must lie both within the rows of the column and within the stored marks, so that
        // it can index checkMarks; -1 stands for no row.
        Require(row >= -1 && row < column.rows && (row < 0 || static_cast<size_t>(row) < m.checkMarks.size()));
    }
}

}  // namespace

// All four parts draw from one provider in turn, so what one consumes shifts the input of the
// next. Paint must stay last because it uses up the rest.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    Geometry(in);
    Monitors(in);
    Arrange(in);
    Paint(in);
    return 0;
}
