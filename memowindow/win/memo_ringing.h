// A ringing alarm on its memo window: the memo sounds, opens its associated
// file, comes out in front and blinks at each refresh tick until the alarm
// is confirmed or put off.
#pragma once

class CMemoWnd;
struct CMemoHost;

class CMemoRinging {
public:
    CMemoRinging(CMemoWnd& memo, const CMemoHost& host) : memo_(memo), host_(host) {}
    CMemoRinging(const CMemoRinging&) = delete;
    CMemoRinging& operator=(const CMemoRinging&) = delete;

    bool On() const { return on_; }
    void SetOn(bool on) { on_ = on; }

    // The refresh tick's alarm step: a due alarm starts ringing.
    void RingWhenDue();
    // Sound (the memo's voice clip, else the common alarm sound), the
    // associated file opened, the memo shown and in front.
    void Start();
    // "■■ 確認 ■■": settled up to now and moved to the next occurrence,
    // stored when that changed the record. True when the memo, a secret
    // one, is to offer to hide (OfferToHide).
    bool Confirm();
    // "すぐに非表示にしますか？", and hidden on yes.
    void OfferToHide();
    // "n分後に再通知": rings again after "RecallTime" minutes.
    void Remind();

    // While ringing, every second paint inverts the inside of the memo:
    // the phase the next paint draws in.
    bool BlinkPhase() const { return blinkPhase_; }
    void SetBlinkPhase(bool phase) { blinkPhase_ = phase; }

private:
    CMemoWnd& memo_;
    const CMemoHost& host_;
    bool on_ = false;
    bool blinkPhase_ = false;
};
