// The catch-ratio tab driven through its controls on a fixture data set: the worked
// chances, the HP track bar and edits, the ball panels, and writes made by code.
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "PokemonWindow.h"
#include "UiTestApp.h"
#include "data/Text.h"
#include "shell/Gauge.h"
#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/pokemon/CatchRatioTab.h"
#include "ui/widgets/ImageLabel.h"
#include "ui/widgets/NumericEdit.h"

namespace qw {
namespace {

// Species of the fixture with the catch rates of the worked cases and base HP 45
// (DefaultMaxHP 293); species 7 has base HP 100 (403).
DataSet CatchSet()
{
    DataSet set = test::MakeFixtureDataSet();
    const std::pair<int, int> rates[] = {{1, 255}, {2, 190}, {3, 62}, {5, 3}, {6, 45}, {7, 45}};
    for (auto [s, rate] : rates) {
        set.catchRate[s] = static_cast<Byte>(rate);
        set.stats[s][0] = 45;
    }
    set.stats[7][0] = 100;
    return set;
}

class CatchRatioTabTest : public test::PokemonTabTest {
  protected:
    CatchRatioTabTest() : PokemonTabTest(&MainFormView::CatchRatioTab, CatchSet()) {}
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PokemonTabTest::SetUp());
        Select(1);
    }
    void TearDown() override
    {
        EXPECT_TRUE(boxes.empty());
        PokemonTabTest::TearDown();
    }

    void Select(int s) { w.FullRefresh(s); }
    static void Click(QAbstractButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(7, 8));
    }
    void Ball(BallKind b) { Click(tab->PokeBallGroup->button(static_cast<int>(b))); }
    void Status(CatchStatus s) { Click(tab->PokeStatusGroup->button(static_cast<int>(s))); }
    // Replaces an edit's text by typing, as a user does: select all, then the keys.
    static void TypeInto(NumericEdit* e, const char* keys)
    {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(keys));
    }
    QString Percent() const { return tab->CatchRatioL->text(); }

    CatchRatioTab* tab = &w.assembly->catchRatio;
};

TEST_F(CatchRatioTabTest, WorkedChancesThroughTheControls)
{
    const std::pair<int, const char*> fullHp[] = {{1, "50%"}, {2, "38%"}, {3, "12%"}, {5, "1%"}};
    for (auto [s, percent] : fullHp) {
        Select(s);
        EXPECT_EQ(Percent(), percent) << "species " << s;
        EXPECT_EQ(tab->PokeBallMod->text(), "x1");
    }
    // Catch rate 45, Ultra Ball, asleep, 50 of 100 HP typed in.
    Select(6);
    Ball(BallKind::UltraBall);
    Status(CatchStatus::Asleep);
    Click(tab->PokeHPKnownBox);
    TypeInto(tab->PokeMaxHP, "100");
    TypeInto(tab->PokeHPLeft, "50");
    EXPECT_EQ(tab->PokeMaxHP->text(), "100");
    EXPECT_EQ(tab->PokeHPLeft->text(), "50");
    EXPECT_EQ(Percent(), "31%");
    EXPECT_EQ(tab->PokeBallMod->text(), "x2");
    EXPECT_EQ(tab->HPTrackBar->maximum(), 100);
    EXPECT_EQ(tab->HPTrackBar->value(), 50);
    EXPECT_EQ(tab->HPTrackBar->SelEnd(), 50);
}

TEST_F(CatchRatioTabTest, FirstDisplayAndTheGauge)
{
    EXPECT_EQ(tab->PokeMaxHP->text(), "293");
    EXPECT_EQ(tab->PokeHPLeft->text(), "293");
    EXPECT_EQ(tab->HPTrackBar->maximum(), 293);
    EXPECT_EQ(tab->HPTrackBar->value(), 293);
    EXPECT_FALSE(tab->PokeMaxHP->isEnabled());
    EXPECT_FALSE(tab->PokeHPLeftLbl->isEnabled());
    EXPECT_EQ(tab->PokeHisLevelLbl->text(), FromAnsi(ctx.Store().SpeciesName(1)) + "'s level:");
    // 50%: the gauge's left half in the blend, the right half in the button face.
    const QImage gauge = tab->CatchRatioGauge->image();
    ASSERT_EQ(gauge.size(), QSize(207, 15));
    EXPECT_EQ(gauge.pixel(0, 7), qRgb(255, 255, 0));
    EXPECT_EQ(gauge.pixel(103, 7), BlendColor(qRgb(255, 255, 0), qRgb(127, 255, 127), 0.5));
    EXPECT_EQ(gauge.pixel(104, 7), kButtonFace);

    Ball(BallKind::MasterBall);
    EXPECT_EQ(Percent(), "100%");
    EXPECT_EQ(tab->PokeBallMod->text(), "100%");
    EXPECT_EQ(tab->CatchRatioGauge->image().pixel(206, 7), qRgb(127, 255, 127));
}

TEST_F(CatchRatioTabTest, NegativeChanceShowsZeroWithAnEmptyGauge)
{
    Select(5); // catch rate 3: the Heavy Ball makes it -17
    Ball(BallKind::HeavyBall);
    EXPECT_EQ(tab->PokeBallMod->text(), "-20");
    EXPECT_EQ(Percent(), "0%");
    const QImage gauge = tab->CatchRatioGauge->image();
    for (int x = 0; x < gauge.width(); ++x)
        ASSERT_EQ(gauge.pixel(x, 7), kButtonFace) << x;
}

TEST_F(CatchRatioTabTest, TrackBarMovesTheHpLeftAndKeysGoBothWays)
{
    tab->HPTrackBar->setFocus();
    QTest::keyClick(tab->HPTrackBar, Qt::Key_Home);
    EXPECT_EQ(tab->HPTrackBar->value(), 0);
    EXPECT_EQ(tab->PokeHPLeft->text(), "0");
    EXPECT_EQ(Percent(), "100%"); // (255 + 1) / 256
    EXPECT_TRUE(tab->HPTrackBar->SelectionRect().isEmpty());

    QTest::keyClick(tab->HPTrackBar, Qt::Key_Right);
    EXPECT_EQ(tab->HPTrackBar->value(), 1);
    EXPECT_EQ(tab->PokeHPLeft->text(), "1");
    QTest::keyClick(tab->HPTrackBar, Qt::Key_F5);
    // Every key is offered to the global keys too (Home has no code of its own there).
    EXPECT_EQ(ctx.globalKeys, (std::vector<int>{0, 39, 116}));
}

TEST_F(CatchRatioTabTest, TrackBarPaintsTheHpLeftStretch)
{
    tab->HPTrackBar->setFocus();
    QTest::keyClick(tab->HPTrackBar, Qt::Key_Home);
    for (int i = 0; i < 15; ++i)
        QTest::keyClick(tab->HPTrackBar, Qt::Key_PageUp);
    ASSERT_EQ(tab->HPTrackBar->SelEnd(), 150);
    const QRect sel = tab->HPTrackBar->SelectionRect();
    ASSERT_FALSE(sel.isEmpty());
    const QImage shot = tab->HPTrackBar->grab().toImage();
    const QRgb highlight = tab->HPTrackBar->palette().color(QPalette::Highlight).rgb();
    EXPECT_EQ(shot.pixel(sel.left() + 20, sel.center().y()), highlight);
    // Beyond the thumb the channel is not highlighted.
    EXPECT_NE(shot.pixel(sel.right() + 40, sel.center().y()), highlight);
}

TEST_F(CatchRatioTabTest, HalfHpIsKeptAcrossHpKnownAndSpecies)
{
    Click(tab->PokeHPKnownBox);
    EXPECT_TRUE(tab->PokeMaxHP->isEnabled());
    TypeInto(tab->PokeMaxHP, "100");
    TypeInto(tab->PokeHPLeft, "50");
    // Off again: the fraction stays with the species' 293 (146.5 to even).
    Click(tab->PokeHPKnownBox);
    EXPECT_EQ(tab->PokeMaxHP->text(), "293");
    EXPECT_EQ(tab->PokeHPLeft->text(), "146");
    EXPECT_FALSE(tab->PokeHPLeft->isEnabled());
    Select(7); // 403 * 146 / 293 = 200.8
    EXPECT_EQ(tab->PokeMaxHP->text(), "403");
    EXPECT_EQ(tab->PokeHPLeft->text(), "201");
    EXPECT_EQ(tab->HPTrackBar->maximum(), 403);
    EXPECT_EQ(tab->HPTrackBar->value(), 201);
    EXPECT_EQ(tab->HPTrackBar->SelEnd(), 201);
}

TEST_F(CatchRatioTabTest, EditsRefuseWhatIsOutOfBounds)
{
    Ball(BallKind::LevelBall);
    ASSERT_TRUE(tab->PokeLevelPanel->isVisible());
    EXPECT_EQ(tab->PokeBallMod->text(), "x8"); // 5 against 100
    TypeInto(tab->PokeYourLevel, "101");
    EXPECT_EQ(tab->PokeYourLevel->text(), "10");
    EXPECT_EQ(tab->PokeBallMod->text(), "x2");
    QTest::keyClicks(tab->PokeHisLevel, QStringLiteral("-"));
    EXPECT_EQ(tab->PokeHisLevel->text(), "5");

    Click(tab->PokeHPKnownBox);
    tab->PokeHPLeft->setFocus();
    tab->PokeHPLeft->end(false);
    QTest::keyClick(tab->PokeHPLeft, Qt::Key_Backspace);    // 29 of 293
    QTest::keyClicks(tab->PokeHPLeft, QStringLiteral("4")); // 294 > 293
    EXPECT_EQ(tab->PokeHPLeft->text(), "29");
    QTest::keyClicks(tab->PokeHPLeft, QStringLiteral("x"));
    EXPECT_EQ(tab->PokeHPLeft->text(), "29");
    EXPECT_EQ(tab->HPTrackBar->value(), 29);

    // Reducing the max HP below the HP left reduces the HP left.
    TypeInto(tab->PokeMaxHP, "20");
    EXPECT_EQ(tab->PokeHPLeft->text(), "2");
    EXPECT_EQ(tab->HPTrackBar->maximum(), 20);
    EXPECT_EQ(tab->PokeHPLeft->UpperBound(), 20);
}

TEST_F(CatchRatioTabTest, ClearingTheMaxHpWhileTypingKeepsTheResult)
{
    Click(tab->PokeHPKnownBox);
    const QString before = Percent();
    TypeInto(tab->PokeMaxHP, "");
    QTest::keyClick(tab->PokeMaxHP, Qt::Key_Backspace);
    EXPECT_EQ(tab->PokeMaxHP->text(), "");
    EXPECT_EQ(tab->PokeHPLeft->text(), "0");
    EXPECT_EQ(Percent(), before);
    // The next update without that focus restores the species' max HP.
    Status(CatchStatus::Burned);
    EXPECT_EQ(tab->PokeMaxHP->text(), "293");
    EXPECT_EQ(Percent(), "100%"); // (255 + 10 + 1) / 256, cut to 1
    // and makes it the HP left's bound again.
    TypeInto(tab->PokeHPLeft, "150");
    EXPECT_EQ(tab->PokeHPLeft->text(), "150");
    EXPECT_EQ(Percent(), "78%"); // ((1 - 150 / 293 / 2) * 255 + 11) / 256
}

// The Max HP the program writes back runs the edit's change handler like any change
// of its text: the track bar gets its range again and follows the HP left.
TEST_F(CatchRatioTabTest, MaxHpWrittenBackGivesTheTrackBarItsRange)
{
    Click(tab->PokeHPKnownBox);
    TypeInto(tab->PokeMaxHP, "");
    QTest::keyClick(tab->PokeMaxHP, Qt::Key_Backspace);
    ASSERT_EQ(tab->PokeMaxHP->text(), "");
    // A status, then a ball.
    for (QAbstractButton* b : {tab->PokeStatusGroup->button(static_cast<int>(CatchStatus::Asleep)),
                               tab->PokeBallGroup->button(static_cast<int>(BallKind::UltraBall))}) {
        Click(b);
        EXPECT_EQ(tab->PokeMaxHP->text(), "293");
        EXPECT_EQ(tab->HPTrackBar->maximum(), 293);
        TypeInto(tab->PokeHPLeft, "100");
        EXPECT_EQ(tab->HPTrackBar->value(), 100);
        EXPECT_EQ(tab->HPTrackBar->SelEnd(), 100);
        TypeInto(tab->PokeMaxHP, "");
        QTest::keyClick(tab->PokeMaxHP, Qt::Key_Backspace);
    }
}

TEST_F(CatchRatioTabTest, BallPanelsAndTheCondition)
{
    struct Case {
        BallKind ball;
        bool level, flag, fishing, love, note;
    } cases[] = {
        {BallKind::LevelBall, true, false, false, false, false},
        {BallKind::LureBall, false, true, true, false, true},
        {BallKind::LoveBall, false, true, false, true, false},
        {BallKind::FriendBall, false, false, false, false, true},
        {BallKind::MoonBall, false, false, false, false, true},
        {BallKind::GreatBall, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        Ball(c.ball);
        SCOPED_TRACE(static_cast<int>(c.ball));
        EXPECT_EQ(tab->PokeLevelPanel->isVisible(), c.level);
        EXPECT_EQ(tab->PokeFlagBox->isVisible(), c.flag);
        EXPECT_EQ(tab->FishingLbl->isVisible(), c.fishing);
        EXPECT_EQ(tab->LoveBallLbl->isVisible(), c.love);
        EXPECT_EQ(tab->SpecialNote->isVisible(), c.note);
    }
    Select(6);
    Ball(BallKind::LureBall);
    EXPECT_EQ(tab->SpecialNote->text(), "Only makes sense if you fished for this Pokemon");
    EXPECT_EQ(tab->PokeBallMod->text(), "x1");
    Click(tab->PokeFlagBox);
    EXPECT_EQ(tab->PokeBallMod->text(), "x3");
    // The condition keeps its state while another ball is chosen.
    Ball(BallKind::LoveBall);
    EXPECT_TRUE(tab->PokeFlagBox->isChecked());
    EXPECT_EQ(tab->PokeBallMod->text(), "x8");
}

TEST_F(CatchRatioTabTest, CodeChangingAControlRunsNoHandler)
{
    const QString before = Percent();
    tab->PokeBallGroup->button(static_cast<int>(BallKind::MasterBall))->setChecked(true);
    tab->PokeStatusGroup->button(static_cast<int>(CatchStatus::Frozen))->setChecked(true);
    tab->PokeHPKnownBox->setChecked(true);
    EXPECT_EQ(Percent(), before);
    EXPECT_FALSE(tab->PokeMaxHP->isEnabled());
    // The tab's own writes to the track bar do not come back as its change.
    QSignalSpy moved(tab->HPTrackBar, &QSlider::valueChanged);
    tab->PokeHPKnownBox->setChecked(false);
    Select(7);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(tab->HPTrackBar->value(), 403);
    EXPECT_EQ(Percent(), "100%"); // the next update reads the Master Ball
}

} // namespace
} // namespace qw
