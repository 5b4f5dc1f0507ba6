// The look-and-choose module: the layout that its code needs, segments whose speech fits, and questions to which the
// key is the one true answer.
#include <algorithm>
#include <functional>
#include <regex>
#include <set>

#include "presentations/si/rows.h"
#include "tools/check_content/contract.h"

namespace course::si {
namespace {

using namespace check;

constexpr int kNeutral = 5;

// A syllable or a letter, however it was spelt: v is ü, and a bare letter has tone 0.
struct Pinyin {
    std::string initial, final;
    int tone = 0;

    bool operator==(const Pinyin&) const = default;
};

// From numbered pinyin, in which ju is jv.
Pinyin parse(const std::string& numbered) {
    static const std::regex kParts("([^aoeiuv1-5]*)([a-z]*)([1-5]?)");
    std::smatch parts;
    if (!std::regex_match(numbered, parts, kParts)) throw Violation("", '"' + numbered + "\" is not pinyin");
    Pinyin pinyin{parts[1], parts[2], parts[3].length() ? std::stoi(parts[3]) : 0};
    if (pinyin.final.starts_with('u') && pinyin.initial.find_first_of("jqxy") == 0) pinyin.final[0] = 'v';
    return pinyin;
}

// The syllables of a speech file's name.
std::vector<Pinyin> heardIn(const Instance& speaker) {
    static const std::regex kSyllable("[a-z]+[1-5]");
    const Strings sounds = speaker.sounds();
    if (sounds.size() != 1) throw Violation(speaker.path(), "expected it to say one thing");
    std::vector<Pinyin> syllables;
    for (std::sregex_iterator it(sounds[0].begin(), sounds[0].end(), kSyllable), end; it != end; ++it)
        syllables.push_back(parse(it->str()));
    if (syllables.empty()) throw Violation(speaker.path(), "expected it to speak");
    return syllables;
}

// The first text of a card.
Pinyin writtenOn(const Instance& card) {
    const Strings texts = card.texts();
    if (texts.empty()) throw Violation(card.path(), "expected it to show pinyin");
    return parse(spokenForm(texts.front()));
}

// Whether a teacher would accept the writing for what was heard. A vowel alone stands for any syllable that ends in it.
bool spells(const Pinyin& written, const Pinyin& heard) {
    if (written.final.empty()) {
        const bool soundsLikeItsVowel = (written.initial == "y" && heard.final == "i") ||  //
                                        (written.initial == "w" && heard.final == "u");
        return written.initial == heard.initial || (heard.initial.empty() && soundsLikeItsVowel);
    }
    return (written.initial.empty() || written.initial == heard.initial) && written.final == heard.final &&
           (written.tone == 0 || written.tone == heard.tone);
}

void checkLayout(Page& page, const Row& row) {
    const int q3 = row.q2() + 1;
    requireScenes(page, {"scene1", "scene2", "scene3", "scene4"});
    requireFrames(page, q3);
    requireSound(page, "sond");
    if (page.timeline().sceneAt(row.q1).name != "scene2") page.error("", "scene2 is not the first question frame");
    if (page.timeline().labelFrame("go") != row.hub) page.error("", "\"go\" is not the hub frame");
    for (int k = 0; k < kChoices; ++k) {
        const int start = page.timeline().labelFrame(kSegmentLabels[k]);
        if (start <= (k ? row.ends[k - 1] : row.hub) || start >= row.ends[k])
            page.error("", std::string(kSegmentLabels[k]) + " lies outside its segment");
    }

    const auto stays = [&page](const std::string& name, Kind kind, Frames over) {
        requireInstance(page, name, kind, over);
        requireSameInstance(page, name, over);
    };
    stays("_back", Kind::Button, kAllFrames);
    stays("_xia", Kind::Button, {1, row.stop});
    for (int k = 1; k <= kChoices; ++k) {
        stays(rt::numberedName("a", k), Kind::Button, {row.hub, row.stop});
        stays(rt::numberedName("b", k), row.bClips ? Kind::Clip : Kind::Button, {row.hub, row.stop});
        requireInstance(page, rt::numberedName("a", k), Kind::Button, {row.q1});
        stays(rt::numberedName("a", k), Kind::Button, {row.q2(), q3});
    }
    stays("_shang", Kind::Button, {row.q1, q3});
    stays("_next_btn", Kind::Button, {row.q1, row.q2()});
    stays("_prev_btn", Kind::Button, {row.q2(), q3});
    for (const char* name : {"duimc", "cuomc"}) requireInstance(page, name, Kind::Clip, {row.q1, q3});
    for (const int question : {1, 2}) {
        if (const SoundButton* sound = soundButtonOf(row, question)) {
            requireInstance(page, sound->button, Kind::Button, {row.q1 + question - 1});
            requireInstance(page, sound->clip, Kind::Clip, {row.q1 + question - 1});
        }
    }
}

void checkCards(Page& page, const Row& row) {
    page.goTo(row.hub);
    std::set<Strings> labels;
    for (const Instance& card : page.numbered("b", 1, kChoices))
        page.expect(labels.insert(card.texts()).second, card, "repeats another card's syllable");
}

// Each segment speaks, no utterance cuts the one before short, and the last is over when the segment is.
void checkSegments(Page& page, const Row& row) {
    page.goTo(row.hub);
    CoursePlayer& live = page.live();
    for (int k = 1; k <= kChoices; ++k) {
        live.mixer().stopAll();
        const size_t before = live.plays().size();
        live.click("a", k);
        for (int left = row.stop; left > 0 && live.root().isPlaying(); --left) live.step();
        page.expect(live.plays().size() > before, page.get("a", k), "starts a segment that says nothing");
        for (size_t play = before; play < live.plays().size(); ++play)
            page.expect(live.plays()[play].state == testing_player::Play::State::Completed, page.get("a", k),
                        "starts a segment too short for " + live.plays()[play].stem);
    }
}

// The faces `face1` to `face4` are numbered by place; only where it lies ties one to an answer button.
int placeOf(Page& page, const Instance& answer) {
    for (int place = 1; place <= kChoices; ++place)
        if (&page.topmostAt(page.get("face", place).origin()) == &answer.object()) return place;
    throw Violation(answer.path(), "lies under no face");
}

// The first two questions dictate a sound, last of all; the third shows a syllable, and `say1` to `say4` name the
// faces.
bool isTrue(Page& page, const Row& row, int question, int place) {
    if (question == 3) {
        const Pinyin shown = writtenOn(page.get("prompt"));
        return std::ranges::any_of(heardIn(page.get("say", place)), std::bind_front(spells, shown));
    }
    const SoundButton* sound = soundButtonOf(row, question);
    const Instance prompt = page.get(sound ? sound->clip : "prompt");
    const std::vector<Pinyin> heard = heardIn(prompt);
    const Pinyin& dictated = heard.back();
    // A child who cannot read might take the tone from any syllable of the word.
    const auto agrees = [&dictated](const Pinyin& said) { return said.tone == dictated.tone || said.tone == kNeutral; };
    page.expect(std::ranges::all_of(heard, agrees), prompt, "says two different tones");
    page.expect(heardIn(page.get("title")).back() == dictated, page.get("title"), "dictates another sound");
    return spells(writtenOn(page.get("face", place)), dictated);
}

void checkQuestions(Page& page, const Row& row) {
    std::set<int> truePlaces;
    int question = 0;
    for (const int key : {row.k2, row.k3, kK4}) {
        page.goTo(row.q1 + question++);
        for (int k = 1; k <= kChoices; ++k) {
            const int place = placeOf(page, page.get("a", k));
            page.expect(isTrue(page, row, question, place) == (k == key), page.get("a", k),
                        (k == key ? "is the key but false" : "is true but not the key") +
                            (" in question " + std::to_string(question)));
            if (k == key) truePlaces.insert(place);
        }
    }
    if (std::ssize(truePlaces) < question) page.error("", "two questions have their answer in the same place");
}

void checkPage(Page& page) {
    const Row& row = page.row(kRows);
    checkLayout(page, row);
    checkCards(page, row);
    checkSegments(page, row);
    checkQuestions(page, row);
    for (const char* name : {"duimc", "cuomc"}) requireFeedback(page, name);
}

}  // namespace

check::Contracts contracts() {
    return {{"si", checkPage}};
}

}  // namespace course::si
