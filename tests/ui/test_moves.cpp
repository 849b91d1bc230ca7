// The Moves page, the moves tab and the egg-moves tab in the real main window on fixture
// data: list, search and shown values, the cross references and their jumps, the
// evolution marks, the version switches shared by both pages, and the chain finder.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"
#include "moves/Moves.h"
#include "ui/App.h"
#include "ui/Dialogs.h"
#include "ui/MainForm.h"
#include "ui/moves/MovesAssembly.h"
#include "ui/widgets/ClickLabel.h"

#include "ProgramTest.h"

using namespace qw;

namespace {

constexpr int kEggMove = 201; // no TM/HM (not a multiple of 4)
constexpr int kTarget = 10;   // base of the family 10, 11, 12
constexpr int kMarked = 4;    // family 4, 5, 6: evolves at level 16

// The fixture with a few values the tests rely on.
DataSet MakeMovesDataSet()
{
    DataSet d = test::MakeFixtureDataSet();
    d.moves[1].desc1 = "HIT & RUN";
    d.moves[1].accuracy = 100;
    // Move 201 is an egg move of species 10 alone; 20, 50 and 80 breed with 10 and know
    // it from level 1, 13 and 22. 10 gets nothing under Gold/Silver.
    for (int s = 1; s <= kSpeciesCount; ++s) {
        d.brdmvsC(s, kEggMove) = 0;
        d.brdpoke(kTarget, s) = 0;
        d.brdpoke(s, kTarget) = 0;
        d.brdmvsGs(kTarget, s) = 0;
    }
    d.brdmvsC(kTarget, kEggMove) = 1;
    const int learners[3][2] = {{20, 1}, {50, 13}, {80, 22}};
    for (const auto& [s, level] : learners) {
        d.brdpoke(kTarget, s) = 1;
        d.brdpoke(s, kTarget) = 1;
        d.learnsets[4][s][1] = {kEggMove, static_cast<Byte>(level)};
    }
    // Species 4: 20 pairs at levels 1, 1, 7, 13, 20, 27, ...; evolves at level 16.
    d.evol[kMarked] = {{5, 1, 16, 0}};
    for (int i = 1; i <= 20; ++i)
        d.learnsets[4][kMarked][i] = {static_cast<Byte>(100 + i),
                                      static_cast<Byte>(i <= 2 ? 1 : 7 * i - 14)};
    // Species 5 came from 4 at 16: its first level of 16 or more is its third pair.
    for (int i = 1; i <= 6; ++i)
        d.learnsets[4][5][i] = {static_cast<Byte>(110 + i), static_cast<Byte>(5 * i + 3)};
    return d;
}

class MovesUiTest : public test::StartedProgramTest {
  protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        SetModalAnswerer([](QDialog*) { return 0; });
        ASSERT_NO_FATAL_FAILURE(StartOn(MakeMovesDataSet()));
        moves = form->moves();
        page = moves->page();
        tab = moves->movesTab();
        egg = moves->eggMovesTab();
        static_cast<void>(ActivateForm());
    }
    void TearDown() override
    {
        StartedProgramTest::TearDown();
        SetModalAnswerer(nullptr);
        EXPECT_TRUE(boxes.empty()) << boxes.front().text.toStdString();
    }
    const DataStore& ds() const { return form->model().Store(); }
    std::string Text(QLabel* l) const { return l->text().toStdString(); }
    static void Click(MoveListBox* list, int row)
    {
        const QRect r = list->visualItemRect(list->item(row - 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    static int RowOf(MoveListBox* list, const std::string& text)
    {
        return RowWithText(list->Texts(), text);
    }
    void ShowMovesPage()
    {
        QTest::keyClick(form, Qt::Key_F2);
        form->UpdateAll();
    }
    // The Moves page on a move, as a jump shows it (without its history entry).
    void ShowMove(int move)
    {
        form->ActivatePage(Page::Moves);
        moves->ShowMoveOnMovesPage(move);
    }

    MovesAssembly* moves = nullptr;
    MovesPage* page = nullptr;
    PokeMovesTab* tab = nullptr;
    EggMovesTab* egg = nullptr;
};

} // namespace

TEST_F(MovesUiTest, ListOrdersKeepTheMoveAndShowItsValues)
{
    // At start: alphabetical, first row, shown on the first tick with the page active.
    ASSERT_EQ(page->MoveList->count(), 251);
    EXPECT_EQ(page->MoveList->SelectedPosition(), 1);
    ShowMovesPage();
    const int first = ds().movesort[1];
    EXPECT_EQ(Text(page->CurMoveName), ds().Move(first).name);

    // Move 1: a description with "&" shows it as it stands; accuracy 100 reads 99.6%.
    ShowMove(1);
    EXPECT_EQ(Text(page->CurMoveName), ds().Move(1).name);
    EXPECT_EQ(Text(page->MoveDesc1), "HIT & RUN");
    EXPECT_EQ(page->HitRatioBox.label->text().toStdString(), "99.6%");
    EXPECT_TRUE(page->MoveEffect->isVisible()); // moves 1, 10, 19, ... have effect texts
    EXPECT_FALSE(page->EffectChanceBox.box->isVisible());
    EXPECT_EQ(page->TMHM->isVisible(), !TmHmLabelText(ds(), 1).empty());

    // TM/HM order: 57 rows; a move without a number is not listed, so row 1 is taken.
    ShowMove(48); // TM12
    page->MoveTmHmSortBtn->click();
    EXPECT_EQ(page->MoveList->count(), 57);
    EXPECT_EQ(page->SelectedMove(), 48);
    EXPECT_EQ(page->MoveList->SelectedPosition(), 12);
    // Down on the last row changes nothing.
    page->SelectPosition(57);
    page->MoveList->setFocus();
    QTest::keyClick(page->MoveList, Qt::Key_Down);
    EXPECT_EQ(page->MoveList->SelectedPosition(), 57);
    // RBY mode: 55 rows; the move kept when it is an RBY TM/HM (move 3n is RBY TM n).
    page->SelectPosition(ListPositionOfMove(ds(), moves->state(), 48));
    page->MoveRBYBtn->click();
    EXPECT_EQ(moves->state().TmMode, kTmModeRby);
    EXPECT_TRUE(tab->PokeMoveRBYBtn->isChecked());
    EXPECT_EQ(page->MoveList->count(), 55);
    EXPECT_EQ(page->SelectedMove(), 48); // 48 = 3 x 16: RBY TM16
    EXPECT_EQ(form->model().Tables().currentTmHmLists, ds().rbyTmHmLists);
    page->MoveGSCBtn->click();
    EXPECT_EQ(form->model().Tables().currentTmHmLists, ds().gscTmHmLists);
    // The hidden button: internal order, the selection kept.
    page->SecretButton->click();
    EXPECT_EQ(page->MoveList->count(), 251);
    EXPECT_EQ(page->MoveList->SelectedPosition(), 48);
    EXPECT_EQ(page->SecretButton->toolTip().toStdString(),
              "Sort by internal order... Hey! How did you find me???");

    // The availability box only displays.
    const bool rby = page->MoveRBYBox->isChecked();
    QTest::mouseClick(page->MoveRBYBox, Qt::LeftButton);
    EXPECT_EQ(page->MoveRBYBox->isChecked(), rby);
}

TEST_F(MovesUiTest, SearchBoxAndTypingIntoTheList)
{
    ShowMovesPage();
    page->MoveList->setFocus();
    // A letter typed into the list becomes the search text.
    const std::string name = ds().Move(77).name;
    QTest::keyClick(page->MoveList, name[0]);
    EXPECT_TRUE(page->MoveQSearchBox->hasFocus());
    EXPECT_EQ(page->MoveQSearchBox->text().toStdString(), std::string(1, name[0]));
    // The rest of the name; lower case is made capitals.
    QTest::keyClicks(page->MoveQSearchBox, QString::fromStdString(name.substr(1)).toLower());
    EXPECT_EQ(page->SelectedMove(), 77);
    EXPECT_EQ(form->banner().Line().MessageLine2, "&gsearching for &y" + name);

    struct Case {
        const char* text;
        int move; // -1: whatever the name search finds
        const char* message;
    };
    const Case cases[] = {
        {"TM12", 48, "&gsearching for &yTM&b12"},
        {"tm7", 28, "&gsearching for &yTM&b07"},
        {"7", 28, "&gsearching for &yTM&b07"},
        {"HM2", 208, "&gsearching for &yHM&b02"},
        // Fits the box and falls through to the name search, without an overflow.
        {"TM1234567890", -1, "&gsearching for &rTM1234567890"},
    };
    for (const Case& c : cases) {
        page->MoveQSearchBox->clear();
        QTest::keyClicks(page->MoveQSearchBox, QString::fromLatin1(c.text));
        EXPECT_EQ(page->MoveQSearchBox->text().toUpper(), QString::fromLatin1(c.text).toUpper());
        if (c.move > 0) {
            EXPECT_EQ(page->SelectedMove(), c.move) << c.text;
        }
        EXPECT_EQ(form->banner().Line().MessageLine2, c.message) << c.text;
    }
    // Up and Down in the box move the list's selection and the focus (an empty box
    // selects nothing when it gains the focus).
    page->MoveQSearchBox->clear();
    const int p = page->MoveList->SelectedPosition();
    QTest::keyClick(page->MoveQSearchBox, Qt::Key_Down);
    EXPECT_TRUE(page->MoveList->hasFocus());
    EXPECT_EQ(page->MoveList->SelectedPosition(), p + 1);
    page->MoveQSearchBox->setFocus();
    QTest::keyClick(page->MoveQSearchBox, Qt::Key_Up);
    EXPECT_EQ(page->MoveList->SelectedPosition(), p);
}

TEST_F(MovesUiTest, TheFocusComingBackToTheSearchBoxSearchesNothing)
{
    // The user searches in the box and leaves the page with the focus still in it.
    ShowMovesPage();
    QTest::mouseClick(page->MoveQSearchBox, Qt::LeftButton);
    ASSERT_TRUE(page->MoveQSearchBox->hasFocus());
    QTest::keyClicks(page->MoveQSearchBox, QStringLiteral("TM12"));
    ASSERT_EQ(page->SelectedMove(), 48);
    // A jump from the moves tab brings another move; the page switches (which hand the
    // focus back to the box) neither bring the search's move back nor show its message.
    ShowSpecies(kMarked, InfoTab::PokeMoves);
    Click(tab->LearnedMoves, 3);
    ASSERT_EQ(form->ActivePage(), Page::Moves);
    EXPECT_EQ(page->SelectedMove(), 103);
    form->ShowMessageLine(form->banner().Line().MessageLine1, "&Gready&t28&rorq corporation");
    for (int round = 0; round < 2; ++round) {
        for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2}) {
            QTest::keyClick(QApplication::focusWidget(), key);
            form->UpdateAll();
        }
        EXPECT_EQ(page->SelectedMove(), 103) << round;
        EXPECT_EQ(page->ShownMove(), 103) << round;
        EXPECT_EQ(form->banner().Line().MessageLine2, "&Gready&t28&rorq corporation") << round;
    }
    // The user's own entering still searches.
    QTest::mouseClick(page->MoveList->viewport(), Qt::LeftButton, {},
                      page->MoveList->visualItemRect(page->MoveList->item(0)).center());
    QTest::mouseClick(page->MoveQSearchBox, Qt::LeftButton);
    EXPECT_EQ(page->SelectedMove(), 48);
}

TEST_F(MovesUiTest, ClicksNeverTakeTheSelectionAway)
{
    ShowMovesPage();
    Click(page->MoveList, 3);
    EXPECT_EQ(page->MoveList->SelectedPosition(), 3);
    QTest::mouseClick(page->MoveList->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      page->MoveList->visualItemRect(page->MoveList->item(2)).center());
    EXPECT_EQ(page->MoveList->SelectedPosition(), 3);
    // Below the last row of a short list: nothing changes and nothing jumps.
    ShowMove(kEggMove);
    page->SetCrossRefTab(kCrossRefBreed);
    ASSERT_EQ(page->MoveXRef->count(), 1);
    page->MoveXRef->SelectPosition(1);
    QTest::mouseClick(page->MoveXRef->viewport(), Qt::LeftButton, {}, QPoint(10, 100));
    EXPECT_EQ(page->MoveXRef->SelectedPosition(), 1);
    EXPECT_EQ(form->ActivePage(), Page::Moves);
}

TEST_F(MovesUiTest, CrossReferenceTabsAndTheirJumps)
{
    ShowMove(kEggMove);
    struct Tab {
        Qt::Key key;
        int index;
        const char* caption;
        int height;
        bool learnButtons, breedButtons;
    };
    const Tab tabs[] = {
        {Qt::Key_F6, 1, "Can be taught to:", 245, false, false},
        {Qt::Key_F7, 2, "Learned by breeding by:", 225, false, true},
        {Qt::Key_F5, 0, "Naturally learned by:", 225, true, false},
    };
    for (const Tab& t : tabs) {
        QTest::keyClick(page->MoveList, t.key);
        EXPECT_EQ(page->CrossRefTab(), t.index);
        EXPECT_EQ(page->MoveXRefLbl->text().toStdString(), t.caption);
        // Its bottom where a list of that height at y 56 ends; its top may lie lower,
        // below the caption's descenders (the text-fit test).
        EXPECT_EQ(page->MoveXRef->geometry().bottom(), 56 + t.height - 1);
        EXPECT_EQ(page->MoveCBtn->isVisible(), t.learnButtons);
        EXPECT_EQ(page->MoveBreedCBtn->isVisible(), t.breedButtons);
    }
    // "&Breed" lists the target alone; "&Learn" the three learners (and others).
    page->SetCrossRefTab(kCrossRefBreed);
    EXPECT_EQ(page->MoveXRef->Texts(), (std::vector<std::string>{ds().SpeciesName(kTarget)}));
    page->SetCrossRefTab(kCrossRefLearn);
    const int row = RowOf(page->MoveXRef, ds().SpeciesName(50));
    ASSERT_NE(row, 0);

    // A click opens the Pokemon on the moves tab, on the learnset row of the move.
    Click(page->MoveXRef, row);
    EXPECT_EQ(form->ActivePage(), Page::Pokemon);
    EXPECT_EQ(form->SelectedSpecies(), 50);
    EXPECT_EQ(form->ActiveInfoTab(), InfoTab::PokeMoves);
    EXPECT_EQ(tab->LearnedMoves->SelectedPosition(), 1);
    EXPECT_EQ(page->MoveXRef->SelectedPosition(), 0);

    // "&Breed": the egg-moves tab with the move's row selected; the refresh searched.
    QTest::keyClick(form, Qt::Key_F2);
    form->UpdateAll();
    page->SetCrossRefTab(kCrossRefBreed);
    Click(page->MoveXRef, 1);
    EXPECT_EQ(form->SelectedSpecies(), kTarget);
    EXPECT_EQ(form->ActiveInfoTab(), InfoTab::EggMoves);
    EXPECT_EQ(egg->BreedingMoves->SelectedText(), MoveListText(ds(), kTmModeGsc, kEggMove));
}

TEST_F(MovesUiTest, MovesTabListsMarksAndJumps)
{
    ShowSpecies(kMarked, InfoTab::PokeMoves);
    MoveListBox* learned = tab->LearnedMoves;
    ASSERT_EQ(learned->count(), 20);
    EXPECT_EQ(learned->item(0)->text().toStdString(), MoveListText(ds(), 2, 101) + "  -");
    EXPECT_EQ(learned->item(2)->text().toStdString(), MoveListText(ds(), 2, 103) + "  Lv.07");
    // Red after row 4 (levels 1, 1, 7, 13, then 20), on the row's last pixel line.
    form->UpdateAll();
    EXPECT_EQ(learned->RedMark(), 4);
    EXPECT_EQ(learned->BlueMark(), 0);
    auto redAt = [&](int y) {
        const QImage img = learned->viewport()->grab().toImage();
        return img.pixelColor(learned->viewport()->width() / 2, y) == QColor(255, 0, 0);
    };
    EXPECT_TRUE(redAt(4 * 15 - 1));
    EXPECT_FALSE(redAt(4 * 15));
    // Scrolled by two rows the mark stays on its row.
    learned->verticalScrollBar()->setValue(2);
    form->UpdateAll();
    EXPECT_TRUE(redAt(2 * 15 - 1));
    EXPECT_FALSE(redAt(4 * 15 - 1));
    // Idle ticks repaint nothing: the marks are drawn by the list's own paint.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            paints += e->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    learned->viewport()->installEventFilter(&counter);
    for (int i = 0; i < 5; ++i) {
        form->UpdateAll();
        QApplication::processEvents();
    }
    EXPECT_EQ(counter.paints, 0);
    learned->viewport()->removeEventFilter(&counter);
    // The evolved form: blue after its second row (levels 8, 13, then 18 reaches 16).
    ShowSpecies(5, InfoTab::PokeMoves);
    EXPECT_EQ(tab->LearnedMoves->BlueMark(), 2);

    // Above 151 the Red/Blue and Yellow buttons are disabled and the learnsets turn
    // Crystal again.
    tab->PokeMoveYBtn->click();
    EXPECT_EQ(moves->state().LearnsetVersion, kVersionYellow);
    EXPECT_TRUE(page->MoveYBtn->isChecked());
    ShowSpecies(160, InfoTab::PokeMoves);
    form->UpdateAll();
    EXPECT_FALSE(tab->PokeMoveRBBtn->isEnabled());
    EXPECT_FALSE(tab->PokeMoveYBtn->isEnabled());
    EXPECT_EQ(moves->state().LearnsetVersion, kVersionCrystal);
    EXPECT_TRUE(tab->PokeMoveCBtn->isChecked());
    ShowSpecies(kMarked, InfoTab::PokeMoves);
    form->UpdateAll();
    EXPECT_TRUE(tab->PokeMoveYBtn->isEnabled());

    // A level-list move without a TM/HM, clicked while the Moves page is in TM/HM order:
    // the page goes alphabetical and shows the move; the clicked list loses its row.
    page->MoveTmHmSortBtn->click();
    ShowSpecies(kMarked, InfoTab::PokeMoves);
    const int move = 101; // not a multiple of 4: no GSC TM/HM
    Click(tab->LearnedMoves, 1);
    EXPECT_EQ(form->ActivePage(), Page::Moves);
    EXPECT_EQ(moves->state().MoveListOrder, kMoveOrderAlphabetical);
    EXPECT_TRUE(page->MoveAlphaSortBtn->isChecked());
    EXPECT_EQ(page->SelectedMove(), move);
    EXPECT_EQ(Text(page->CurMoveName), ds().Move(move).name);
    EXPECT_EQ(tab->LearnedMoves->SelectedPosition(), 0);
    // A TM/HM-list row jumps to its TM.
    ShowSpecies(kMarked, InfoTab::PokeMoves);
    ASSERT_GT(tab->LearnableMoves->count(), 0);
    Click(tab->LearnableMoves, 1);
    EXPECT_EQ(page->SelectedMove(), MoveOfTmHm(ds(), ds().gscTmHmLists[kMarked][1], 2));
}

TEST_F(MovesUiTest, AListFilledAnewStartsAtItsFirstRow)
{
    // A list scrolled to its end and then filled with another Pokemon's, version's or
    // move's rows shows their first row at the top, as a cleared list does: the old
    // scrolling would hide the first moves (those known from level 1).
    constexpr int kElevenPairs = 3; // 4 + (3 + 4) % 8 pairs in Crystal, 10 in Gold/Silver
    auto scrollToEnd = [](MoveListBox* list) {
        QCoreApplication::processEvents();
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        return list->TopIndex();
    };
    auto topAfterRefill = [](MoveListBox* list) {
        QCoreApplication::processEvents();
        return list->TopIndex();
    };
    // Two moves taught to more Pokemon than the cross-reference list shows.
    std::vector<int> longLists;
    for (int m = 1; m <= kMoveCount && longLists.size() < 2; ++m) {
        CrossRefRows rows;
        ComputeCrossRefRows(ds(), moves->shared().lookups,
                            form->model().Tables().currentEggMoveTable, kVersionCrystal, m, rows);
        if (rows.counts[kCrossRefTmHm] > 17)
            longLists.push_back(m);
    }
    ASSERT_EQ(longLists.size(), 2u);
    struct Case {
        const char* what;
        std::function<MoveListBox*()> fill;
        std::function<void()> refill;
    };
    const Case cases[] = {
        {"level list, another Pokemon",
         [&] {
             ShowSpecies(kMarked, InfoTab::PokeMoves);
             return tab->LearnedMoves;
         },
         [&] { ShowSpecies(kElevenPairs, InfoTab::PokeMoves); }},
        {"level list, another version",
         [&] {
             ShowSpecies(kElevenPairs, InfoTab::PokeMoves);
             return tab->LearnedMoves;
         },
         [&] { tab->PokeMoveGSBtn->click(); }},
        {"cross references, another move",
         [&] {
             ShowMove(longLists[0]);
             page->SetCrossRefTab(kCrossRefTmHm);
             return page->MoveXRef;
         },
         [&] { ShowMove(longLists[1]); }},
    };
    for (const Case& c : cases) {
        MoveListBox* list = c.fill();
        ASSERT_GT(scrollToEnd(list), 0) << c.what;
        c.refill();
        ASSERT_GT(list->count(), list->viewport()->height() / list->RowHeight()) << c.what;
        EXPECT_EQ(topAfterRefill(list), 0) << c.what;
    }
}

TEST_F(MovesUiTest, AVersionSwitchOnOnePageRedrawsTheOtherWhenItShows)
{
    ShowSpecies(kMarked, InfoTab::PokeMoves);
    const std::vector<std::string> crystal = tab->LearnedMoves->Texts();
    ShowMovesPage();
    page->MoveRBBtn->click(); // on the Moves page
    EXPECT_TRUE(tab->PokeMoveRBBtn->isChecked());
    QTest::keyClick(form, Qt::Key_F1);
    form->UpdateAll();
    EXPECT_NE(tab->LearnedMoves->Texts(), crystal);
    EXPECT_EQ(tab->LearnedMoves->count(), 4 + (kMarked + 1) % 8); // the fixture's RB pairs
}

TEST_F(MovesUiTest, EggMovesSearchAndPaging)
{
    ShowSpecies(kTarget, InfoTab::EggMoves);
    MoveListBox* list = egg->BreedingMoves;
    const int row = RowOf(list, MoveListText(ds(), kTmModeGsc, kEggMove));
    ASSERT_NE(row, 0);
    Click(list, row);
    EXPECT_EQ(Text(egg->ChainNameLbl),
              ds().SpeciesName(kTarget) + " - " + ds().Move(kEggMove).name);
    EXPECT_EQ(Text(egg->ChainNr), "3 chains found");
    EXPECT_EQ(Text(egg->CurChainNr), "Chain nr. 1");
    EXPECT_EQ(egg->MFChainList->Texts(),
              (std::vector<std::string>{ds().SpeciesName(20), ds().SpeciesName(kTarget)}));
    const std::string mv = ds().Move(kEggMove).name;
    EXPECT_EQ(Text(egg->FirstMoveLevel), ds().SpeciesName(20) + " knows " + mv + " from birth");
    EXPECT_TRUE(egg->PrevChain->isVisible() && egg->NextChain->isVisible());
    EXPECT_FALSE(egg->MFNoResults->isVisible());

    // Previous from chain 1 wraps to 3; Next from 3 to 1; "." and "," on the check box.
    egg->PrevChain->click();
    EXPECT_EQ(Text(egg->CurChainNr), "Chain nr. 3");
    EXPECT_EQ(Text(egg->FirstMoveLevel), ds().SpeciesName(80) + " learns " + mv + " at level 22");
    QTest::keyClick(egg->MFSearchTM, '.');
    EXPECT_EQ(Text(egg->CurChainNr), "Chain nr. 1");
    QTest::keyClick(egg->MFSearchTM, '.');
    EXPECT_EQ(Text(egg->FirstMoveLevel), ds().SpeciesName(50) + " learns " + mv + " at level 13");
    // Left and Right from the Pokemon list page through the chains too.
    QWidget* pokemonList = form->findChild<QWidget*>("PokemonList");
    pokemonList->setFocus();
    QTest::keyClick(pokemonList, Qt::Key_Right);
    EXPECT_EQ(Text(egg->CurChainNr), "Chain nr. 3");
    QTest::keyClick(pokemonList, Qt::Key_Left);
    EXPECT_EQ(Text(egg->CurChainNr), "Chain nr. 2");
    EXPECT_EQ(form->SelectedSpecies(), kTarget);
}

TEST_F(MovesUiTest, EggMovesVersionsPopupAndJump)
{
    ShowSpecies(kTarget, InfoTab::EggMoves);
    EXPECT_TRUE(egg->BreedingMoves->isVisible());
    EXPECT_TRUE(egg->ChainNameLbl->isVisible());
    // Gold/Silver lists nothing for the target: the list and the chain area hide, the
    // label behind shows, the finder item is disabled.
    egg->PokeBreedGSBtn->click();
    EXPECT_EQ(form->model().Tables().currentEggMoveTable, ds().brdmvsGs);
    EXPECT_TRUE(page->MoveBreedGSBtn->isChecked());
    EXPECT_FALSE(egg->BreedingMoves->isVisible());
    EXPECT_FALSE(egg->ChainNameLbl->isVisible());
    EXPECT_FALSE(egg->MFNoResults->isVisible());
    EXPECT_TRUE(egg->Label14->isVisible());
    EXPECT_FALSE(egg->GoToMoveFinder->isEnabled());
    // Back to Crystal: the table is the Crystal one again and a fresh search shows.
    egg->PokeBreedCBtn->click();
    EXPECT_EQ(form->model().Tables().currentEggMoveTable, ds().brdmvsC);
    EXPECT_TRUE(egg->BreedingMoves->isVisible());
    EXPECT_TRUE(egg->ChainNameLbl->isVisible());
    EXPECT_TRUE(egg->GoToMoveFinder->isEnabled());
    EXPECT_NE(Text(egg->ChainNameLbl), "Searching...");

    // The context menu: below the last row nothing opens; on a row both captions name
    // the move and the base form.
    std::vector<QPoint> popups;
    egg->popupMenu = [&](QMenu*, const QPoint& at) { popups.push_back(at); };
    MoveListBox* list = egg->BreedingMoves;
    EXPECT_FALSE(egg->BreedingMovesContextPopup(QPoint(5, list->count() * 15 + 3)));
    EXPECT_TRUE(popups.empty());
    const int row = RowOf(list, MoveListText(ds(), kTmModeGsc, kEggMove));
    ASSERT_TRUE(egg->BreedingMovesContextPopup(QPoint(5, (row - 1) * 15 + 7)));
    EXPECT_EQ(popups.size(), 1u);
    EXPECT_EQ(list->SelectedPosition(), row);
    const std::string mv = ds().Move(kEggMove).name;
    EXPECT_EQ(egg->GotoMove->text().toStdString(), "Go to " + mv);
    EXPECT_EQ(egg->GoToMoveFinder->text().toStdString(),
              "Find how to get " + mv + " on " + ds().SpeciesName(kTarget));

    // A double click with the Moves page in TM/HM order: alphabetical, the move shown.
    page->MoveTmHmSortBtn->click();
    ShowSpecies(kTarget, InfoTab::EggMoves);
    const QRect r = list->visualItemRect(list->item(row - 1));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    EXPECT_EQ(form->ActivePage(), Page::Moves);
    EXPECT_EQ(moves->state().MoveListOrder, kMoveOrderAlphabetical);
    EXPECT_EQ(page->SelectedMove(), kEggMove);
    EXPECT_EQ(list->SelectedPosition(), 0);
}

TEST_F(MovesUiTest, NoRefreshRunsInsideASearch)
{
    // The search's pump lets timers run, but a refresh they start returns at once: the
    // refresh guard is held for the whole search.
    ShowMovesPage();
    int before = -1, after = -2;
    QTimer::singleShot(0, form, [&] {
        before = form->logoFrameIndex();
        form->UpdateAll();
        after = form->logoFrameIndex();
    });
    moves->SearchPump();
    EXPECT_EQ(before, after);
    // Outside a search the same call refreshes.
    before = form->logoFrameIndex();
    form->UpdateAll();
    EXPECT_NE(form->logoFrameIndex(), before);
}

TEST_F(MovesUiTest, ALongSearchLetsTimersRunEverySoOften)
{
    // The search calls its step pump after every step; events run once in a while, not
    // on every step, and a search that goes on long enough always gets them.
    moves->SearchPump(); // events just ran: the steps count from here
    bool fired = false;
    QTimer::singleShot(0, form, [&] { fired = true; });
    unsigned steps = 0;
    QElapsedTimer clock;
    clock.start();
    while (!fired && clock.elapsed() < 5000) {
        moves->SearchStep();
        ++steps;
    }
    EXPECT_TRUE(fired);
    EXPECT_GE(steps, MovesAssembly::kStepsPerClockRead);
}
