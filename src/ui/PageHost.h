#pragma once
// What the main window does for the pages besides the jumps (ui/Navigator.h) and the
// state they read (ui/PageModel.h): the refresh cycle, the program-wide keys, the
// message line, the Pokemon page's information tabs and the event processing of a long
// search.
#include <QKeyEvent>
#include <functional>
#include <string>

#include "shell/MainLogic.h"
#include "ui/widgets/KeyRule.h"

namespace qw {

class PageHost {
  public:
    virtual ~PageHost() = default;

    // The refresh cycle; a direct call shows the new state at once.
    virtual void UpdateAll() = 0;
    // For a handler that selects something in a list its page's refresh fills: runs
    // UpdateAll, which calls select right after its page refresh and then refreshes the
    // page once more. Inside UpdateAll (a handler run by its event processing, where a
    // nested UpdateAll returns at once) the running UpdateAll does so.
    virtual void SelectAfterRefresh(std::function<void()> select) = 0;

    virtual void ShowMessageLine(const std::string& text1, const std::string& text2) = 0;
    virtual const std::string& MessageLine1() const = 0;

    // The program-wide keys; true when the key was one of them.
    virtual bool HandleGlobalKey(QKeyEvent* e) = 0;
    // GenericKeyDown, for the event filter of a control: offers the key to
    // HandleGlobalKey and carries out the key rule (ui/widgets/KeyRule.h). True when
    // the key is taken, so it does not climb to the window's own handler and act a
    // second time; false for a key left to the control.
    bool GenericKeyDown(QObject* control, QKeyEvent* e)
    {
        return KeyDownFilter::Apply(ProgramKeyOutcome(HandleGlobalKey(e), e), control, e);
    }

    // The information tab showing; a change of it, and of the Unown tab's visibility,
    // by code (InfoTabsChange does not run).
    virtual InfoTab ActiveInfoTab() const = 0;
    virtual void ActivateInfoTab(InfoTab tab) = 0;
    virtual void SetUnownTabVisible(bool visible) = 0;

    // For a long search: paints and timers run, user input waits until it is over, and
    // no refresh runs inside it (so no selection, version switch, Esc or second search).
    virtual void ProcessEventsHoldingRefresh() = 0;
};

} // namespace qw
