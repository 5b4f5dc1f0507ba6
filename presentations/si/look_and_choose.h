#pragma once
// The look-and-choose module `si`: four segments to explore in "scene1", then a question in each of "scene2" to
// "scene4".
#include <memory>
#include <string_view>

#include "host/answer_feedback.h"
#include "presentations/si/rows.h"
#include "runtime/core/module_script.h"

namespace course::si {

class LookAndChoose : public rt::ModuleScript {
public:
    explicit LookAndChoose(const Row& row) : row_(row) {}
    void attach() override;

    std::shared_ptr<const rt::SoundAsset> sd;  // the tune `sond`
    std::shared_ptr<rt::SoundChannel> sc;      // its latest play
    int i = 0;

private:
    void frame1();
    void hubFrame();
    void firstQuestionFrame();
    void secondQuestionFrame();
    void wireQuestion(int question);

    void backF();
    void aFun(rt::Event& e);
    void bFun(rt::Event& e);
    void xiaF();
    void nextF();
    void prevF();
    void shangF();
    void sound_complete();
    void sondPlay() { playSoundClip(1); }
    void sdPlay() { playSoundClip(1); }
    void sdPlay1() { playSoundClip(1); }
    void sdPlay2() { playSoundClip(2); }

    bool inScene(std::string_view scene) const { return root().currentScene() == scene; }
    void playSegment(std::string_view prefix, const rt::DisplayObject& clicked);
    void judge(const rt::DisplayObject& clicked, int key);
    void playSoundClip(int question);
    void playTuneOnce();
    void playTuneTwice();

    const Row& row_;
    AnswerFeedback feedback_{*this};
};

}  // namespace course::si
