#pragma once
// Two columns of items, `mc`k and `nc`k. The child clicks one of each, in either order; every pair is judged by itself,
// and a right one is joined by a line between the items' origins. The board has no score and no end.
#include "host/answer_feedback.h"
#include "runtime/core/component.h"

namespace course {

class MatchingBoard : public rt::Component {
public:
    struct Form {
        int mcItems;
        int ncItems;
        int layers;  // `sp`k holds the lines of the pairs begun at an item numbered k
        bool keyed;
    };
    // `mc`k belongs to `nc`k, and picking either of them first erases their line.
    static constexpr Form sameIndex(int pairs) {
        return {.mcItems = pairs, .ncItems = pairs, .layers = 5, .keyed = false};
    }
    // Items belong together when their key numbers are equal, so one may have several lines; none is ever erased.
    static constexpr Form byKeys(int mcItems, int ncItems) {
        return {.mcItems = mcItems, .ncItems = ncItems, .layers = 12, .keyed = true};
    }

    MatchingBoard(rt::ModuleScript& module, Form form) : Component(module), form_(form), feedback_(module) {}

    // The board's steps of the frame 1 script: line layers on top, the feedback clips above them, the items wired.
    void wire();

private:
    enum Column { Mc = 1, Nc = 2 };

    void mcF(rt::Event& e);
    void ncF(rt::Event& e);
    void panduan();
    void pickFirst(rt::DisplayObject& item);
    void closePair(const rt::DisplayObject& first, const rt::DisplayObject& second);
    bool isRightPair() const;
    void removeGlows();

    Form form_;
    AnswerFeedback feedback_;
    const int picNum1 = form_.mcItems + 1;  // where the loops over each column end
    const int picNum2 = form_.ncItems + 1;
    int mcNum = 0;  // the item clicked last in each column
    int ncNum = 0;
    bool mcisSleep = false;  // an `nc` item is picked, and the next `mc` closes the pair
    bool ncisSleep = false;  // and the other way round
    int flagID = 0;          // the column of the click being handled
};

}  // namespace course
