#pragma once
// A lesson's writing activity.
#include "activities/drawing_board/drawing_board.h"
#include "runtime/core/module_script.h"

namespace course {

// The buttons that lead between the pages: `a`N to `shu`N, `_prev` to `shu`, `_back` to the activity menu.
class PageButtons : public rt::Component {
public:
    using Component::Component;

    void wire();
    void wirePrevious();

    int shuxieIndex = 0;  // the page chosen last

private:
    void aFun(rt::Event& e);
    void prevF();
    void backF();
};

// Offers the other two.
class Shu : public rt::ModuleScript {
public:
    void attach() override;

private:
    PageButtons buttons_{*this};
};

// Shows how the letters are written; the writing is a clip of its layout.
class Shu1 : public rt::ModuleScript {
public:
    void attach() override;

private:
    PageButtons buttons_{*this};
};

// Lets the child write them.
class Shu2 : public rt::ModuleScript {
public:
    void attach() override;

private:
    PageButtons buttons_{*this};
    DrawingBoard board_{*this, drawing_board::kWritingRow};
};

}  // namespace course
