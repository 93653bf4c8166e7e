/*
 * Carries the mark in last_ from tick to tick, so DecideChime can hold back a repeat within the
 * minute.
 */
#include "shell/signal_chime.h"

#include "base/datetime.h"

ChimeKind CSignalChime::OnSignalTimer() {
    const CChimeDecision decision = DecideChime(settings_, clock_.Now(), last_);
    last_ = decision.last;
    if (decision.kind != ChimeKind::none) player_.Play(decision.waveFile);
    return decision.kind;
}
