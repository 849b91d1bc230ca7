// The program-wide key map and the focus rule.
#include <gtest/gtest.h>

#include "shell/MainLogic.h"

using namespace qw;

TEST(GlobalKeys, TableOfCases)
{
    struct Case {
        int vk;
        bool alt;
        Page page;
        bool back, forward;
        bool handled;
        KeyAction action;
        bool pagesChange;
    };
    const Case cases[] = {
        {kVkReturn, false, Page::Pokemon, false, false, true, KeyAction::StartAnimation, false},
        {kVkSpace, false, Page::Items, false, false, true, KeyAction::None, false},
        {kVkEscape, false, Page::Map, false, false, true, KeyAction::CloseMainWindow, false},
        {kVkLeft, true, Page::Pokemon, false, false, true, KeyAction::None, false},
        {kVkLeft, true, Page::Pokemon, true, false, true, KeyAction::Back, false},
        {kVkLeft, false, Page::Pokemon, true, false, false, KeyAction::None, false},
        {kVkRight, true, Page::Moves, false, true, true, KeyAction::Forward, false},
        {kVkRight, false, Page::Moves, false, true, false, KeyAction::None, false},
        {kVkF1 + 2, false, Page::Pokemon, false, false, true, KeyAction::ActivatePage, true},
        {kVkF1 + 7, false, Page::Items, false, false, true, KeyAction::None, true},
        {kVkF1 + 7, false, Page::Pokemon, false, false, true, KeyAction::ActivateInfoTab, true},
        {kVkF1 + 5, false, Page::Moves, false, false, true, KeyAction::SelectCrossRefTab, true},
        {kVkF1 + 7, false, Page::Moves, false, false, true, KeyAction::None, true},
        {65, false, Page::Pokemon, false, false, false, KeyAction::None, false},
    };
    for (const Case& c : cases) {
        KeyDecision d = DecideGlobalKey(c.vk, c.alt, c.page, c.back, c.forward);
        EXPECT_EQ(d.handled, c.handled) << c.vk;
        EXPECT_EQ(d.action, c.action) << c.vk;
        EXPECT_EQ(d.runPagesChange, c.pagesChange) << c.vk;
    }
    EXPECT_EQ(DecideGlobalKey(kVkF1 + 3, false, Page::Pokemon, 0, 0).page, Page::Map);
    EXPECT_EQ(DecideGlobalKey(kVkF1 + 11, false, Page::Pokemon, 0, 0).tab, InfoTab::CatchRatio);
    EXPECT_EQ(DecideGlobalKey(kVkF1 + 4, false, Page::Pokemon, 0, 0).tab, InfoTab::Quenwick);
    EXPECT_EQ(DecideGlobalKey(kVkF1 + 6, false, Page::Moves, 0, 0).crossRefTab, 2);
}

TEST(FocusRule, TableOfCases)
{
    struct Case {
        bool force;
        Page page;
        InfoTab tab;
        const char* focused;
        const char* target;
    };
    const Case cases[] = {
        {false, Page::Pokemon, InfoTab::Stats, "", "PokemonList"},
        {false, Page::Pokemon, InfoTab::Stats, "BackButton", ""},
        {true, Page::Pokemon, InfoTab::Stats, "BackButton", "PokemonList"},
        {false, Page::Pokemon, InfoTab::Stats, "PokeQSearchBox", ""},
        {false, Page::Pokemon, InfoTab::CatchRatio, "UnownList", ""},
        {false, Page::Pokemon, InfoTab::Unown, "UnownList", "PokemonList"},
        {false, Page::Pokemon, InfoTab::Stats, "PokeStatsLevel", ""},
        {false, Page::Moves, InfoTab::Stats, "MoveQSearchBox", ""},
        {false, Page::Moves, InfoTab::Stats, "PokemonList", "MoveList"},
        {false, Page::Items, InfoTab::Stats, "ItemLocList", ""},
        {false, Page::Items, InfoTab::Stats, "", "ItemList"},
        {false, Page::Map, InfoTab::Stats, "MapPlaces", "MapPlaces"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FocusMainListTarget(c.force, c.page, c.tab, c.focused), c.target) << c.focused;
}

TEST(ScopedGuard, NestedHolderSeesItTakenAndEveryExitReleases)
{
    bool flag = false;
    try {
        ScopedGuard outer(flag);
        EXPECT_TRUE(outer.acquired());
        ScopedGuard inner(flag);
        EXPECT_FALSE(inner.acquired());
        throw 1;
    } catch (int) {
    }
    EXPECT_FALSE(flag);
}
