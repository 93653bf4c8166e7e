// A ringing alarm on its memo window: the memo sounds, opens its associated
// file, comes out in front and blinks at each refresh tick until the alarm
// is confirmed or put off.
#pragma once

class CMemoWnd;
class IMemoHost;

class CMemoRinging {
public:
    CMemoRinging(CMemoWnd& memo, IMemoHost& host) : memo_(memo), host_(host) {}
    CMemoRinging(const CMemoRinging&) = delete;
    CMemoRinging& operator=(const CMemoRinging&) = delete;

    bool On() const { return on_; }
    void SetOn(bool on) { on_ = on; }

    // The refresh tick's alarm step: a due alarm starts ringing.
    void RingWhenDue();
    // Sound (the memo's voice clip, else the common alarm sound), the
    // associated file opened, the memo shown and in front.
    void Start();
    // "■■ 確認 ■■": settled up to now and moved to the next occurrence.
    void Confirm();
    // "n分後に再通知": rings again after "RecallTime" minutes.
    void Remind();

    // While ringing, every second paint inverts the inside of the memo:
    // the phase the next paint draws in.
    bool BlinkPhase() const { return blinkPhase_; }
    void SetBlinkPhase(bool phase) { blinkPhase_ = phase; }

private:
    CMemoWnd& memo_;
    IMemoHost& host_;
    bool on_ = false;
    bool blinkPhase_ = false;
};
