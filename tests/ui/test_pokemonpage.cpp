// The Pokemon page on a fixture data set: its controls, typing into the list and the
// search box, the order buttons, the type filter and its dialog, the edition tabs and
// the page refresh with its tab order, header, picture and footprint.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "PokemonWindow.h"
#include "UiTestApp.h"
#include "data/Paths.h"
#include "pokemon/FilterType.h"
#include "shell/MsgLine.h"
#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/WindowHints.h"
#include "ui/dialogs/FilterTypeForm.h"
#include "ui/pokemon/PokemonPage.h"
#include "ui/widgets/ImageLabel.h"
#include "ui/widgets/ListBox.h"

namespace qw {
namespace {

DataSet PageFixture()
{
    DataSet set = test::MakeFixtureDataSet();
    set.names[25] = "PIKACHU";
    set.names[30] = "PIKIPEK";
    set.pgendata[25] = {"MOUSE", 104, 132};
    set.types[25] = {5, 0};
    test::SortFixtureSpeciesByName(set); // the alphabetical order again, with the new names
    set.extraFiles["Crystal/~~~~0025.bmp"] = test::SolidBmp(56, 56, 0x3060C0u, 0xFFFF00u);
    return set;
}

// A tab refresher that writes what it is asked into a shared log.
struct RecordingTab : InfoTabRefresher {
    RecordingTab(std::string n, std::vector<std::string>& l, test::FakeWindow& c)
        : name(std::move(n)), log(l), ctx(c)
    {
    }
    void Refresh(const PokemonView& v) override
    {
        if (!v.fullRefresh && !logsEveryRefresh) {
            log.push_back(name + " follow");
            return;
        }
        log.push_back(name + " " + std::to_string(v.species));
        // The animation is stopped before the tabs and started after them.
        stoppedBefore = ctx.animStops > 0;
        startedBefore = !ctx.animStarts.empty();
    }
    std::string name;
    std::vector<std::string>& log;
    test::FakeWindow& ctx;
    bool stoppedBefore = false;
    bool startedBefore = true;
    bool logsEveryRefresh = false; // the species on the ticks between changes too
};

class PokemonPageTest : public test::WidgetTest {
  protected:
    static void SetUpTestSuite() { ApplyQuenwickStyle(test::EnsureApp()); }

    void SetUp() override
    {
        w = std::make_unique<test::PokemonWindow>(PageFixture());
        // UpdateAll is only counted here: each test runs the page refresh itself.
        w->ctx.refreshOnUpdateAll = false;
        ctx = &w->ctx;
        window = &w->client;
        pageSheet = w->view.PokemonPage;
        tabSheet = w->view.QuenwickTab;
        page = &w->page();
        ASSERT_TRUE(w->ShowActive());
    }

    void TearDown() override
    {
        WidgetTest::TearDown();
        SetModalAnswerer(nullptr);
        w.reset();
    }

    // Types into whatever has the focus, one key at a time.
    void Type(const char* keys)
    {
        for (const char* k = keys; *k; ++k)
            QTest::keyClick(QApplication::focusWidget(), *k);
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, mods);
    }
    int Position() const { return SelectedPosition(page->PokemonList); }
    QString Edition() const { return page->RomTabs->tabText(page->RomTabs->currentIndex()); }
    QStringList EditionTabs() const
    {
        QStringList t;
        for (int i = 0; i < page->RomTabs->count(); ++i)
            t << page->RomTabs->tabText(i);
        return t;
    }

    std::unique_ptr<test::PokemonWindow> w;
    test::PokemonWindowContext* ctx = nullptr;
    QWidget* window = nullptr;
    QWidget* pageSheet = nullptr;
    QWidget* tabSheet = nullptr;
    PokemonPage* page = nullptr;
};

TEST_F(PokemonPageTest, ControlsHaveTheirNamesPlacesHintsAndCaptions)
{
    struct Case {
        const char* name;
        QWidget* parent;
        QRect geometry; // empty: not checked
        const char* hint;
        const char* text;
    } cases[] = {
        {"PokeOffSortBtn", pageSheet, {1, 6, 32, 32}, "Sort by official number", nullptr},
        {"PokeEvolSortBtn", pageSheet, {33, 6, 32, 32}, "Sort by evolution number", nullptr},
        {"PokeAlphaSortBtn", pageSheet, {65, 6, 32, 32}, "Sort alphabetically", nullptr},
        {"PokeFilterBtn", pageSheet, {97, 6, 32, 32}, "Filter...", nullptr},
        {"PokeQSearchBox", pageSheet, {0, 40, 113, 23}, "", ""},
        {"PokemonList", pageSheet, {0, 65, 129, 319}, "", nullptr},
        {"PokemonName", pageSheet, {136, 12, 529, 49}, "", nullptr},
        {"PokemonNr", pageSheet, {}, "Official number", nullptr},
        {"EvolNr", pageSheet, {624, 20, 41, 16}, "Evolution number", nullptr},
        {"Diz", pageSheet, {268, 66, 264, 19}, "", nullptr},
        {"PokemonType", pageSheet, {}, "", nullptr}, // raised over the tabs: text-fit test
        {"HeightLabel", pageSheet, {}, "", "Height:"},
        {"WeightLabel", pageSheet, {}, "", "Weight:"},
        {"RomTabs", tabSheet, {}, "", nullptr},
        {"Line1", tabSheet, {}, "", nullptr}, // their places: the text-fit test
        {"Line6", tabSheet, {}, "", nullptr},
        {"ImagePanel", tabSheet, {38, 22, 174, 174}, "", nullptr},
        {"PokemonImage", page->ImagePanel, {3, 3, 168, 168}, "", nullptr},
        {"Footprint", tabSheet, {224, 144, 48, 48}, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* w = window->findChild<QWidget*>(QString::fromLatin1(c.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), c.parent);
        if (!c.geometry.isEmpty()) {
            EXPECT_EQ(w->geometry(), c.geometry);
        }
        EXPECT_EQ(w->toolTip(), QString::fromLatin1(c.hint));
        if (auto* l = qobject_cast<QLabel*>(w); l && c.text) {
            EXPECT_EQ(l->text(), QString::fromLatin1(c.text));
        }
        if (auto* e = qobject_cast<QLineEdit*>(w); e && c.text) {
            EXPECT_EQ(e->text(), QString::fromLatin1(c.text));
        }
    }
    for (QToolButton* b :
         {page->PokeOffSortBtn, page->PokeEvolSortBtn, page->PokeAlphaSortBtn, page->PokeFilterBtn})
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
    EXPECT_TRUE(page->PokeOffSortBtn->isChecked());
    EXPECT_FALSE(page->PokeFilterBtn->isChecked());
    EXPECT_TRUE(page->PokeNoFilter->isChecked());
    EXPECT_EQ(page->PokeQSearchBox->maxLength(), 10);
    EXPECT_EQ(page->ImagePanelCaption->text(), "Image not available...");
    EXPECT_TRUE(page->PokemonImage->isHidden());
    EXPECT_EQ(EditionTabs(), (QStringList{"Red", "Yellow", "Silver", "Gold", "Crystal"}));
    EXPECT_EQ(Edition(), "Crystal");
    EXPECT_EQ(page->RomTabs->shape(), QTabBar::RoundedSouth);
    // The tabs lie along the bottom of the sheet.
    EXPECT_EQ(page->RomTabs->geometry().bottom(), tabSheet->height() - 1);
    // The start: all 251 species, the first one selected.
    EXPECT_EQ(page->PokemonList->count(), 251);
    EXPECT_EQ(Position(), 1);
    EXPECT_EQ(page->SelectedSpecies(), 1);
    EXPECT_EQ(page->PokemonList->item(24)->text(), "PIKACHU");
}

TEST_F(PokemonPageTest, TypingPikIntoTheListSearchesAndTellsTheMessageLine)
{
    page->PokemonList->setFocus();
    Type("p"); // the list hands the letter to the box as a capital
    EXPECT_EQ(QApplication::focusWidget(), page->PokeQSearchBox);
    EXPECT_EQ(page->PokeQSearchBox->text(), "P");
    Type("ik");
    EXPECT_EQ(page->PokeQSearchBox->text(), "PIK");
    EXPECT_EQ(page->SelectedSpecies(), 25);
    ASSERT_FALSE(ctx->messages.empty());
    EXPECT_EQ(ctx->messages.back(), "&gsearching for &yPIK");
    EXPECT_EQ(ctx->line1, "quenwick");   // the first text unchanged
    EXPECT_EQ(ctx->messages.size(), 3u); // one message per key

    Type("X");
    EXPECT_EQ(page->SelectedSpecies(), 25);
    EXPECT_EQ(ctx->messages.back(), "&gsearching for &rPIKX");

    // A letter typed in the list starts a new search text.
    page->PokemonList->setFocus();
    Type("b");
    EXPECT_EQ(page->PokeQSearchBox->text(), "B");
    EXPECT_EQ(page->PokeQSearchBox->cursorPosition(), 1);
    EXPECT_FALSE(page->PokeQSearchBox->hasSelectedText());
}

TEST_F(PokemonPageTest, BackspaceInTheListShortensTheSearchTextAndSearchesOnce)
{
    page->PokemonList->setFocus();
    Type("PIKI");
    EXPECT_EQ(page->SelectedSpecies(), 30);
    page->PokemonList->setFocus();
    const std::size_t before = ctx->messages.size();
    Key(Qt::Key_Backspace);
    EXPECT_EQ(page->PokeQSearchBox->text(), "PIK");
    EXPECT_EQ(QApplication::focusWidget(), page->PokeQSearchBox);
    ASSERT_EQ(ctx->messages.size(), before + 1);
    EXPECT_EQ(ctx->messages.back(), "&gsearching for &yPIK");
    EXPECT_EQ(page->SelectedSpecies(), 25);

    page->PokeQSearchBox->clear();
    page->PokemonList->setFocus();
    Key(Qt::Key_Backspace);
    EXPECT_EQ(ctx->messages.back(), kReadyText);
}

TEST_F(PokemonPageTest, NumbersInTheBoxAndTheEvolutionOrder)
{
    page->PokeQSearchBox->setFocus();
    Type("25");
    EXPECT_EQ(page->SelectedSpecies(), 25);
    EXPECT_EQ(ctx->messages.back(), "&gpokemon nr &b25");
    page->PokeQSearchBox->clear();

    // In the evolution order a number is an evolution number.
    QTest::mouseClick(page->PokeEvolSortBtn, Qt::LeftButton);
    ASSERT_EQ(page->ListState().CurrentListOrder, kOrderEvolution);
    page->PokeQSearchBox->setFocus();
    Type("7");
    EXPECT_EQ(page->SelectedSpecies(), ctx->Store().SpeciesAtListPosition(2, 7));
    EXPECT_EQ(ctx->Store().EvolutionNo(page->SelectedSpecies()), 7);
    EXPECT_EQ(Position(), 7);
}

TEST_F(PokemonPageTest, UpAndDownInTheBoxMoveTheSelectionAndTheFocus)
{
    page->PokeQSearchBox->setFocus();
    Key(Qt::Key_Up); // on the first entry: only the focus moves
    EXPECT_EQ(Position(), 1);
    EXPECT_EQ(QApplication::focusWidget(), page->PokemonList);
    page->PokeQSearchBox->setFocus();
    Key(Qt::Key_Down);
    EXPECT_EQ(Position(), 2);
    EXPECT_EQ(QApplication::focusWidget(), page->PokemonList);
    page->SelectSpecies(251, false);
    page->PokeQSearchBox->setFocus();
    Key(Qt::Key_Down);
    EXPECT_EQ(Position(), 251);
}

TEST_F(PokemonPageTest, LeftAndRightStepTheEditionTabsWithWrapping)
{
    page->PokemonList->setFocus();
    Key(Qt::Key_Right); // Crystal is the last tab: Red follows
    EXPECT_EQ(Edition(), "Red");
    EXPECT_EQ(page->CurrentEdition(), 1);
    EXPECT_EQ(ctx->updateAllCalls, 1); // RomTabsChange ran once
    EXPECT_EQ(page->PokemonImage->cursor().shape(), Qt::ArrowCursor);
    Key(Qt::Key_Left);
    EXPECT_EQ(Edition(), "Crystal");
    EXPECT_EQ(page->PokemonImage->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Position(), 1); // the list's selection did not move

    // In the box only while the encyclopedia tab shows; elsewhere the caret moves.
    page->PokeQSearchBox->setFocus();
    Type("AB");
    Key(Qt::Key_Left);
    EXPECT_EQ(Edition(), "Gold");
    EXPECT_EQ(QApplication::focusWidget(), page->PokemonList);
    ctx->tab = InfoTab::Stats;
    page->PokeQSearchBox->setFocus();
    page->PokeQSearchBox->setCursorPosition(2);
    Key(Qt::Key_Left);
    EXPECT_EQ(Edition(), "Gold");
    EXPECT_EQ(page->PokeQSearchBox->cursorPosition(), 1);

    // On the egg-moves tab the list's arrows also step the chains.
    int prev = 0, next = 0;
    page->SetChainClickHandlers([&] { ++prev; }, [&] { ++next; });
    ctx->tab = InfoTab::EggMoves;
    page->PokemonList->setFocus();
    Key(Qt::Key_Left);
    Key(Qt::Key_Right);
    EXPECT_EQ(prev, 1);
    EXPECT_EQ(next, 1);

    // Program-wide keys go to the window first: Alt+Left is not an edition step.
    const QString edition = Edition();
    Key(Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Edition(), edition);
    EXPECT_EQ(ctx->globalKeys.back(), 37);
}

TEST_F(PokemonPageTest, OrderButtonsKeepTheSelectedSpecies)
{
    page->SelectSpecies(25, false);
    QTest::mouseClick(page->PokeAlphaSortBtn, Qt::LeftButton);
    EXPECT_TRUE(page->PokeAlphaSortBtn->isChecked());
    EXPECT_FALSE(page->PokeOffSortBtn->isChecked());
    EXPECT_EQ(page->SelectedSpecies(), 25);
    const DataStore& ds = ctx->Store();
    for (int p = 1; p <= 251; ++p)
        ASSERT_EQ(page->PokemonList->item(p - 1)->text().toStdString(),
                  ds.SpeciesName(ds.SpeciesAtListPosition(3, p)));
    EXPECT_EQ(page->PokemonList->item(Position() - 1)->text(), "PIKACHU");
    // A click on the order in force changes nothing.
    QTest::mouseClick(page->PokeAlphaSortBtn, Qt::LeftButton);
    EXPECT_TRUE(page->PokeAlphaSortBtn->isChecked());
    EXPECT_EQ(page->SelectedSpecies(), 25);
    // Restoring an order from code puts its button down.
    page->PokeSortBtnClick(kOrderOfficial);
    EXPECT_TRUE(page->PokeOffSortBtn->isChecked());
    EXPECT_EQ(Position(), 25);
}

// The dialog's choices set as a user would, then its answer.
struct DialogAnswer {
    int type1; // row position in Type 1
    int type2; // row position in Type 2 (0: leave)
    bool position = false;
    int result = QDialog::Accepted;
    bool okEnabled = false; // what the dialog showed
};

void Answer(DialogAnswer& a)
{
    SetModalAnswerer([&a](QDialog* d) {
        auto* f = static_cast<TFilterTypeForm*>(d);
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
        QTest::mouseClick(
            f->Type1ListBox->viewport(), Qt::LeftButton, {},
            f->Type1ListBox->visualItemRect(f->Type1ListBox->item(a.type1 - 1)).center());
        if (a.position != f->MatchTypeBox->isChecked())
            f->MatchTypeBox->click();
        if (a.type2 > 0)
            f->Type2ListBox->setCurrentRow(a.type2 - 1); // a keyboard-like change
        a.okEnabled = f->OkButton->isEnabled();
        f->hide();
        return a.result;
    });
}

TEST_F(PokemonPageTest, TypeFilterNarrowsTheListAndNoFilterRestoresIt)
{
    const DataStore& ds = ctx->Store();
    constexpr int kFire = 2;
    page->SelectSpecies(2, false); // a Water species
    DialogAnswer a{kFire + 1, 1};
    Answer(a);
    page->PokeFilterByType->trigger();
    EXPECT_TRUE(a.okEnabled);
    const int expected = CountTypeFilterMatches(ds, kFire + 1, 1, false);
    ASSERT_GT(expected, 0);
    ASSERT_LT(expected, 251);
    EXPECT_EQ(page->PokemonList->count(), expected);
    for (int p = 1; p <= expected; ++p) {
        const int s = page->ListState().PokemonListMap[p];
        ASSERT_TRUE(ds.Type1(s) == kFire || ds.Type2(s) == kFire) << s;
    }
    EXPECT_TRUE(page->PokeFilterBtn->isChecked());
    EXPECT_TRUE(page->PokeFilterByType->isChecked());
    EXPECT_EQ(Position(), 1); // the selected species is hidden: the first entry
    const int shown = page->SelectedSpecies();

    // Cancel changes nothing, whatever was clicked.
    DialogAnswer cancel{1, 0, true, QDialog::Rejected};
    Answer(cancel);
    page->PokeFilterByType->trigger();
    EXPECT_EQ(page->PokemonList->count(), expected);
    EXPECT_TRUE(page->PokeFilterByType->isChecked());

    page->PokeNoFilter->trigger();
    EXPECT_EQ(page->PokemonList->count(), 251);
    EXPECT_EQ(page->SelectedSpecies(), shown);
    EXPECT_FALSE(page->PokeFilterBtn->isChecked());
    EXPECT_TRUE(page->PokeNoFilter->isChecked());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(PokemonPageTest, FilterThatFindsNothingIsRefusedAndSwitchedOff)
{
    // Fire as first and Fire as second type: no species, so OK is off; should the
    // filter still come through, "Nothing found." and the filter is off.
    DialogAnswer a{3, 3, true};
    Answer(a);
    page->PokeFilterByType->trigger();
    EXPECT_FALSE(a.okEnabled);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].text, "Nothing found.");
    EXPECT_EQ(page->ListState().PokemonFilterMode, 0);
    EXPECT_FALSE(page->PokeFilterBtn->isChecked());
    EXPECT_TRUE(page->PokeNoFilter->isChecked());
    EXPECT_EQ(page->PokemonList->count(), 251);
}

TEST_F(PokemonPageTest, ForcedSelectionSwitchesTheFilterOff)
{
    DialogAnswer a{3, 1};
    Answer(a);
    page->PokeFilterByType->trigger();
    ASSERT_EQ(page->ListState().PokemonFilterMode, 1);
    ASSERT_FALSE(page->ListState().SpeciesFilterFlags[2]);
    const int selected = page->SelectedSpecies();
    page->SelectSpecies(2, false); // hidden: nothing happens
    EXPECT_EQ(page->SelectedSpecies(), selected);
    page->SelectSpecies(2, true);
    EXPECT_EQ(page->SelectedSpecies(), 2);
    EXPECT_EQ(page->PokemonList->count(), 251);
    EXPECT_TRUE(page->PokeNoFilter->isChecked());
    EXPECT_FALSE(page->PokeFilterBtn->isChecked());
    page->SelectSpeciesByName("PIKACHU", false);
    EXPECT_EQ(page->SelectedSpecies(), 25);
    EXPECT_TRUE(ctx->messages.empty()); // selecting by code runs no handler
}

TEST_F(PokemonPageTest, FilterDialogEnablesType2AndCountsLive)
{
    TFilterTypeForm form(ctx->Store());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.windowTitle(), "Filter by type");
    EXPECT_EQ(form.size(), QSize(233, 357));
    EXPECT_EQ(SelectedPosition(form.Type1ListBox), 1);
    EXPECT_FALSE(form.Type2ListBox->isEnabled());
    EXPECT_EQ(form.Type2ListBox->count(), 19);
    EXPECT_EQ(form.Type2ListBox->item(18)->text(), "None");
    EXPECT_TRUE(form.OkButton->isEnabled());
    EXPECT_TRUE(form.OkButton->isDefault());
    // Only a close button: a toolbar to the window manager (which then draws neither
    // minimise nor maximise), asking for a caption and border, moving and closing.
    ASSERT_NE(form.windowHandle(), nullptr);
    EXPECT_EQ(form.windowHandle()->property("_q_xcb_wm_window_type").toInt(),
              kXcbWindowTypeToolbar);
    const MotifHints hints = DialogWithCloseOnly();
    EXPECT_EQ(hints.functions, kMwmFuncMove | kMwmFuncClose);
    EXPECT_EQ(hints.decorations, kMwmDecorBorder | kMwmDecorTitle);

    // Keyboard in Type 1: Down selects "Normal", Type 2 gets "Any type".
    form.Type1ListBox->setFocus();
    QTest::keyClick(form.Type1ListBox, Qt::Key_Down);
    EXPECT_EQ(SelectedPosition(form.Type1ListBox), 2);
    EXPECT_TRUE(form.Type2ListBox->isEnabled());
    EXPECT_EQ(SelectedPosition(form.Type2ListBox), 1);
    // Normal and Normal in either order: the fixture has none.
    form.Type2ListBox->setCurrentRow(1);
    EXPECT_EQ(form.State().count, 0);
    EXPECT_FALSE(form.OkButton->isEnabled());
    // The position option by keyboard; back to "Any type": Type 2 stays enabled.
    form.MatchTypeBox->setFocus();
    QTest::keyClick(form.MatchTypeBox, Qt::Key_Space);
    EXPECT_TRUE(form.State().matchPosition);
    form.Type1ListBox->setCurrentRow(0);
    EXPECT_TRUE(form.Type2ListBox->isEnabled());
    form.MatchTypeBox->click();
    EXPECT_FALSE(form.Type2ListBox->isEnabled());
    EXPECT_EQ(SelectedPosition(form.Type2ListBox), 0);
    EXPECT_EQ(form.State().count, 251);
    EXPECT_TRUE(form.OkButton->isEnabled());
}

TEST_F(PokemonPageTest, FullRefreshRunsTheTabsInOrderAndFillsTheHeader)
{
    std::vector<std::string> log;
    const char* names[] = {"evolutions", "moves",    "breeding", "stats",
                           "location",   "eggmoves", "catch"};
    std::vector<std::unique_ptr<RecordingTab>> tabs;
    for (const char* n : names)
        tabs.push_back(std::make_unique<RecordingTab>(n, log, *ctx));
    RecordingTab misc("misc", log, *ctx);
    PokemonPage::Tabs slots;
    slots.evolutions = tabs[0].get();
    slots.moves = tabs[1].get();
    slots.breeding = tabs[2].get();
    slots.stats = tabs[3].get();
    slots.location = tabs[4].get();
    slots.eggMoves = tabs[5].get();
    slots.catchRatio = tabs[6].get();
    slots.misc = &misc;
    page->SetTabs(slots);

    page->SelectSpecies(25, false);
    page->RefreshPokemonPage();
    EXPECT_EQ(log, (std::vector<std::string>{"evolutions 25", "moves 25", "breeding 25", "stats 25",
                                             "location 25", "eggmoves 25", "catch 25", "misc 25"}));
    EXPECT_TRUE(tabs[0]->stoppedBefore);
    EXPECT_FALSE(tabs[0]->startedBefore);
    EXPECT_FALSE(misc.startedBefore);
    ASSERT_EQ(ctx->animStarts.size(), 1u);
    EXPECT_EQ(ctx->animStarts[0], nullptr); // started by code, not a click
    EXPECT_EQ(page->PokemonName->text(), "PIKACHU");
    EXPECT_EQ(page->PokemonNr->text(), "25");
    EXPECT_EQ(page->EvolNr->text().toInt(), ctx->Store().EvolutionNo(25));
    EXPECT_EQ(page->Diz->text(), "MOUSE");
    EXPECT_EQ(page->PokemonType->text(), "Electric");
    EXPECT_EQ(page->HeightGB->text(), "1'04\"");
    EXPECT_EQ(page->HeightEu->text(), "0.41 m");
    EXPECT_EQ(page->WeightGB->text(), "13.2lb");
    EXPECT_EQ(page->WeightEu->text(), "5.987 kg");
    EXPECT_EQ(page->Line[0]->text(), "Cry 025 LINE 1");
    EXPECT_EQ(page->Line[5]->text(), "Cry 025 LINE 6");
    EXPECT_FALSE(page->PokemonImage->isHidden());
    EXPECT_EQ(page->PokemonImage->image().pixel(0, 0), qRgb(0x30, 0x60, 0xC0));

    // The footprint: white transparent, the print black.
    const QImage fp = page->Footprint->image();
    ASSERT_EQ(fp.size(), QSize(16, 16));
    EXPECT_EQ(qAlpha(fp.pixel(0, 0)), 0);
    EXPECT_EQ(fp.pixel(4, 5), qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(fp.pixel(5, 5)), 0);

    // Between changes: the follow-ups only, no animation.
    log.clear();
    page->RefreshPokemonPage();
    EXPECT_EQ(log, (std::vector<std::string>{"evolutions follow", "moves follow", "breeding follow",
                                             "stats follow", "location follow", "eggmoves follow",
                                             "catch follow"}));
    EXPECT_EQ(ctx->animStarts.size(), 1u);

    // ForceRefresh and an edition change both refresh in full.
    log.clear();
    ctx->forceRefresh = true;
    page->RefreshPokemonPage();
    ctx->forceRefresh = false;
    EXPECT_EQ(log.front(), "evolutions 25");
    log.clear();
    QTest::mouseClick(page->RomTabs, Qt::LeftButton, {}, page->RomTabs->tabRect(2).center());
    EXPECT_EQ(page->CurrentEdition(), 3);
    EXPECT_EQ(ctx->updateAllCalls, 1);
    page->RefreshPokemonPage();
    EXPECT_EQ(log.front(), "evolutions 25");
    EXPECT_EQ(page->Line[0]->text(), "Sil 025 LINE 1");
    EXPECT_TRUE(page->PokemonImage->isHidden()); // no Silver picture in the fixture
}

TEST_F(PokemonPageTest, PictureExtractedLaterShowsUpBetweenChanges)
{
    page->SelectSpecies(26, false);
    page->RefreshPokemonPage();
    EXPECT_TRUE(page->PokemonImage->isHidden());
    const std::vector<unsigned char> bmp = test::SolidBmp(56, 56, 0xFF0000u);
    test::WriteFileBytes("Data/Crystal/~~~~0026.bmp", std::string(bmp.begin(), bmp.end()));
    page->RefreshPokemonPage();
    EXPECT_FALSE(page->PokemonImage->isHidden());
    EXPECT_EQ(page->PokemonImage->image().pixel(1, 1), qRgb(255, 0, 0));
}

TEST_F(PokemonPageTest, EditionTabsFollowThe151BoundaryWithoutRunningTheirHandler)
{
    page->SelectSpecies(25, false);
    page->RefreshPokemonPage();
    QTest::mouseClick(page->RomTabs, Qt::LeftButton, {}, page->RomTabs->tabRect(0).center());
    ASSERT_EQ(Edition(), "Red");
    page->RefreshPokemonPage();
    const int updates = ctx->updateAllCalls;

    page->SelectSpecies(152, false);
    page->RefreshPokemonPage();
    EXPECT_EQ(EditionTabs(), (QStringList{"Silver", "Gold", "Crystal"}));
    EXPECT_EQ(Edition(), "Silver");
    EXPECT_EQ(page->CurrentEdition(), 3);
    EXPECT_EQ(ctx->updateAllCalls, updates); // RomTabsChange did not run

    page->SelectSpecies(25, false);
    page->RefreshPokemonPage();
    EXPECT_EQ(EditionTabs(), (QStringList{"Red", "Yellow", "Silver", "Gold", "Crystal"}));
    EXPECT_EQ(Edition(), "Silver");

    // Crystal is kept across the boundary.
    QTest::mouseClick(page->RomTabs, Qt::LeftButton, {}, page->RomTabs->tabRect(4).center());
    page->RefreshPokemonPage();
    page->SelectSpecies(200, false);
    page->RefreshPokemonPage();
    EXPECT_EQ(Edition(), "Crystal");
    EXPECT_EQ(page->CurrentEdition(), 5);
}

TEST_F(PokemonPageTest, UnownTabShowsOnlyForSpecies201)
{
    std::vector<std::string> log;
    RecordingTab unown("unown", log, *ctx);
    unown.logsEveryRefresh = true;
    PokemonPage::Tabs slots;
    slots.unown = &unown;
    page->SetTabs(slots);
    page->RefreshPokemonPage();
    EXPECT_FALSE(ctx->unownTabVisible);
    page->SelectSpecies(201, false);
    page->RefreshPokemonPage();
    page->RefreshPokemonPage();
    EXPECT_TRUE(ctx->unownTabVisible);
    EXPECT_EQ(log, (std::vector<std::string>{"unown 201", "unown 201"}));
    EXPECT_EQ(page->PokemonName->text(), "UNOWN");
    page->SelectSpecies(202, false);
    page->RefreshPokemonPage();
    EXPECT_FALSE(ctx->unownTabVisible);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(PokemonPageTest, ClickOnThePictureStartsTheAnimation)
{
    page->SelectSpecies(25, false);
    page->RefreshPokemonPage();
    ctx->animStarts.clear();
    QTest::mouseClick(page->PokemonImage, Qt::LeftButton);
    ASSERT_EQ(ctx->animStarts.size(), 1u);
    EXPECT_EQ(ctx->animStarts[0], page->PokemonImage);
}

} // namespace
} // namespace qw

namespace qw {
namespace {

TEST_F(PokemonPageTest, FilterButtonShowsTheFilterInForceAndOpensTheMenu)
{
    QTest::mouseClick(page->PokeFilterBtn, Qt::LeftButton);
    EXPECT_FALSE(page->PokeFilterBtn->isChecked()); // no filter: the click's toggle is undone
    EXPECT_TRUE(page->PokeFilterMenu->isVisible());
    EXPECT_EQ(page->PokeFilterMenu->pos(),
              page->PokeFilterBtn->mapToGlobal(QPoint(0, page->PokeFilterBtn->height())));
    page->PokeFilterMenu->hide();

    DialogAnswer a{3, 1};
    Answer(a);
    page->PokeFilterByType->trigger();
    QTest::mouseClick(page->PokeFilterBtn, Qt::LeftButton);
    EXPECT_TRUE(page->PokeFilterBtn->isChecked()); // a filter in force keeps it down
    page->PokeFilterMenu->hide();
}

TEST_F(PokemonPageTest, EnteringTheBoxSearchesWithItsText)
{
    page->PokemonList->setFocus();
    page->PokeQSearchBox->setFocus();
    ASSERT_EQ(ctx->messages.size(), 1u);
    EXPECT_EQ(ctx->messages.back(), kReadyText);
    Type("PIK");
    page->PokemonList->setFocus();
    page->SelectSpecies(1, false);
    QTest::mouseClick(page->PokeQSearchBox, Qt::LeftButton);
    EXPECT_EQ(ctx->messages.back(), "&gsearching for &yPIK");
    EXPECT_EQ(page->SelectedSpecies(), 25);
}

} // namespace
} // namespace qw
