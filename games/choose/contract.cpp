// Click-to-choose: an item is right exactly when what it shows and says answers the title's question.
#include "tools/check_content/contract.h"

#include <algorithm>

#include "games/choose/rows.h"
#include "runtime/core/clip.h"

namespace course::choose {
namespace {

using namespace check;

constexpr int kLongestAnimation = 120;  // frames

bool isPinyin(const std::string& text) {
    const std::string spoken = spokenForm(text);
    return spoken.front() >= 'a' && spoken.front() <= 'z';
}

bool among(const Strings& all, const std::string& one) {
    return std::ranges::find(all, one) != all.end();
}

// The pinyin that shows in an instance, as it is spoken, but for what only glosses a character beneath it.
Strings pinyinIn(const Instance& instance) {
    const Strings texts = instance.texts();
    Strings found;
    for (std::size_t at = 0; at < texts.size(); ++at) {
        const bool glosses = at + 1 < texts.size() && !isPinyin(texts[at + 1]) && texts[at + 1].size() > 1;
        if (isPinyin(texts[at]) && !glosses) found.push_back(spokenForm(texts[at]));
    }
    return found;
}

Strings heardFrom(const Instance& instance) {
    const Strings sounds = instance.sounds();
    if (sounds.empty()) throw Violation(instance.path(), "says nothing");
    return syllablesOf(sounds.front());
}

// The letters or syllables in the title, or what the button `question` says on a page that must not write them.
Strings asked(Page& page) {
    return page.root().has("question") ? heardFrom(page.get("question")) : pinyinIn(page.get("title"));
}

// A picture counts by the initial of its word.
bool answers(const Instance& item, const Strings& question) {
    const Strings shown = pinyinIn(item);
    if (shown.empty()) return among(question, initialOf(heardFrom(item).front()));
    return std::ranges::all_of(shown, [&](const std::string& one) { return among(question, one); });
}

void checkSpeech(Page& page, const Instance& item) {
    const Strings shown = pinyinIn(item);
    if (shown.empty()) return;
    // A letter is called by its first tone, with a teaching vowel if it is an initial.
    for (const std::string& said : item.sounds()) {
        const bool isLetter = said.ends_with('1') && (among(shown, said.substr(0, said.size() - 1)) ||  //
                                                      among(shown, initialOf(said)));
        page.expect(among(shown, said) || isLetter, item, "says " + said + ", which it does not show");
    }
    page.expect(!item.sounds().empty(), item, "says nothing");
}

// Code only starts an item, so the item itself must wait, come to rest, and stay found if it is right.
void checkTimeline(Page& page, const Instance& item, bool right) {
    auto* clip = dynamic_cast<rt::Clip*>(&item.object());
    if (!clip) return;
    page.live().step(2);
    page.expect(clip->currentFrame() == 1, item, "does not wait on its frame 1");
    page.live().click(*clip);
    page.live().step(kLongestAnimation);
    page.expect(clip->totalFrames() == 1 || !clip->isPlaying(), item, "does not come to rest");
    page.expect(!right || clip->currentFrame() > 1, item, "does not stay found");
    page.expect(page.reaches(item), item, "cannot be clicked again");
}

void checkPage(Page& page) {
    const Row& row = page.row(kRows);
    requireNumbered(page, "a", 1, row.items, Kind::Clip);
    requireAbsent(page, rt::numberedName("a", row.items + 1));
    const Strings question = asked(page);
    for (int number = 1; number <= row.items; ++number) {
        const Instance item = page.get("a", number);
        const bool right = row.right.contains(number);
        page.expect(answers(item, question) == right, item,
                    right ? "is right, but does not answer the question" : "is wrong, but answers the question");
        checkSpeech(page, item);
        checkTimeline(page, item, right);
    }
    page.reopen();
}

}  // namespace

check::Contracts contracts() {
    return {{"choose", checkPage}};
}

}  // namespace course::choose
