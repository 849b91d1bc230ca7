#include "ui/pokemon/StatsTab.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolButton>
#include <algorithm>

#include "data/Text.h"
#include "shell/Gauge.h"
#include "shell/MainLogic.h"
#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/widgets/Factory.h"
#include "ui/widgets/ImageLabel.h"
#include "ui/widgets/NumericEdit.h"
#include "ui/widgets/PixelIcon.h"
#include "ui/widgets/TextFit.h"
#include "ui/widgets/WrapTabBar.h"

namespace qw {

namespace {

// The three views as tabs drawn like flat buttons: raised, the current one sunken.
class FlatButtonTabBar : public WrapTabBar {
  public:
    using WrapTabBar::WrapTabBar;

  protected:
    void paintEvent(QPaintEvent*) override
    {
        constexpr int kGap = 3; // blank pixels between two buttons
        QStylePainter p(this);
        for (int i = 0; i < count(); ++i) {
            if (!isTabVisible(i))
                continue;
            const bool current = i == currentIndex();
            QStyleOptionButton opt;
            opt.initFrom(this);
            opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
            opt.state |= current ? (QStyle::State_Sunken | QStyle::State_On) : QStyle::State_Raised;
            opt.rect = tabRect(i).adjusted(0, 0, -kGap, 0);
            p.drawPrimitive(QStyle::PE_PanelButtonCommand, opt);
            QRect text = opt.rect;
            if (current)
                text.translate(1, 1);
            QColor colour = palette().color(QPalette::ButtonText);
            if (i == hoveredIndex() && !current)
                colour = QColor(kHotTrack);
            p.setPen(colour);
            p.drawText(text, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine,
                       tabText(i));
        }
    }
};

struct RowLayout {
    const char* label;
    const char* labelName;
    const char* box;
    const char* gauge;
    const char* value;
    int labelY;
    int labelHeight;
    int boxY;
};

// Name labels right-aligned and centred on their panels' middles.
constexpr RowLayout kRows[kStatRows] = {
    {"HP:", "Label7", "HPBox", "HPGauge", "HPL", 39, 21, 39},
    {"Attack:", "Label8", "AttackBox", "AttackGauge", "AttackL", 71, 21, 71},
    {"Defense:", "Label9", "DefenseBox", "DefenseGauge", "DefenseL", 103, 23, 104},
    {"Speed:", "Label10", "SpecialBox", "SpecialGauge", "SpecialL", 135, 23, 136},
    {"Special attack:", "Label11", "SpecialAttackBox", "SpecialAttackGauge", "SpecialAttackL", 167,
     23, 168},
    {"Special defense:", "Label12", "SpecialDefenseBox", "SpecialDefenseGauge", "SpecialDefenseL",
     198, 25, 200},
};

constexpr int kBoxX = 200;
constexpr int kBoxWidth = 313; // the width of HPBox
constexpr int kBoxHeight = 21;
constexpr int kLabelPixels = 19;
constexpr int kNameWidth = 177;

// The font narrowed (a horizontal stretch down to 70 %) until every text fits width:
// the fallback families of the fonts are wider than those the layout was made for.
QFont NarrowedToFit(QFont font, std::initializer_list<const char*> texts, int width)
{
    auto widest = [&] {
        const QFontMetrics fm(font);
        int w = 0;
        for (const char* t : texts)
            w = std::max(w, fm.horizontalAdvance(QString::fromLatin1(t)));
        return w;
    };
    int stretch = 100;
    while (stretch > 70 && widest() > width)
        font.setStretch(--stretch);
    return font;
}

constexpr int kFlatButtonText = 59; // a 65-pixel flat button's room for its caption

// The four flat buttons share one font, narrowed once for all their captions.
QFont FlatButtonFont()
{
    return NarrowedToFit(DefaultFont(), {"Just caught", "Fully trained", "Min genes", "Max genes"},
                         kFlatButtonText);
}

QToolButton* MakeFlatButton(QWidget* parent, const char* name, const char* caption, int x, int y,
                            bool down, QButtonGroup* group, const QFont& font)
{
    auto* b = Make<QToolButton>(parent, name, QRect(x, y, 65, 17));
    b->setText(QString::fromLatin1(caption));
    b->setFont(font);
    b->setAutoRaise(true);
    b->setCheckable(true);
    b->setChecked(down);
    b->setFocusPolicy(Qt::NoFocus);
    group->addButton(b);
    return b;
}

QIcon BarStyleIcon()
{
    // Off = bars of proportional width, On (down) = bars of equal width.
    return PixelIcon({{BarStyleGlyph(false, true), QIcon::Normal, QIcon::Off},
                      {BarStyleGlyph(true, true), QIcon::Normal, QIcon::On},
                      {BarStyleGlyph(false, false), QIcon::Disabled, QIcon::Off},
                      {BarStyleGlyph(true, false), QIcon::Disabled, QIcon::On}});
}

} // namespace

StatsTab::StatsTab(const PageModel& model, PageHost& host, QWidget* sheet)
    : model_(model), host_(host), sheet_(sheet)
{
    // The tab control fills the sheet (kept so by the event filter); every other control
    // lies over it.
    StatsPages = Make<FlatButtonTabBar>(sheet, "StatsPages", sheet->rect());
    StatsPages->addTab(QStringLiteral("Base values"));
    StatsPages->addTab(QStringLiteral("Max stats (L100)"));
    StatsPages->addTab(QStringLiteral("Stat calculator"));
    StatsPages->setCurrentIndex(kStatBaseView);
    sheet->installEventFilter(this);

    // The narrowed fonts of the names, the level's label and the flat buttons are found
    // when the sheet first shows (FitFonts): each stretch tried is a font lookup.
    const QFont big = FixedFont(kLabelPixels);
    for (int r = 0; r < kStatRows; ++r) {
        const RowLayout& layout = kRows[r];
        Row& row = rows[static_cast<std::size_t>(r)];
        row.name = MakeLabel(sheet, layout.labelName,
                             QRect(8, layout.labelY, kNameWidth, layout.labelHeight),
                             QString::fromLatin1(layout.label), big);
        row.name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        row.box = Make<QFrame>(sheet, layout.box, QRect(kBoxX, layout.boxY, kBoxWidth, kBoxHeight));
        row.box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        row.box->setLineWidth(1);
        row.gauge = Make<ImageLabel>(row.box, layout.gauge, row.box->contentsRect());
        row.value = MakeLabel(row.box, layout.value, row.box->contentsRect(), QString(), big);
        row.value->setAlignment(Qt::AlignCenter);
        QPalette pal = row.value->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        row.value->setPalette(pal);
    }

    BarStyleButton = Make<QToolButton>(sheet, "BarStyleButton", QRect(8, 32, 34, 34));
    BarStyleButton->setAutoRaise(true);
    BarStyleButton->setCheckable(true);
    BarStyleButton->setChecked(true);
    BarStyleButton->setFocusPolicy(Qt::NoFocus);
    BarStyleButton->setIcon(BarStyleIcon());
    BarStyleButton->setIconSize(QSize(24, 24));
    BarStyleButton->setToolTip(QString::fromLatin1(BarStyleHint(true)));

    RBYSpecialAtk =
        MakeLabel(sheet, "RBYSpecialAtk", QRect(512, 167, 0, 0), QString::fromLatin1(" <"), big);
    RBYSpecialDef =
        MakeLabel(sheet, "RBYSpecialDef", QRect(512, 198, 0, 0), QString::fromLatin1(" <"), big);
    for (QLabel* marker : {RBYSpecialAtk, RBYSpecialDef})
        marker->hide();
    RBYSpecialAtk->setToolTip(QString::fromLatin1(kRbySpecialAtkHint));
    RBYSpecialDef->setToolTip(QString::fromLatin1(kRbySpecialDefHint));

    PokeStatsLevelLbl = MakeLabel(sheet, "PokeStatsLevelLbl", QRect(296, 10, 0, 0),
                                  QString::fromLatin1("Level:"), DefaultFont());
    PokeStatsLevel = new NumericEdit(sheet, kStatMaxLevel, 3);
    PokeStatsLevel->setObjectName(QStringLiteral("PokeStatsLevel"));
    PokeStatsLevel->setGeometry(328, 10, 31, 15);
    PokeStatsLevel->setFont(FixedFont(11, true));
    PokeStatsLevel->setTextMargins(0, 0, 0, 0);
    PokeStatsLevel->SetNumberText(QStringLiteral("100"));
    PokeStatsLevel->installEventFilter(this);

    trainingGroup_ = new QButtonGroup(this);
    genesGroup_ = new QButtonGroup(this);
    const QFont flat = DefaultFont();
    StatsEL0 =
        MakeFlatButton(sheet, "StatsEL0", "Just caught", 381, 0, false, trainingGroup_, flat);
    StatsEL1 =
        MakeFlatButton(sheet, "StatsEL1", "Fully trained", 447, 0, true, trainingGroup_, flat);
    StatsIV0 = MakeFlatButton(sheet, "StatsIV0", "Min genes", 381, 19, false, genesGroup_, flat);
    StatsIV1 = MakeFlatButton(sheet, "StatsIV1", "Max genes", 447, 19, true, genesGroup_, flat);
    for (QWidget* w : std::initializer_list<QWidget*>{PokeStatsLevelLbl, PokeStatsLevel, StatsEL0,
                                                      StatsEL1, StatsIV0, StatsIV1})
        w->hide();

    // Handlers: user-only signals; the level edit's filter runs on every change.
    connect(StatsPages, &WrapTabBar::tabClicked, this,
            [this] { Guarded([this] { StatsPagesChange(); }); });
    connect(BarStyleButton, &QToolButton::clicked, this,
            [this] { Guarded([this] { BarStyleButtonClick(); }); });
    for (QToolButton* b : {StatsEL0, StatsEL1, StatsIV0, StatsIV1})
        connect(b, &QToolButton::clicked, this, [this] { Guarded([this] { StatBtnClick(); }); });
    connect(PokeStatsLevel, &QLineEdit::textChanged, this,
            [this] { Guarded([this] { PokeStatsLevelChange(); }); });
}

bool StatsTab::eventFilter(QObject* watched, QEvent* event)
{
    bool handled = false;
    if (watched == sheet_ && event->type() == QEvent::Resize)
        StatsPages->setGeometry(sheet_->rect());
    else if (watched == sheet_ && event->type() == QEvent::Show)
        FitFonts();
    else if (watched == PokeStatsLevel && event->type() == QEvent::KeyPress)
        // GenericKeyDown: the program-wide keys first, then the edit has the key too.
        Guarded([&] { handled = host_.GenericKeyDown(watched, static_cast<QKeyEvent*>(event)); });
    return handled || QObject::eventFilter(watched, event);
}

void StatsTab::FitFonts()
{
    if (fontsFitted_)
        return;
    fontsFitted_ = true;
    const QFont names = NarrowedToFit(FixedFont(kLabelPixels), {"Special defense:"}, kNameWidth);
    for (Row& row : rows) {
        row.name->setFont(names);
        GrowToFit(row.name); // descenders ("Speed:")
    }
    PokeStatsLevelLbl->setFont(NarrowedToFit(DefaultFont(), {"Level:"}, 31));
    PokeStatsLevelLbl->adjustSize();
    const QFont flat = FlatButtonFont();
    for (QToolButton* b : {StatsEL0, StatsEL1, StatsIV0, StatsIV1})
        b->setFont(flat);
}

StatsTabState StatsTab::State() const
{
    StatsTabState st;
    st.view = StatsPages->currentIndex();
    st.sameWidth = BarStyleButton->isChecked();
    st.calc.level = PokeStatsLevel->Number();
    st.calc.genes = StatsIV1->isChecked() ? kStatGenesMax : 0;
    st.calc.training = StatsEL1->isChecked() ? kStatTrainingMax : 0;
    return st;
}

void StatsTab::Refresh(const PokemonView& view)
{
    view_ = view;
    if (view.fullRefresh)
        RefreshStatsTab(view.species);
}

void StatsTab::ApplyRow(Row& row, const StatRowView& v)
{
    row.box->resize(v.panelWidth, row.box->height());
    const QRect client = row.box->contentsRect();
    row.gauge->setGeometry(client);
    row.value->setGeometry(client);
    QImage image(client.size(), QImage::Format_RGB32);
    const std::string text =
        DrawGauge(image, v.lightColor, v.text, v.color, v.fraction, kButtonFace);
    row.gauge->setImage(image);
    row.value->setAlignment((v.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    row.value->setText(FromAnsi(text));
    row.value->raise();
}

void StatsTab::RefreshStatsTab(int s)
{
    const StatsTabView v = BuildStatsTabView(model_.Store(), s, State(), kBoxWidth);
    for (int r = 0; r < kStatRows; ++r)
        ApplyRow(rows[static_cast<std::size_t>(r)], v.rows[static_cast<std::size_t>(r)]);
    if (v.markers) {
        RBYSpecialAtk->setVisible(v.markers->specialAtk);
        RBYSpecialDef->setVisible(v.markers->specialDef);
    }
    BarStyleButton->setToolTip(QString::fromLatin1(v.barStyleHint.c_str()));
    for (QWidget* w : std::initializer_list<QWidget*>{PokeStatsLevelLbl, PokeStatsLevel, StatsEL0,
                                                      StatsEL1, StatsIV0, StatsIV1})
        w->setVisible(v.calculatorVisible);
}

void StatsTab::StatsPagesChange()
{
    RefreshStatsTab(view_.species);
}

void StatsTab::BarStyleButtonClick()
{
    RefreshStatsTab(view_.species);
}

void StatsTab::StatBtnClick()
{
    RefreshStatsTab(view_.species);
}

void StatsTab::PokeStatsLevelChange()
{
    // Undoing a rejected change writes the edit again: that nested call returns at once.
    ScopedGuard guard(levelChanging_);
    if (!guard.acquired())
        return;
    PokeStatsLevel->ApplyInputFilter();
    PokeStatsLevel->AcceptText();
    RefreshStatsTab(view_.species);
}

} // namespace qw
