#pragma once
// The quick-search box of a list page (the Pokemon, Moves and Items pages): its change
// runs the page's search rule and selects in the list, a letter or digit typed in the
// list starts a search in the box, Up and Down in the box step the list, and entering
// the box searches as the page says.
#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "pokemon/PokeListLogic.h"

class QLineEdit;
class QWidget;

namespace qw {

class QuickSearch : public QObject {
  public:
    // Which entering of the box runs the search.
    enum class Entering {
        Every,        // every entering, a letter typed in the list included
        ByUserOrCode, // not the focus handed back by the window (activation, a closed popup)
        ByUser,       // not that, nor a focus set by code (the page shown again)
    };

    struct Hooks {
        // The page's rule: the box's text and the selected position (1-based, 0 = none).
        std::function<QuickSearchOutcome(const std::string& text, int selected)> rule;
        std::function<int()> selected;
        std::function<void(int position)> select;
        std::function<int()> count;                      // the list's entries
        std::function<void(const std::string&)> message; // the message line's second text
    };

    // owner is the page, whose members the hooks use: the search goes with it.
    QuickSearch(QObject* owner, QLineEdit* box, QWidget* list, Entering entering, Hooks hooks);

    // The box's change handler: runs on every change of its text and on an entering
    // that searches.
    void Change();

    // A key typed in the list started a search: the box takes the focus and shows text
    // with the cursor after it, and the search runs once.
    void TypeFromList(const QString& text);

    // Up or Down in the box: the focus goes to the list, which steps by one within its
    // entries. With fromNone, Down selects the first entry when nothing is selected.
    // False for other keys.
    bool StepList(int key, bool fromNone);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit* box_;
    QWidget* list_;
    Entering entering_;
    Hooks hooks_;
    bool changing_ = false; // the change's selection may come back to the box
    bool typing_ = false;   // TypeFromList moves the focus into the box itself
    bool searchedOnEnter_ = false;
};

} // namespace qw
