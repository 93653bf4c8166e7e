/*
 * Runs one timer tick, storing the new mark before any sound is played.
 */
#include "shell/signal_chime.h"

#include "base/datetime.h"

EChimeKind CSignalChime::OnSignalTimer() {
    const CChimeDecision decision = DecideChime(settings_, clock_.Now(), last_);
    last_ = decision.last;
    if (decision.kind != EChimeKind::none) player_.Play(decision.waveFile);
    return decision.kind;
}
