#include "shell/MainLogic.h"

namespace qw {

KeyDecision DecideGlobalKey(int vk, bool alt, Page active, bool backEnabled, bool forwardEnabled)
{
    KeyDecision d;
    switch (vk) {
    case kVkReturn:
    case kVkSpace:
        d.handled = true;
        if (active == Page::Pokemon)
            d.action = KeyAction::StartAnimation;
        return d;
    case kVkEscape:
        d.handled = true;
        d.action = KeyAction::CloseMainWindow;
        return d;
    case kVkLeft:
        d.handled = alt;
        if (alt && backEnabled)
            d.action = KeyAction::Back;
        return d;
    case kVkRight:
        d.handled = alt;
        if (alt && forwardEnabled)
            d.action = KeyAction::Forward;
        return d;
    default:
        break;
    }
    if (vk < kVkF1 || vk > kVkF12)
        return d;
    d.handled = true;
    d.runPagesChange = true;
    int n = vk - kVkF1 + 1; // F-key number
    if (n <= 4) {
        d.action = KeyAction::ActivatePage;
        d.page = static_cast<Page>(n - 1);
    } else if (active == Page::Pokemon) {
        static constexpr InfoTab kTabs[] = {
            InfoTab::Quenwick, InfoTab::Evolution, InfoTab::PokeMoves, InfoTab::Stats,
            InfoTab::Location, InfoTab::Breeding,  InfoTab::EggMoves,  InfoTab::CatchRatio};
        d.action = KeyAction::ActivateInfoTab;
        d.tab = kTabs[n - 5];
    } else if (active == Page::Moves && n <= 7) {
        d.action = KeyAction::SelectCrossRefTab;
        d.crossRefTab = n - 5;
    }
    return d;
}

std::string FocusMainListTarget(bool force, Page active, InfoTab activeTab,
                                const std::string& focused)
{
    if (!force &&
        (focused == "BackButton" || focused == "ForwardButton" || focused == "ConfigButton"))
        return {};
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (focused == n)
                return true;
        return false;
    };
    switch (active) {
    case Page::Pokemon:
        if (is({"PokeQSearchBox", "PokeLocList", "EvolPokeList"}))
            return {};
        if (activeTab == InfoTab::CatchRatio)
            return {};
        if (is({"MFSearchTM", "MFSearchSketch", "BreedingMoves", "PrevChain", "NextChain",
                "PokeStatsLevel"}))
            return {};
        return "PokemonList";
    case Page::Moves:
        if (is({"MoveQSearchBox"}))
            return {};
        return "MoveList";
    case Page::Items:
        if (is({"ItemQSearchBox", "ItemLocList"}))
            return {};
        return "ItemList";
    case Page::Map:
        return "MapPlaces";
    }
    return {};
}

} // namespace qw
