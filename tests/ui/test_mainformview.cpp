// The main window's controls: names, captions, hints, places, the information tabs'
// rows, the menus, the logo click, and the style (palette, fonts, stretching, glyphs).
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QMenu>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

#include "UiTestApp.h"
#include "ui/MainFormView.h"
#include "ui/Style.h"

namespace qw {
namespace {

constexpr int kUnownTab = 9;

class MainFormViewTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { test::EnsureStyledApp(); }

    void SetUp() override
    {
        client.setFixedSize(688, 477);
        BuildMainFormView(&client, v);
        client.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&client));
    }

    QWidget client;
    MainFormView v;
};

TEST_F(MainFormViewTest, EveryControlHasItsNamePlaceAndHint)
{
    struct Case {
        QWidget* widget;
        const char* name;
        QRect geometry; // in the parent
        QWidget* parent;
        const char* hint;
        bool hidden;
    } cases[] = {
        {v.Banner, "Banner", {5, 5, 570, 56}, &client, "", false},
        {v.MsgLineImg, "MsgLineImg", {3, 3, 564, 50}, v.Banner, "", false},
        {v.ImgUnpPanel, "ImgUnpPanel", {8, 8, 564, 49}, &client, "Cool logo soon available!", true},
        {v.OrqLogoPanel, "OrqLogoPanel", {580, 5, 106, 56}, &client, "", false},
        {v.OrqCurFrame, "OrqCurFrame", {3, 3, 100, 50}, v.OrqLogoPanel, "Click me!", false},
        {v.OrqCurBG, "OrqCurBG", {3, 3, 100, 50}, v.OrqLogoPanel, "Click me!", false},
        {v.Pages, "Pages", {0, 63, 688, 414}, &client, "", false},
        {v.ConfigButton, "ConfigButton", {624, 64, 21, 18}, &client, "", true},
        {v.BackButton, "BackButton", {648, 64, 18, 18}, &client, "", false},
        {v.ForwardButton, "ForwardButton", {666, 64, 18, 18}, &client, "", false},
        {v.InfoTabs, "InfoTabs", {136, 109, 544, 276}, v.PokemonPage, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.widget, nullptr);
        EXPECT_EQ(client.findChild<QWidget*>(QString::fromLatin1(c.name)), c.widget);
        EXPECT_EQ(c.widget->parentWidget(), c.parent);
        EXPECT_EQ(c.widget->geometry(), c.geometry);
        EXPECT_EQ(c.widget->toolTip(), QString::fromLatin1(c.hint));
        EXPECT_EQ(c.widget->isHidden(), c.hidden);
    }
    for (ImageLabel* logo : {v.OrqCurFrame, v.OrqCurBG})
        EXPECT_EQ(logo->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(v.UnpackProgressLbl->text(), QStringLiteral("Unpacking images..."));
    EXPECT_EQ(v.UnpackProgressLbl->parentWidget(), v.ImgUnpPanel);
    EXPECT_EQ(v.ImgUnpBar->parentWidget(), v.ImgUnpPanel);
    EXPECT_EQ(v.ImgUnpBar->minimum(), 0);
    EXPECT_EQ(v.ImgUnpBar->maximum(), 251);
    // The buttons lie over the page tabs' row, in front of Pages.
    EXPECT_GT(client.children().indexOf(v.BackButton), client.children().indexOf(v.Pages));
    EXPECT_TRUE(v.BackButton->isVisible());
}

TEST_F(MainFormViewTest, BlackPanelsWithSunkenBevelsOnFaceColouredPages)
{
    for (QFrame* panel : {v.Banner, v.OrqLogoPanel}) {
        EXPECT_EQ(panel->frameShape(), QFrame::Panel);
        EXPECT_EQ(panel->frameShadow(), QFrame::Sunken);
        EXPECT_EQ(panel->lineWidth(), 3);
        const QImage shot = panel->grab().toImage();
        EXPECT_EQ(shot.pixel(6, panel->height() / 2), qRgb(0, 0, 0));
    }
    // The pages show the same face colour as the buttons and the palette.
    EXPECT_EQ(client.grab().toImage().pixel(60, 200), kButtonFace);
    EXPECT_EQ(v.BannerCaption->text(), QStringLiteral("Gotta catch'em all !"));
    EXPECT_EQ(v.BannerCaption->parentWidget(), v.Banner);
    EXPECT_LT(v.Banner->children().indexOf(v.BannerCaption),
              v.Banner->children().indexOf(v.MsgLineImg));
}

TEST_F(MainFormViewTest, PagesAndInformationTabsInOrder)
{
    const QString pages[] = {"&Pokemon", "&Moves", "&Items", "M&ap"};
    const char* pageNames[] = {"PokemonPage", "MovesPage", "ItemsPage", "MapPage"};
    ASSERT_EQ(v.Pages->count(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(v.Pages->tabText(i), pages[i]);
        EXPECT_EQ(v.Pages->widget(i)->objectName(), QString::fromLatin1(pageNames[i]));
    }
    EXPECT_EQ(v.Pages->currentWidget(), v.PokemonPage);

    const struct {
        QWidget* sheet;
        const char* name;
        const char* caption;
    } tabs[] = {
        {v.QuenwickTab, "QuenwickTab", "Quen&wick"},
        {v.EvolutionTab, "EvolutionTab", "&Evolutions"},
        {v.PokeMovesTab, "PokeMovesTab", "Mo&ves"},
        {v.StatsTab, "StatsTab", "&Stats"},
        {v.LocationTab, "LocationTab", "&Location"},
        {v.BreedingTab, "BreedingTab", "&Breeding"},
        {v.EggMovesTab, "EggMovesTab", "E&gg moves"},
        {v.CatchRatioTab, "CatchRatioTab", "&Catch ratio"},
        {v.MiscTab, "MiscTab", "Misc"},
        {v.UnownTab, "UnownTab", "&Unowns"},
        {v.TabSheet1, "TabSheet1", "Battle chart"},
    };
    ASSERT_EQ(v.InfoTabs->count(), 11);
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(tabs[i].name);
        EXPECT_EQ(v.InfoTabs->widget(i), tabs[i].sheet);
        EXPECT_EQ(tabs[i].sheet->objectName(), QString::fromLatin1(tabs[i].name));
        EXPECT_EQ(v.InfoTabs->tabText(i), QString::fromLatin1(tabs[i].caption));
        EXPECT_EQ(v.InfoTabs->isTabVisible(i), i != kUnownTab);
    }
    EXPECT_EQ(v.InfoTabs->currentWidget(), v.QuenwickTab);
}

TEST_F(MainFormViewTest, EveryInformationTabCaptionShowsOnTheRows)
{
    // The information tabs fit in the page, and every caption (the Unown tab's too,
    // once shown) lies whole inside the bar, on more than one row.
    EXPECT_TRUE(v.PokemonPage->rect().contains(v.InfoTabs->geometry()));
    WrapTabBar* bar = v.InfoTabs->tabBar();
    const QFontMetrics fm(bar->font());
    for (bool unownShown : {false, true}) {
        SCOPED_TRACE(unownShown);
        v.InfoTabs->setTabVisible(kUnownTab, unownShown);
        EXPECT_EQ(bar->width(), 544);
        EXPECT_GT(bar->rowCount(), 1);
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i))
                continue;
            const QRect r = bar->tabRect(i);
            EXPECT_TRUE(bar->rect().contains(r)) << i;
            EXPECT_GE(r.width(), fm.size(Qt::TextShowMnemonic, bar->tabText(i)).width()) << i;
        }
        EXPECT_LT(bar->height(), v.InfoTabs->height() / 2);
    }
}

TEST_F(MainFormViewTest, HidingTheShownUnownTabSelectsTheEncyclopediaTab)
{
    QSignalSpy clicked(v.InfoTabs, &MultiRowTabWidget::tabClicked);
    v.InfoTabs->setTabVisible(kUnownTab, true);
    v.InfoTabs->setCurrentWidget(v.UnownTab);
    ASSERT_EQ(v.InfoTabs->currentWidget(), v.UnownTab);
    v.InfoTabs->setTabVisible(kUnownTab, false);
    EXPECT_EQ(v.InfoTabs->currentWidget(), v.QuenwickTab);
    EXPECT_EQ(clicked.count(), 0);
}

TEST_F(MainFormViewTest, PageTabsTrackTheMouse)
{
    QTabBar* bar = v.Pages->tabBar();
    QTest::mouseMove(bar, bar->tabRect(2).center());
    EXPECT_EQ(bar->tabTextColor(2), QColor(kHotTrack));
    QTest::mouseMove(bar, bar->tabRect(1).center());
    EXPECT_EQ(bar->tabTextColor(1), QColor(kHotTrack));
    EXPECT_FALSE(bar->tabTextColor(2).isValid());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(bar, &leave);
    EXPECT_FALSE(bar->tabTextColor(1).isValid());
}

TEST_F(MainFormViewTest, NoTabOrButtonIsATabStop)
{
    EXPECT_EQ(v.Pages->tabBar()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(v.InfoTabs->tabBar()->focusPolicy(), Qt::NoFocus);
    for (QToolButton* b : {v.BackButton, v.ForwardButton}) {
        EXPECT_FALSE(b->isEnabled());
        EXPECT_FALSE(b->focusPolicy() & Qt::TabFocus);
    }
}

TEST_F(MainFormViewTest, PopupMenusHoldTheirItems)
{
    const QList<QAction*> filter = v.PokeFilterMenu->actions();
    ASSERT_EQ(filter.size(), 2);
    EXPECT_EQ(filter[0], v.PokeNoFilter);
    EXPECT_EQ(v.PokeNoFilter->text(), QStringLiteral("No filter (all Pokemon)"));
    EXPECT_EQ(v.PokeFilterByType->text(), QStringLiteral("Filter by type"));
    EXPECT_TRUE(v.PokeNoFilter->isChecked());
    EXPECT_FALSE(v.PokeFilterByType->isChecked());
    EXPECT_TRUE(v.PokeFilterGroup->isExclusive());
    v.PokeFilterByType->setChecked(true); // radio items: one unticks the other
    EXPECT_FALSE(v.PokeNoFilter->isChecked());

    const QList<QAction*> breeding = v.BreedingMovesMenu->actions();
    ASSERT_EQ(breeding.size(), 2);
    EXPECT_EQ(breeding[0], v.GotoMove);
    EXPECT_EQ(v.GotoMove->text(), QStringLiteral("Go to MOVE"));
    EXPECT_EQ(v.GoToMoveFinder->text(), QStringLiteral("Find how to get MOVE on POKEMON"));
    EXPECT_EQ(v.BreedingMovesMenu->defaultAction(), v.GoToMoveFinder);
    EXPECT_TRUE(v.GoToMoveFinder->font().bold());
    EXPECT_FALSE(v.GotoMove->font().bold());
    EXPECT_EQ(client.findChild<QMenu*>(QStringLiteral("PokeFilterMenu")), v.PokeFilterMenu);
    EXPECT_EQ(client.findChild<QMenu*>(QStringLiteral("BreedingMovesMenu")), v.BreedingMovesMenu);
}

TEST_F(MainFormViewTest, ClickOnEitherLogoImageIsReported)
{
    for (ImageLabel* logo : {v.OrqCurFrame, v.OrqCurBG}) {
        QSignalSpy clicked(logo, &ImageLabel::clicked);
        logo->raise();
        QTest::mouseClick(logo, Qt::LeftButton, {}, QPoint(50, 25));
        EXPECT_EQ(clicked.count(), 1) << logo->objectName().toStdString();
        QTest::mouseClick(logo, Qt::RightButton, {}, QPoint(50, 25));
        EXPECT_EQ(clicked.count(), 1);
    }
}

TEST_F(MainFormViewTest, ImagesAreStretchedWithoutSmoothing)
{
    // A 2 x 1 picture in the 564 x 50 message line: a hard edge at the middle.
    QImage img(2, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(255, 0, 0));
    img.setPixel(1, 0, qRgb(0, 0, 255));
    v.MsgLineImg->setImage(img);
    const QImage shown = v.MsgLineImg->pixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(564, 50));
    std::set<QRgb> colours;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            colours.insert(shown.pixel(x, y) | 0xFF000000u);
    EXPECT_EQ(colours, (std::set<QRgb>{qRgb(255, 0, 0), qRgb(0, 0, 255)}));
    EXPECT_EQ(shown.pixel(281, 25), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(282, 25), qRgb(0, 0, 255));

    EXPECT_TRUE(StretchPixmap(QImage(), QSize(4, 4)).isNull());
}

TEST_F(MainFormViewTest, NavigationGlyphsHaveThreeStates)
{
    auto colours = [](const QImage& img) {
        std::set<QRgb> c;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) == 255)
                    c.insert(img.pixel(x, y));
        return c;
    };
    for (bool forward : {false, true}) {
        const QImage up = NavigationGlyph(forward, GlyphState::Up);
        const QImage off = NavigationGlyph(forward, GlyphState::Disabled);
        const QImage down = NavigationGlyph(forward, GlyphState::Down);
        EXPECT_EQ(colours(up), std::set<QRgb>{qRgb(0, 0, 0)});
        EXPECT_EQ(colours(off), (std::set<QRgb>{kButtonLight, kButtonShadow}));
        EXPECT_EQ(colours(down), std::set<QRgb>{kHotTrack});
    }
    EXPECT_EQ(NavigationGlyph(false, GlyphState::Up).copy(0, 0, 10, 9),
              NavigationGlyph(true, GlyphState::Up).copy(0, 0, 10, 9).mirrored(true, false));

    // The button draws the glyph of its state: engraved while disabled, black when
    // enabled.
    auto hasPixel = [](QWidget* w, QRgb c) {
        const QImage img = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) == c)
                    return true;
        return false;
    };
    EXPECT_TRUE(hasPixel(v.BackButton, kButtonShadow));
    EXPECT_FALSE(hasPixel(v.BackButton, qRgb(0, 0, 0)));
    v.BackButton->setEnabled(true);
    EXPECT_TRUE(hasPixel(v.BackButton, qRgb(0, 0, 0)));
}

// ---------------------------------------------------------------------------------

TEST(StyleTest, OneFixedPaletteAndPixelSizedFonts)
{
    test::EnsureStyledApp();
    const QPalette p = QApplication::palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        EXPECT_EQ(p.color(group, QPalette::Button).rgb(), kButtonFace);
        EXPECT_EQ(p.color(group, QPalette::Window).rgb(), kButtonFace);
    }
    EXPECT_EQ(p.color(QPalette::Active, QPalette::WindowText).rgb(), qRgb(0, 0, 0));
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::WindowText).rgb(), kGrayText);
    EXPECT_EQ(p.color(QPalette::Base).rgb(), qRgb(255, 255, 255));

    EXPECT_EQ(QApplication::font().pixelSize(), 11);
    EXPECT_EQ(QApplication::font().family(), QString::fromLatin1(kSansFamily));

    for (bool bold : {false, true}) {
        const QFont f = FixedFont(15, bold);
        EXPECT_EQ(f.family(), QString::fromLatin1(kFixedFamily));
        EXPECT_EQ(f.styleHint(), QFont::Monospace);
        EXPECT_TRUE(f.fixedPitch());
        EXPECT_EQ(f.pixelSize(), 15);
        EXPECT_EQ(f.bold(), bold);
        // Whatever family is installed, the columns line up.
        const QFontMetrics fm(f);
        for (const char* s : {"i", "W", "M", " ", "1"})
            EXPECT_EQ(fm.horizontalAdvance(QString::fromLatin1(s)), fm.horizontalAdvance('0')) << s;
        EXPECT_EQ(QFontInfo(f).pixelSize(), 15);
    }
}

} // namespace
} // namespace qw
