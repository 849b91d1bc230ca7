// Nothing is clipped: every caption and text of the windows fits its control, measured
// with the real metrics of the font the control uses (not its nominal size), with
// texts that reach the controls' limits (two-word types, kilograms, an 11-letter
// Japanese name, the longest ball notes).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <cmath>
#include <functional>

#include "ProgramTest.h"
#include "fixtures/Fixture.h"
#include "fixtures/TestDir.h"
#include "shell/MainLogic.h"
#include "ui/App.h"
#include "ui/Dialogs.h"
#include "ui/MainForm.h"
#include "ui/Style.h"
#include "ui/dialogs/AboutForm.h"
#include "ui/dialogs/ConfigForm.h"
#include "ui/dialogs/FilterTypeForm.h"
#include "ui/map/MapExtForm.h"
#include "ui/moves/MovesAssembly.h"
#include "ui/moves/MovesPage.h"
#include "ui/moves/PokeMovesTab.h"
#include "ui/pokemon/PokeTabParts.h"
#include "ui/pokemon/PokemonAssembly.h"
#include "ui/pokemon/PokemonPage.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/TextFit.h"

namespace qw {
namespace {

// Whether the glyphs of the lines, drawn from their baselines (y of line i) at x, lie
// inside room, by the font's real glyph boxes.
bool GlyphsInside(const QFontMetrics& fm, const QStringList& lines, const QRect& room,
                  const std::function<int(int)>& baseline, int width)
{
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        const QRect glyphs = fm.tightBoundingRect(lines[i]);
        const int y = baseline(i);
        if (y + glyphs.top() < room.top() || y + glyphs.bottom() > room.bottom())
            return false;
        if (fm.horizontalAdvance(lines[i]) > width)
            return false;
    }
    return true;
}

// The baseline of line i of a text box of n lines placed in room as align says.
int AlignedBaseline(const QFontMetrics& fm, const QRect& room, Qt::Alignment align, int n, int i)
{
    const int box = fm.height() + (n - 1) * fm.lineSpacing();
    int top = room.top() + (room.height() - box) / 2;
    if (align & Qt::AlignTop)
        top = room.top();
    else if (align & Qt::AlignBottom)
        top = room.bottom() + 1 - box;
    return top + i * fm.lineSpacing() + fm.ascent();
}

// The part of w's rect (in w's coordinates) that its parents leave visible: a text that
// fits its control is still cut where the control reaches past a parent's edge.
QRect VisiblePart(const QWidget* w, const QRect& r)
{
    QRect visible = r;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        visible &= QRect(p->mapTo(w->window(), QPoint(0, 0)) - w->mapTo(w->window(), QPoint(0, 0)),
                         p->size());
        if (p->isWindow())
            break;
    }
    return visible;
}

// Every visible text control under root whose text does not fit, as "name: text".
std::vector<std::string> Clipped(QWidget* root)
{
    std::vector<std::string> out;
    auto report = [&](const QWidget* w, const QString& text) {
        out.push_back(w->objectName().toStdString() + ": " + text.toStdString());
    };
    for (QLabel* l : root->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(root) || l->text().isEmpty() || !l->pixmap().isNull())
            continue;
        const QFontMetrics fm(l->font());
        const QRect room = l->contentsRect();
        const QRect seen = VisiblePart(l, room);
        QString text = l->text();
        if (auto* wrap = dynamic_cast<poketab::WrapLabel*>(l)) {
            if (!GlyphsInside(
                    fm, wrap->Lines(), seen, [wrap](int i) { return wrap->Baseline(i); },
                    seen.width()))
                report(l, text);
            continue;
        }
        if (l->wordWrap()) {
            const QRect need = fm.boundingRect(room, Qt::TextWordWrap | int(l->alignment()), text);
            if (need.height() > room.height() || need.bottom() > seen.bottom() ||
                need.right() > seen.right())
                report(l, text);
            continue;
        }
        if (l->textFormat() != Qt::PlainText && Qt::mightBeRichText(text))
            continue;
        text.remove('&');
        const QStringList lines = text.split('\n');
        const auto n = static_cast<int>(lines.size());
        if (!GlyphsInside(
                fm, lines, seen,
                [&](int i) { return AlignedBaseline(fm, room, l->alignment(), n, i); },
                std::min(room.width(), seen.right() + 1 - room.left())))
            report(l, text);
    }
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(root) || b->text().isEmpty() ||
            !(qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)))
            continue;
        const int indicator = b->style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                              b->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        if (b->width() <= indicator + 1)
            continue; // a bare box whose caption is not meant to show
        const QFontMetrics fm(b->font());
        const QString text = QString(b->text()).remove('&');
        const QRect room(indicator, 0, b->width() - indicator, b->height());
        if (!GlyphsInside(
                fm, {text}, room,
                [&](int) { return AlignedBaseline(fm, room, Qt::AlignVCenter, 1, 0); },
                room.width()))
            report(b, text);
    }
    for (QListWidget* list : root->findChildren<QListWidget*>()) {
        // The move lists keep the 15-pixel rows their evolution marks are drawn on.
        if (!list->isVisibleTo(root) || list->inherits("qw::MoveListBox"))
            continue;
        const QFontMetrics fm(list->font());
        for (int r = 0; r < list->count(); ++r) {
            const QRect cell = list->visualItemRect(list->item(r));
            const QString text = list->item(r)->text();
            const int width = list->viewport()->width();
            const auto align = static_cast<Qt::Alignment>(list->item(r)->textAlignment());
            auto* box = qobject_cast<ListBox*>(list);
            // A list that centres its texts' ink draws them there.
            auto baseline = [&](int) {
                return box && box->FitsGlyphs()
                           ? cell.top() +
                                 InkCentredBaseline(list->font(), fm, box->Texts(), cell.height())
                           : AlignedBaseline(fm, cell, align, 1, 0);
            };
            if (!GlyphsInside(fm, {text}, cell, baseline, width)) {
                report(list, text);
                break;
            }
        }
    }
    return out;
}

class TextFitTest : public test::StartedProgramTest {
  protected:
    void SetUp() override
    {
        StartedProgramTest::SetUp();
        InitApplication(test::EnsureApp());
        test::EnsureApp().setQuitOnLastWindowClosed(false);
        DataSet set = test::MakeFixtureDataSet();
        set.jnames[16] = "Fushigidane";
        set.types[16] = {2, 14}; // Flying/Psychic
        set.pgendata[16].weight = 9999;
        // Fire/Ghost under the fixture's chart: twelve resistances, the most the games'
        // charts give a species, three weaknesses and two immunities.
        test::AddFixtureBattleFiles(set);
        ASSERT_NO_FATAL_FAILURE(StartOn(set));
        form->updateTimer()->stop();
        form->SelectSpecies(16, false);
        form->UpdateAll();
    }
    std::string Report(QWidget* root)
    {
        std::string r;
        for (const std::string& c : Clipped(root))
            r += c + "\n";
        return r;
    }
};

TEST_F(TextFitTest, EveryTextOfEveryTabAndDialogFits)
{
    PokemonAssembly& p = *form->pokemon();
    std::string clipped;
    for (int t = 0; t <= static_cast<int>(InfoTab::Misc); ++t) {
        form->ActivateInfoTab(static_cast<InfoTab>(t));
        clipped += Report(form);
    }
    // The battle chart in both generations (the moves tab's version buttons).
    form->ActivateInfoTab(InfoTab::TabSheet1);
    clipped += Report(form);
    form->moves()->movesTab()->PokeMoveRBBtn->click();
    form->UpdateAll();
    clipped += Report(form);
    form->moves()->movesTab()->PokeMoveCBtn->click();
    form->UpdateAll();
    // The catch-ratio tab with each ball's panel and note.
    form->ActivateInfoTab(InfoTab::CatchRatio);
    for (QAbstractButton* ball : p.catchRatio.PokeBallGroup->buttons()) {
        ball->click();
        clipped += Report(form);
    }
    for (QWidget* dialog :
         std::initializer_list<QWidget*>{p.filterForm(), w->AboutForm, w->ConfigForm})
        clipped += Report(dialog);
    EXPECT_EQ(clipped, "");
}

// At every desktop scale a label's lowest ink lies above the controls that start below
// its top, and a list row's text keeps clear of the row's focus frame (the frame's
// line, one pixel of the scale, along the row's edges). Controls grow by the scale and
// fonts are drawn at the scaled pixel size, rounded on their own.
std::vector<std::string> Crowded(QWidget* root)
{
    std::vector<std::string> out;
    auto scaled = [](int v, double f) { return static_cast<int>(std::lround(v * f)); };
    for (QLabel* l : root->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(root) || l->text().isEmpty() || !l->pixmap().isNull() ||
            !l->parentWidget())
            continue;
        auto* wrap = dynamic_cast<poketab::WrapLabel*>(l);
        // The columns the ink covers (a wrapped label: its whole width).
        int inkLeft = l->x(), inkRight = l->geometry().right();
        if (!wrap && !l->wordWrap()) {
            const QFontMetrics fm(l->font());
            const QString text = QString(l->text()).remove('&');
            // Leading blanks move the ink (tightBoundingRect leaves them out).
            const qsizetype blanks =
                text.size() - QString(text).remove(QRegularExpression("^ +")).size();
            const QRect ink = fm.tightBoundingRect(text.mid(blanks))
                                  .translated(fm.horizontalAdvance(text.left(blanks)), 0);
            const QRect room = l->contentsRect();
            int x = room.left();
            if (l->alignment() & Qt::AlignHCenter)
                x += (room.width() - fm.horizontalAdvance(text)) / 2;
            else if (l->alignment() & Qt::AlignRight)
                x += room.width() - fm.horizontalAdvance(text);
            inkLeft = l->x() + x + ink.left();
            inkRight = l->x() + x + ink.right();
        }
        for (QWidget* below :
             l->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (below == l || qobject_cast<QLabel*>(below) || !below->isVisibleTo(root) ||
                below->y() <= l->y() || below->x() > inkRight ||
                below->geometry().right() < inkLeft)
                continue;
            for (const double f : kDesktopScales) {
                const int ink = wrap ? wrap->LowestInk(f) : LowestInk(l, f);
                if (ink >= 0 && scaled(l->y(), f) + ink >= scaled(below->y(), f)) {
                    out.push_back(l->objectName().toStdString() + " over " +
                                  below->objectName().toStdString() + " at " +
                                  QString::number(f).toStdString());
                    break;
                }
            }
        }
    }
    for (QListWidget* list : root->findChildren<QListWidget*>()) {
        if (!list->isVisibleTo(root) || list->inherits("qw::MoveListBox") || list->count() == 0)
            continue;
        for (const double f : kDesktopScales) {
            const QFontMetrics fm(ScaledFont(list->font(), f));
            bool clear = true;
            for (int r = 0; r < list->count() && clear; ++r) {
                const QListWidgetItem* item = list->item(r);
                const QRect ink = fm.tightBoundingRect(item->text());
                if (ink.isEmpty())
                    continue;
                const QRect cell = list->visualItemRect(item);
                const int top = scaled(cell.top(), f), height = scaled(cell.height(), f);
                const int frame = static_cast<int>(std::ceil(f));
                const auto align = static_cast<Qt::Alignment>(item->textAlignment());
                int textTop = top + (height - fm.height()) / 2;
                if (align & Qt::AlignTop)
                    textTop = top;
                else if (align & Qt::AlignBottom)
                    textTop = top + height - fm.height();
                int baseline = textTop + fm.ascent();
                // A list that centres its texts' ink draws them there instead.
                if (auto* box = qobject_cast<ListBox*>(list); box && box->FitsGlyphs())
                    baseline = top + InkCentredBaseline(ScaledFont(list->font(), f), fm,
                                                        box->Texts(), height);
                clear = baseline + ink.top() >= top + frame &&
                        baseline + ink.bottom() <= top + height - 1 - frame;
            }
            if (!clear) {
                out.push_back(list->objectName().toStdString() + " rows at " +
                              QString::number(f).toStdString());
                break;
            }
        }
    }
    // A tab's caption keeps three pixels of the scale from the tab's sides.
    for (QTabBar* bar : root->findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(root))
            continue;
        for (const double f : kDesktopScales) {
            const QFontMetrics fm(ScaledFont(bar->font(), f));
            bool clear = true;
            for (int i = 0; i < bar->count(); ++i) {
                const int room = scaled(bar->tabRect(i).width(), f);
                const int text = fm.horizontalAdvance(QString(bar->tabText(i)).remove('&'));
                clear = clear && (room - text) / 2 >= 3 * static_cast<int>(std::ceil(f));
            }
            if (!clear) {
                out.push_back(bar->objectName().toStdString() + " captions at " +
                              QString::number(f).toStdString());
                break;
            }
        }
    }
    return out;
}

TEST_F(TextFitTest, LabelsClearTheControlsBelowThemAndRowsTheirFocusFrame)
{
    std::vector<std::string> crowded;
    auto look = [&](QWidget* root) {
        for (const std::string& c : Crowded(root))
            if (std::find(crowded.begin(), crowded.end(), c) == crowded.end())
                crowded.push_back(c);
    };
    for (int t = 0; t <= static_cast<int>(InfoTab::Misc); ++t) {
        form->ActivateInfoTab(static_cast<InfoTab>(t));
        look(form);
    }
    // The breeding list shows for a species that breeds.
    form->ActivateInfoTab(InfoTab::Breeding);
    auto* partners = form->findChild<QWidget*>("BreedingCompat");
    ASSERT_NE(partners, nullptr);
    for (int s = 1; s <= 30 && !partners->isVisibleTo(form); ++s) {
        form->SelectSpecies(s, false);
        form->UpdateAll();
    }
    ASSERT_TRUE(partners->isVisibleTo(form));
    look(form);
    for (int vk : {kVkF1 + 1, kVkF1 + 2, kVkF1 + 3}) {
        form->HandleGlobalKeyCode(vk, false);
        form->UpdateAll();
        look(form);
        look(form->mapExtForm());
    }
    std::string report;
    for (const std::string& c : crowded)
        report += c + "\n";
    EXPECT_EQ(report, "");
}

// The encyclopedia lines and the Moves page's descriptions are one text style: the same
// face at the same size, so the same capitals are drawn exactly as high in each.
TEST_F(TextFitTest, EncyclopediaLinesAndMoveDescriptionsShareOneTextStyle)
{
    PokemonPage& page = *form->pokemonPage();
    MovesPage& moves = *form->moves()->page();
    std::vector<QLabel*> labels(std::begin(page.Line), std::end(page.Line));
    labels.push_back(moves.MoveDesc1);
    labels.push_back(moves.MoveDesc2);
    // The rows of a label's picture that hold ink, with the given text.
    auto inkRows = [](QLabel* l, const QString& text) {
        const QString kept = l->text();
        l->setText(text);
        const QImage shot = l->grab().toImage().convertToFormat(QImage::Format_RGB32);
        l->setText(kept);
        int top = -1, bottom = -1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (qGray(shot.pixel(x, y)) < 128) {
                    top = top < 0 ? y : top;
                    bottom = y;
                    break;
                }
        return top < 0 ? 0 : bottom - top + 1;
    };
    const QFontInfo style(moves.MoveDesc1->font());
    const int capitals = inkRows(moves.MoveDesc1, "HMTEB");
    EXPECT_EQ(style.pixelSize(), 19);
    for (QLabel* l : labels) {
        SCOPED_TRACE(l->objectName().toStdString());
        const QFontInfo info(l->font());
        EXPECT_EQ(info.family(), style.family());
        EXPECT_EQ(info.pixelSize(), style.pixelSize());
        EXPECT_EQ(info.bold(), style.bold());
        EXPECT_EQ(inkRows(l, "HMTEB"), capitals);
    }
    // Each line holds 20 characters of the style, and keeps its place.
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(page.Line[i]->contentsRect().width(),
                  QFontMetrics(moves.MoveDesc1->font()).horizontalAdvance(QString(20, 'W')));
        EXPECT_EQ(page.Line[i]->x(), 288);
        EXPECT_EQ(page.Line[i]->geometry().center().y(), 16 + 32 * i + 9);
    }
}

// A word-wrapped label near its parent's bottom edge: growing downwards would put its
// last lines past the edge, so it grows to the right first, as far as the text needs.
TEST(GrowToFitTest, AWrappedLabelAtItsParentsBottomGrowsSidewaysRatherThanPastTheEdge)
{
    test::EnsureApp();
    QWidget parent;
    parent.resize(300, 100);
    QLabel label(&parent);
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setText("one two three four five six seven eight");
    const int line = QFontMetrics(label.font()).lineSpacing();
    label.setGeometry(10, 100 - 2 * line - 2,
                      QFontMetrics(label.font()).horizontalAdvance("three "), 2 * line);
    const QPoint place = label.pos();
    GrowToFit(&label);
    EXPECT_EQ(label.pos(), place);
    EXPECT_LE(label.geometry().bottom(), 99);
    EXPECT_LE(label.geometry().right(), 299);
    EXPECT_TRUE(Clipped(&parent).empty()) << Clipped(&parent).front();
    // It takes only the width the text needs, not all the room to the edge.
    EXPECT_LT(label.geometry().right(), 299);
    // Where the parent leaves room below, the width is kept and the label grows down.
    QLabel roomy(&parent);
    roomy.setWordWrap(true);
    roomy.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    roomy.setText("one two three four");
    roomy.setGeometry(150, 0, label.fontMetrics().horizontalAdvance("three "), line);
    const int width = roomy.width();
    GrowToFit(&roomy);
    EXPECT_EQ(roomy.width(), width);
    EXPECT_GT(roomy.height(), line);
}

// The search that starts at the size the line height suggests picks exactly the font a
// walk down from the largest size picks, for every height and both weights of the
// fixed-pitch face (cells of 50, 19 and 16 pixels among them).
TEST(LargestFontFittingTest, PicksTheFontOfAWalkDownFromTheLargestSize)
{
    InitApplication(test::EnsureApp());
    for (const bool bold : {false, true})
        for (int height = 4; height <= 64; ++height) {
            QFont walked = FixedFont(6, bold);
            for (int size = height; size > 6; --size)
                if (QFontMetrics(FixedFont(size, bold)).height() <= height) {
                    walked = FixedFont(size, bold);
                    break;
                }
            const QFont found = LargestFontFitting(
                [bold](int size) { return FixedFont(size, bold); }, height, height);
            EXPECT_EQ(found.pixelSize(), walked.pixelSize())
                << "height " << height << " bold " << bold;
        }
}

} // namespace
} // namespace qw
