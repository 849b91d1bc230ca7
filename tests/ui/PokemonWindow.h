#pragma once
// The Pokemon page as the main window assembles it (PokemonAssembly on the real
// main-window controls), with a FakeWindow standing in for the window: species jumps
// reach the page and UpdateAll runs the page refresh, as in TMainForm; and the fixture
// of the tests of one information tab on it.
#include <QApplication>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <memory>

#include "FakeWindow.h"
#include "WidgetTest.h"
#include "data/Text.h"
#include "ui/MainFormView.h"
#include "ui/pokemon/PokemonAssembly.h"

namespace qw::test {

class PokemonWindowContext : public FakeWindow {
  public:
    using FakeWindow::FakeWindow;

    // A species jump as the window makes it: recorded, the species selected (forced),
    // the list focused, the refresh run, then the selection the jump asked for and the
    // refresh again.
    void JumpToSpecies(int s, std::optional<InfoTab> t, std::function<void()> afterRefresh) override
    {
        FakeWindow::JumpToSpecies(s, t, afterRefresh);
        selected = s;
        selectCalls.push_back({s, true});
        if (assembly) {
            assembly->page.SelectSpecies(s, true);
            assembly->page.PokemonList->setFocus(Qt::OtherFocusReason);
        }
        if (t)
            tab = *t;
        UpdateAll();
        if (afterRefresh) {
            afterRefresh();
            UpdateAll();
        }
    }
    void UpdateAll() override
    {
        FakeWindow::UpdateAll();
        if (assembly && refreshOnUpdateAll)
            assembly->Refresh();
    }

    void SetUnownTabVisible(bool visible) override
    {
        FakeWindow::SetUnownTabVisible(visible);
        if (view)
            view->InfoTabs->setTabVisible(static_cast<int>(InfoTab::Unown), visible);
    }

    int selected = 1; // the last species a jump selected
    std::vector<std::pair<int, bool>> selectCalls;
    PokemonAssembly* assembly = nullptr;
    const MainFormView* view = nullptr;
    bool refreshOnUpdateAll = true;
    bool animates = false; // the animation runs, as in the window, instead of being recorded only
};

struct PokemonWindow {
    explicit PokemonWindow(const DataSet& set = MakeFixtureDataSet()) : ctx(set)
    {
        client.setFixedSize(kMainClientSize);
        BuildMainFormView(&client, view);
        assembly = std::make_unique<PokemonAssembly>(ctx, ctx, ctx, view);
        // The animation is recorded, and runs as in the window only when asked to.
        assembly->page.SetAnimation({[this](QObject* sender) {
                                         ctx.animStarts.push_back(sender);
                                         if (ctx.animates)
                                             assembly->anim.PokemonAnim(sender);
                                     },
                                     [this] {
                                         ++ctx.animStops;
                                         if (ctx.animates)
                                             assembly->anim.StopAnimTimer();
                                     }});
        ctx.assembly = assembly.get();
        ctx.view = &view;
    }
    ~PokemonWindow()
    {
        ctx.assembly = nullptr;
        ctx.view = nullptr;
        assembly.reset();
    }

    // Shows the window and waits until it is active (focus needs an active window).
    bool ShowActive()
    {
        client.show();
        client.activateWindow();
        return QTest::qWaitForWindowActive(&client);
    }
    // Brings an information tab's sheet to the front (as a click on its tab would,
    // without InfoTabsChange).
    void ShowTab(QWidget* sheet) { view.InfoTabs->setCurrentWidget(sheet); }
    // Selects species s in the list as a jump does, then runs one page refresh.
    void Show(int s)
    {
        assembly->page.SelectSpecies(s, false);
        Tick();
    }
    // Selects species s and runs a full page refresh for it, as after ForceRefresh.
    void FullRefresh(int s)
    {
        assembly->page.SelectSpecies(s, false);
        ctx.forceRefresh = true;
        Tick();
        ctx.forceRefresh = false;
    }
    // One tick of the page refresh.
    void Tick() { assembly->Refresh(); }
    // Picks the edition tab that names edition e (the user's click), which refreshes.
    void ShowEdition(int e)
    {
        QTabBar* tabs = assembly->page.RomTabs;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabText(i) == FromAnsi(EditionName(e)))
                tabs->setCurrentIndex(i);
    }
    int Selected() const { return assembly->page.SelectedSpecies(); }
    PokemonPage& page() { return assembly->page; }

    PokemonWindowContext ctx;
    QWidget client;
    MainFormView view;
    std::unique_ptr<PokemonAssembly> assembly;
};

// The fixture of a test of one information tab: the Pokemon page assembled on a data
// set, the tab's sheet in front, the window shown and active.
class PokemonTabTest : public WidgetTest {
  protected:
    explicit PokemonTabTest(QWidget* MainFormView::*sheet,
                            const DataSet& set = MakeFixtureDataSet())
        : w(set), sheet_(sheet)
    {
    }
    void SetUp() override
    {
        w.ShowTab(w.view.*sheet_);
        ASSERT_TRUE(w.ShowActive());
    }

    PokemonWindow w;
    PokemonWindowContext& ctx = w.ctx;

  private:
    QWidget* MainFormView::*sheet_;
};

} // namespace qw::test
