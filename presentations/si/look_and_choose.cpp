/*
 * Runs a page of four scenes: a hub whose buttons play speech segments, then three questions
 * judged against a key. The frame scripts set up in attach wire the buttons as the timeline
 * reaches them, and aFun serves the `a` buttons throughout, choosing by the current scene. The
 * tune is shared state: frame1 fetches it into `sd`, which has to happen before it can play, and
 * `sc` holds the channel of its latest play.
 */
#include "presentations/si/look_and_choose.h"

#include "host/module_host_api.h"

namespace course::si {

void LookAndChoose::attach() {
    onFrame(1, &LookAndChoose::frame1);
    onFrame(row_.hub, &LookAndChoose::hubFrame);
    // Before the segment ends, which replace it where the last of them is the stop frame too.
    onFrame(row_.stop, [this] { root().stop(); });
    // The contract ties the label `go` to the hub frame, so a finished segment comes back to the
    // choice buttons.
    for (const int end : row_.ends) onFrame(end, [this] { root().gotoAndStop("go"); });
    onFrame(row_.q1, &LookAndChoose::firstQuestionFrame);
    onFrame(row_.q2(), &LookAndChoose::secondQuestionFrame);
}

void LookAndChoose::frame1() {
    // Wired before the tune starts: a missing `sond` throws in playTuneTwice and ends this step,
    // but the way back already works.
    onClick(get("_back"), &LookAndChoose::backF);
    sd = root().library().sound("sond");
    playTuneTwice();
    onClick(get("_xia"), &LookAndChoose::xiaF);
}

void LookAndChoose::hubFrame() {
    root().stop();
    for (i = 1; i <= kChoices; ++i) {
        onClick(get("a", i), &LookAndChoose::aFun);
        onClick(get("b", i), &LookAndChoose::bFun);
    }
}

void LookAndChoose::firstQuestionFrame() {
    onClick(get("_back"), &LookAndChoose::backF);
    onClick(get("_shang"), &LookAndChoose::shangF);
    onClick(get("_next_btn"), &LookAndChoose::nextF);
    wireQuestion(1);
}

// The third question has no script: it keeps these instances, and with them their listeners.
void LookAndChoose::secondQuestionFrame() {
    onClick(get("_prev_btn"), &LookAndChoose::prevF);
    onClick(get("_shang"), &LookAndChoose::shangF);
    onClick(get("_back"), &LookAndChoose::backF);
    wireQuestion(2);
}

void LookAndChoose::wireQuestion(int question) {
    // The first two questions may hold different instances of the `a` buttons, so both wire their
    // own.
    for (i = 1; i <= kChoices; ++i) onClick(get("a", i), &LookAndChoose::aFun);
    const SoundButton* sound = soundButtonOf(row_, question);
    // Null means that the row gives this question no sound button.
    if (!sound) return;
    rt::DisplayObject& button = get(sound->button);
    switch (sound->handler) {
        case SoundHandler::sondPlay: return onClick(button, &LookAndChoose::sondPlay);
        case SoundHandler::sdPlay: return onClick(button, &LookAndChoose::sdPlay);
        case SoundHandler::sdPlay1: return onClick(button, &LookAndChoose::sdPlay1);
        case SoundHandler::sdPlay2: return onClick(button, &LookAndChoose::sdPlay2);
    }
}

void LookAndChoose::backF() {
    hostOf(*this).caidanLoader();
}

// The keys of scene2 and scene3 vary by row; that of scene4 is the same for all rows.
void LookAndChoose::aFun(rt::Event& e) {
    if (inScene("scene1"))
        playSegment("a", e.current());
    else if (inScene("scene2"))
        judge(e.current(), row_.k2);
    else if (inScene("scene3"))
        judge(e.current(), row_.k3);
    else if (inScene("scene4"))
        judge(e.current(), kK4);
}

void LookAndChoose::bFun(rt::Event& e) {
    playSegment("b", e.current());
}

void LookAndChoose::xiaF() {
    // Stopped first, because playTuneOnce overwrites `sc` and the old channel would be out of
    // reach. frame1 sets `sc` before it wires `_xia`.
    sc->stop();
    playTuneOnce();
    root().gotoAndStop(1, "scene2");
}

// The `else` matters: after the jump to scene3 a second plain `if` could match as well and skip a
// question. In scene4 the page stays where it is.
void LookAndChoose::nextF() {
    stage().mixer().stopAll();
    if (inScene("scene2"))
        root().gotoAndStop(1, "scene3");
    else if (inScene("scene3"))
        root().gotoAndStop(1, "scene4");
    playTuneTwice();
}

void LookAndChoose::prevF() {
    stage().mixer().stopAll();
    if (inScene("scene3"))
        root().gotoAndStop(1, "scene2");
    else if (inScene("scene4"))
        root().gotoAndStop(1, "scene3");
    playTuneTwice();
}

// Plays no tune itself, unlike nextF and prevF: the jump lands on frame 1, whose script starts it.
void LookAndChoose::shangF() {
    stage().mixer().stopAll();
    root().gotoAndPlay(1, "scene1");
}

void LookAndChoose::sound_complete() {
    playTuneOnce();
}

// Finds the segment by comparing addresses: a click on `b3` matches at 3 and plays from
// kSegmentLabels[2]. An object that matches none does nothing.
void LookAndChoose::playSegment(std::string_view prefix, const rt::DisplayObject& clicked) {
    for (int segment = 1; segment <= kChoices; ++segment)
        if (&clicked == &get(prefix, segment)) return root().gotoAndPlay(kSegmentLabels[segment - 1]);
}

// With key 2, only a click on `a2` counts as right.
void LookAndChoose::judge(const rt::DisplayObject& clicked, int key) {
    feedback_.answer(&clicked == &get("a", key));
}

// The question must have a sound button in its row, since the result is used without a null test.
void LookAndChoose::playSoundClip(int question) {
    get<rt::Clip>(soundButtonOf(row_, question)->clip).gotoAndPlay(2);
}

void LookAndChoose::playTuneOnce() {
    if (!sd) throw rt::MissingInstance("sond");
    sc = stage().mixer().play(sd, this);
}

// The second play, started by sound_complete, gets no end listener, so the tune stops after two
// rounds.
void LookAndChoose::playTuneTwice() {
    playTuneOnce();
    onSoundEnd(*sc, &LookAndChoose::sound_complete);
}

}  // namespace course::si
