#pragma once
// The main window's rules without the window: the program-wide key map, the focus
// rule and the refresh guard.
#include <string>

namespace qw {

enum class Page { Pokemon = 0, Moves = 1, Items = 2, Map = 3 };

// Information tabs of the Pokemon page, in their order.
enum class InfoTab {
    Quenwick = 0,
    Evolution,
    PokeMoves,
    Stats,
    Location,
    Breeding,
    EggMoves,
    CatchRatio,
    Misc,
    Unown,
    TabSheet1
};

enum class KeyAction {
    None,
    StartAnimation,   // Enter or Space on the Pokemon page
    CloseMainWindow,  // Esc
    Back,             // Alt+Left with BackButton enabled
    Forward,          // Alt+Right with ForwardButton enabled
    ActivatePage,     // F1..F4 (page)
    ActivateInfoTab,  // F5..F12 on the Pokemon page (tab)
    SelectCrossRefTab // F5..F7 on the Moves page (crossRefTab 0..2)
};

struct KeyDecision {
    bool handled = false; // the result of HandleGlobalKey
    KeyAction action = KeyAction::None;
    Page page = Page::Pokemon;
    InfoTab tab = InfoTab::Quenwick;
    int crossRefTab = 0;
    bool runPagesChange = false; // after any of F1..F12
};

// Virtual-key codes of the keys the map knows.
inline constexpr int kVkBack = 8, kVkReturn = 13, kVkSpace = 32, kVkEscape = 27, kVkLeft = 37,
                     kVkUp = 38, kVkRight = 39, kVkDown = 40, kVkF1 = 112, kVkF12 = 123;

KeyDecision DecideGlobalKey(int vk, bool alt, Page active, bool backEnabled, bool forwardEnabled);

// The focus rule. focused is the object name of the control that has the focus (empty
// when none). Returns the object name of the list to focus, or empty to leave it.
std::string FocusMainListTarget(bool force, Page active, InfoTab activeTab,
                                const std::string& focused);

// A re-entrancy guard held for a scope: the first holder gets it, nested ones see it
// taken; it is released on every way out of the scope.
class ScopedGuard {
  public:
    explicit ScopedGuard(bool& flag) : flag_(flag), acquired_(!flag) { flag_ = true; }
    ~ScopedGuard()
    {
        if (acquired_)
            flag_ = false;
    }
    ScopedGuard(const ScopedGuard&) = delete;
    ScopedGuard& operator=(const ScopedGuard&) = delete;
    bool acquired() const { return acquired_; }

  private:
    bool& flag_;
    bool acquired_;
};

} // namespace qw
