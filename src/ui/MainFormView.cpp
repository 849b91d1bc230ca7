#include "ui/MainFormView.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>

#include "data/GameTables.h"
#include "ui/Style.h"
#include "ui/moves/MoveWidgets.h"
#include "ui/widgets/Factory.h"

namespace qw {

// ---------------------------------------------------------------------------------
// The view

namespace {

QFrame* BlackPanel(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* f = Make<QFrame>(parent, name, geometry);
    f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    f->setLineWidth(3);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, Qt::black);
    f->setPalette(pal);
    f->setAutoFillBackground(true);
    return f;
}

GlyphButton* NavigationButton(QWidget* parent, const char* name, const QRect& geometry,
                              bool forward)
{
    auto* b = Make<GlyphButton>(parent, name, geometry);
    b->setGlyphs(NavigationGlyph(forward, GlyphState::Up),
                 NavigationGlyph(forward, GlyphState::Disabled),
                 NavigationGlyph(forward, GlyphState::Down));
    b->setEnabled(false);
    b->setToolTip(QString());
    // Not a tab stop, but a click focuses it as a button does.
    b->setFocusPolicy(Qt::ClickFocus);
    return b;
}

QWidget* Sheet(const char* name)
{
    auto* w = new QWidget;
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

void BuildBanner(QWidget* client, MainFormView& v)
{
    v.Banner = BlackPanel(client, "Banner", QRect(5, 5, 570, 56));
    const QRect inside = v.Banner->contentsRect(); // (3,3) 564 x 50

    v.BannerCaption = Make<QLabel>(v.Banner, "BannerCaption", inside);
    v.BannerCaption->setText(QStringLiteral("Gotta catch'em all !"));
    v.BannerCaption->setAlignment(Qt::AlignCenter);
    QPalette pal = v.BannerCaption->palette();
    pal.setColor(QPalette::WindowText, QColor(kButtonFace));
    v.BannerCaption->setPalette(pal);

    // Over the caption: once it holds the message line picture, the caption is hidden.
    v.MsgLineImg = Make<ImageLabel>(v.Banner, "MsgLineImg", inside);

    v.ImgUnpPanel = Make<QFrame>(client, "ImgUnpPanel", QRect(8, 8, 564, 49));
    v.ImgUnpPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    v.ImgUnpPanel->setToolTip(QStringLiteral("Cool logo soon available!"));
    v.UnpackProgressLbl = Make<QLabel>(v.ImgUnpPanel, "UnpackProgressLbl", QRect(8, 6, 548, 16));
    v.UnpackProgressLbl->setText(QStringLiteral("Unpacking images..."));
    v.ImgUnpBar = Make<QProgressBar>(v.ImgUnpPanel, "ImgUnpBar", QRect(8, 26, 548, 16));
    v.ImgUnpBar->setRange(0, 251);
    v.ImgUnpBar->setValue(0);
    v.ImgUnpBar->setTextVisible(false);
    v.ImgUnpPanel->hide();

    v.OrqLogoPanel = BlackPanel(client, "OrqLogoPanel", QRect(580, 5, 106, 56));
    for (ImageLabel** img : {&v.OrqCurBG, &v.OrqCurFrame}) {
        const char* name = img == &v.OrqCurBG ? "OrqCurBG" : "OrqCurFrame";
        *img = Make<ImageLabel>(v.OrqLogoPanel, name, QRect(3, 3, 100, 50));
        (*img)->setToolTip(QStringLiteral("Click me!"));
        (*img)->setCursor(Qt::PointingHandCursor);
    }
    // Frame 0 is even: OrqCurFrame starts in front.
    v.OrqCurFrame->raise();
}

void BuildPages(QWidget* client, MainFormView& v)
{
    v.Pages = Make<QTabWidget>(client, "Pages", QRect(0, 63, 688, 414));
    v.Pages->setFocusPolicy(Qt::NoFocus);
    v.Pages->tabBar()->setFocusPolicy(Qt::NoFocus);
    v.Pages->tabBar()->setExpanding(false);
    InstallHotTracking(v.Pages->tabBar());

    v.PokemonPage = Sheet("PokemonPage");
    v.MovesPage = Sheet("MovesPage");
    v.ItemsPage = Sheet("ItemsPage");
    v.MapPage = Sheet("MapPage");
    v.Pages->addTab(v.PokemonPage, QStringLiteral("&Pokemon"));
    v.Pages->addTab(v.MovesPage, QStringLiteral("&Moves"));
    v.Pages->addTab(v.ItemsPage, QStringLiteral("&Items"));
    v.Pages->addTab(v.MapPage, QStringLiteral("M&ap"));

    // Geometry on the page, whose client area is 680 wide in the reference layout.
    v.InfoTabs = Make<MultiRowTabWidget>(v.PokemonPage, "InfoTabs", QRect(136, 109, 544, 276));
    const struct {
        QWidget* MainFormView::*sheet;
        const char* name;
        const char* caption;
    } tabs[] = {
        {&MainFormView::QuenwickTab, "QuenwickTab", "Quen&wick"},
        {&MainFormView::EvolutionTab, "EvolutionTab", "&Evolutions"},
        {&MainFormView::PokeMovesTab, "PokeMovesTab", "Mo&ves"},
        {&MainFormView::StatsTab, "StatsTab", "&Stats"},
        {&MainFormView::LocationTab, "LocationTab", "&Location"},
        {&MainFormView::BreedingTab, "BreedingTab", "&Breeding"},
        {&MainFormView::EggMovesTab, "EggMovesTab", "E&gg moves"},
        {&MainFormView::CatchRatioTab, "CatchRatioTab", "&Catch ratio"},
        {&MainFormView::MiscTab, "MiscTab", "Misc"},
        {&MainFormView::UnownTab, "UnownTab", "&Unowns"},
        {&MainFormView::TabSheet1, "TabSheet1", "Battle chart"},
    };
    for (const auto& t : tabs) {
        v.*t.sheet = Sheet(t.name);
        v.InfoTabs->addTab(v.*t.sheet, QString::fromLatin1(t.caption));
    }
    v.InfoTabs->setTabVisible(v.InfoTabs->indexOf(v.UnownTab), false);
    v.InfoTabs->setCurrentWidget(v.QuenwickTab);
    v.Pages->setCurrentWidget(v.PokemonPage);
}

void BuildButtons(QWidget* client, MainFormView& v)
{
    // Over the right end of the page tabs' row.
    v.ConfigButton = Make<QToolButton>(client, "ConfigButton", QRect(624, 64, 21, 18));
    v.ConfigButton->setVisible(false);
    v.BackButton = NavigationButton(client, "BackButton", QRect(648, 64, 18, 18), false);
    v.ForwardButton = NavigationButton(client, "ForwardButton", QRect(666, 64, 18, 18), true);

    // The game buttons end left of the (hidden) configuration button, each as wide as
    // its caption needs in the buttons' font.
    v.GameGroup = new QButtonGroup(client);
    v.GameGroup->setObjectName(QStringLiteral("GameGroup"));
    int right = 622;
    for (int i = kGameCount; i >= 1; --i) {
        const Game g = GameFromNumber(i);
        const QString caption = QString::fromStdString(GameName(g));
        const std::string name = "Game" + GameName(g) + "Btn";
        const std::string hint = "Show " + GameName(g) + " locations";
        QToolButton* b = MakeSpeedButton(client, name.c_str(), caption, QRect(0, 64, 10, 18),
                                         hint.c_str(), v.GameGroup, i, g == Game::Crystal);
        const int width = QFontMetrics(b->font()).horizontalAdvance(caption) + 10;
        right -= width;
        b->setGeometry(right, 64, width, 18);
        b->hide();
        v.GameBtn[static_cast<std::size_t>(i - 1)] = b;
    }
}

void BuildMenus(QWidget* client, MainFormView& v)
{
    v.PokeFilterMenu = new QMenu(client);
    v.PokeFilterMenu->setObjectName(QStringLiteral("PokeFilterMenu"));
    v.PokeFilterGroup = new QActionGroup(v.PokeFilterMenu);
    v.PokeFilterGroup->setExclusive(true);
    v.PokeNoFilter = v.PokeFilterMenu->addAction(QStringLiteral("No filter (all Pokemon)"));
    v.PokeFilterByType = v.PokeFilterMenu->addAction(QStringLiteral("Filter by type"));
    v.PokeNoFilter->setObjectName(QStringLiteral("PokeNoFilter"));
    v.PokeFilterByType->setObjectName(QStringLiteral("PokeFilterByType"));
    for (QAction* a : {v.PokeNoFilter, v.PokeFilterByType}) {
        a->setCheckable(true);
        v.PokeFilterGroup->addAction(a);
    }
    v.PokeNoFilter->setChecked(true);

    v.BreedingMovesMenu = new QMenu(client);
    v.BreedingMovesMenu->setObjectName(QStringLiteral("BreedingMovesMenu"));
    v.GotoMove = v.BreedingMovesMenu->addAction(QStringLiteral("Go to MOVE"));
    v.GoToMoveFinder =
        v.BreedingMovesMenu->addAction(QStringLiteral("Find how to get MOVE on POKEMON"));
    v.GotoMove->setObjectName(QStringLiteral("GotoMove"));
    v.GoToMoveFinder->setObjectName(QStringLiteral("GoToMoveFinder"));
    // The default item is bold whatever the style does with the default action.
    v.BreedingMovesMenu->setDefaultAction(v.GoToMoveFinder);
    QFont bold = v.GoToMoveFinder->font();
    bold.setBold(true);
    v.GoToMoveFinder->setFont(bold);
}

} // namespace

void BuildMainFormView(QWidget* client, MainFormView& view)
{
    view = MainFormView{};
    BuildBanner(client, view);
    BuildPages(client, view);
    BuildButtons(client, view);
    BuildMenus(client, view);
}

} // namespace qw
