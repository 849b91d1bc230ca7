#include "ui/moves/MovesPage.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>

#include "data/Text.h"
#include "map/Obj.h"
#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/pokemon/PokeTabParts.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/HotTracking.h"
#include "ui/widgets/QuickSearch.h"
#include "ui/widgets/TextFit.h"
#include "ui/widgets/UpperCaseValidator.h"

namespace qw {
namespace {

QLabel* Label(QWidget* parent, const char* name, const QString& text, int x, int y,
              const QFont& font)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(font);
    l->move(x, y);
    l->adjustSize();
    return l;
}

// The effect text runs to 111 characters, word-wrapped. The reference puts it in a
// 153 x 35 label that overlaps the effect-chance row; here the value rows from the move
// type down sit 22 pixels apart instead of 24, the effect-chance row comes before the
// effect, and the text gets four lines of 14 pixels from its caption to the cross
// references.
constexpr int kTypeY = 216;
constexpr int kRowPitch = 22;
constexpr int kEffectChanceY = kTypeY + 4 * kRowPitch;
constexpr int kEffectY = kTypeY + 5 * kRowPitch + 2;
constexpr int kEffectTextX = 290;
constexpr int kEffectTextRight = 532;
constexpr int kEffectLinePitch = 14;

} // namespace

MovesPage::MovesPage(const PageModel& model, PageHost& host, Navigator& nav, MovesShared& shared,
                     QWidget* page)
    : model_(model), host_(host), nav_(nav), shared_(shared)
{
    BuildList(page);
    BuildDetails(page);
    BuildCrossRefs(page);
}

void MovesPage::BuildList(QWidget* page)
{
    SortGroup = new QButtonGroup(this);
    MoveAlphaSortBtn =
        MakeSpeedButton(page, "MoveAlphaSortBtn", QStringLiteral("A-Z"), QRect(1, 6, 32, 32),
                        "Sort alphabetically", SortGroup, kMoveOrderAlphabetical, true);
    MoveTmHmSortBtn =
        MakeSpeedButton(page, "MoveTmHmSortBtn", QStringLiteral("TM"), QRect(41, 6, 32, 32),
                        "Sort by TM/HM number", SortGroup, kMoveOrderTmHm, false);
    SecretButton = MakeSpeedButton(page, "SecretButton", QString(), QRect(676, 366, 2, 2),
                                   "Sort by internal order... Hey! How did you find me???",
                                   SortGroup, kMoveOrderInternal, false);
    SecretButton->setAutoRaise(true);
    SortGroup->setExclusive(true);

    TmModeGroup = new QButtonGroup(this);
    MoveRBYBtn = MakeSpeedButton(page, "MoveRBYBtn", QStringLiteral("RBY"), QRect(80, 0, 40, 19),
                                 "Switch to RBY TM mode", TmModeGroup, kTmModeRby, false);
    MoveGSCBtn = MakeSpeedButton(page, "MoveGSCBtn", QStringLiteral("GSC"), QRect(79, 20, 40, 19),
                                 "Switch to GSC TM mode", TmModeGroup, kTmModeGsc, true);

    MoveQSearchBox = new QLineEdit(page);
    MoveQSearchBox->setObjectName(QStringLiteral("MoveQSearchBox"));
    MoveQSearchBox->setGeometry(0, 40, 135, 23);
    MoveQSearchBox->setFont(FixedFont(15, true));
    MoveQSearchBox->setMaxLength(12);
    MoveQSearchBox->setValidator(new UpperCaseValidator(MoveQSearchBox));
    MoveQSearchBox->setFocusPolicy(Qt::ClickFocus); // no tab stop
    MoveQSearchBox->installEventFilter(this);

    MoveList = new MoveListBox(page, "MoveList", QRect(0, 64, 199, 319));
    MoveList->setFocusPolicy(Qt::StrongFocus);
    MoveList->onKey = [this](QKeyEvent* e) {
        auto outcome = KeyOutcome::Pass;
        Guarded([&] {
            // The program-wide keys first (the key rule); otherwise a typed letter or
            // digit goes to the search box before the list's own keyboard search sees it.
            outcome = ProgramKeyOutcome(host_.HandleGlobalKey(e), e);
            if (outcome == KeyOutcome::Pass && MoveListKeyPress(e))
                outcome = KeyOutcome::Swallow;
        });
        return outcome;
    };

    connect(SortGroup, &QButtonGroup::idClicked, this,
            [this](int id) { Guarded([this, id] { MoveSortBtnClick(id); }); });
    // The user's entering (a click, Tab, a shortcut) searches; the focus handed back by
    // the window (its activation, a closed popup, the page shown again after a page
    // switch, which gives the page's last focused control the focus) does not.
    search_ = new QuickSearch(
        this, MoveQSearchBox, MoveList, QuickSearch::Entering::ByUser,
        {[this](const std::string& text, int selected) {
             return MoveSearchBoxChange(MoveList->Texts(), text, selected);
         },
         [this] { return MoveList->SelectedPosition(); },
         [this](int position) { MoveList->SelectPosition(position); },
         [this] { return MoveList->count(); },
         [this](const std::string& m) { host_.ShowMessageLine(host_.MessageLine1(), m); }});
}

void MovesPage::BuildDetails(QWidget* page)
{
    const QFont caption = FixedFont(16);
    const QFont value = FixedFont(16, true);

    CurMoveName = new QLabel(page);
    CurMoveName->setObjectName(QStringLiteral("CurMoveName"));
    CurMoveName->setGeometry(216, 12, 449, 49);
    CurMoveName->setAlignment(Qt::AlignCenter);
    CurMoveName->setFont(FixedFont(40, true));

    TMHM = new ClickLabel(page);
    TMHM->setObjectName(QStringLiteral("TMHM"));
    TMHM->setFont(FixedFont(13, true));
    TMHM->setAlignment(Qt::AlignCenter);
    TMHM->setGeometry(392, 66, 97, 19);
    TMHM->setCursor(Qt::PointingHandCursor);
    connect(TMHM, &ClickLabel::clicked, this,
            [this] { Guarded([this] { TMHMClick(ToAnsi(TMHM->text())); }); });

    MoveDesc1 = Label(page, "MoveDesc1", QString(), 216, 112, FixedFont(19));
    MoveDesc2 = Label(page, "MoveDesc2", QString(), 216, 144, FixedFont(19));

    MoveRBYBox = new QCheckBox(QStringLiteral("Available in Red/Blue/Yellow"), page);
    MoveRBYBox->setObjectName(QStringLiteral("MoveRBYBox"));
    MoveRBYBox->setGeometry(216, 184, 200, 17);
    MoveRBYBox->setFocusPolicy(Qt::NoFocus);
    connect(MoveRBYBox, &QCheckBox::clicked, this,
            [this] { Guarded([this] { MoveRBYBoxClick(); }); });

    const int y[4] = {kTypeY, kTypeY + kRowPitch, kTypeY + 2 * kRowPitch, kTypeY + 3 * kRowPitch};
    MoveTypeLbl = Label(page, "MoveTypeLbl", QStringLiteral("Move type:"), 216, y[0], caption);
    MoveType = Label(page, "MoveType", QString(), 368, y[0], value);
    MovePPLbl = Label(page, "MovePPLbl", QStringLiteral("Power points:"), 216, y[1], caption);
    MovePP = Label(page, "MovePP", QString(), 368, y[1], value);
    DamageLbl = Label(page, "DamageLbl", QStringLiteral("Damage:"), 216, y[2], caption);
    DamageBox =
        MakeGaugeBox(page, "DamageBox", "DamageGauge", "DamageL", QRect(368, y[2], 151, 17), value);
    HitRatioLbl = Label(page, "HitRatioLbl", QStringLiteral("Hit ratio:"), 216, y[3], caption);
    HitRatioBox = MakeGaugeBox(page, "HitRatioBox", "HitRatioGauge", "HitRatioL",
                               QRect(368, y[3], 151, 17), value);
    EffectChanceLbl = Label(page, "EffectChanceLbl", QStringLiteral("Effect chance:"), 216,
                            kEffectChanceY, caption);
    EffectChanceBox = MakeGaugeBox(page, "EffectChanceBox", "EffectChanceGauge", "EffectChanceL",
                                   QRect(368, kEffectChanceY, 151, 17), value);
    MoveEffectLbl = Label(page, "MoveEffectLbl", QStringLiteral("Effect:"), 216, kEffectY, caption);
    MoveEffect = new poketab::WrapLabel(QString(), page, kEffectLinePitch);
    MoveEffect->setObjectName(QStringLiteral("MoveEffect"));
    MoveEffect->setFont(FixedFont(12, true));
    MoveEffect->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    MoveEffect->setGeometry(kEffectTextX, kEffectY + 2, kEffectTextRight - kEffectTextX,
                            4 * kEffectLinePitch + 2);
    MoveEffectLbl->hide();
    MoveEffect->hide();
}

void MovesPage::BuildCrossRefs(QWidget* page)
{
    MoveXRefPages = new QWidget(page);
    MoveXRefPages->setObjectName(QStringLiteral("MoveXRefPages"));
    MoveXRefPages->setGeometry(536, 72, 138, 305);
    MoveXRefTabs = new QTabBar(MoveXRefPages);
    MoveXRefTabs->setObjectName(QStringLiteral("MoveXRefTabs"));
    MoveXRefTabs->setExpanding(false);
    MoveXRefTabs->setDrawBase(false);
    MoveXRefTabs->setFocusPolicy(Qt::NoFocus);
    MoveXRefTabs->setUsesScrollButtons(false);
    InstallHotTracking(MoveXRefTabs);
    {
        const QSignalBlocker block(MoveXRefTabs);
        MoveXRefTabs->addTab(QStringLiteral("&Learn"));
        MoveXRefTabs->addTab(QStringLiteral("&TM/HM"));
        MoveXRefTabs->addTab(QStringLiteral("&Breed"));
        MoveXRefTabs->setCurrentIndex(kCrossRefLearn);
    }
    // Three tabs side by side within the bar's 134 pixels: the room their captions leave
    // goes to the captions' sides, so that none touches its tab's border.
    {
        const QFontMetrics fm(MoveXRefTabs->font());
        int captions = 0;
        for (int i = 0; i < MoveXRefTabs->count(); ++i)
            captions += fm.horizontalAdvance(MoveXRefTabs->tabText(i).remove(QLatin1Char('&')));
        const int sides = std::max(3, (134 - captions) / (2 * MoveXRefTabs->count()));
        MoveXRefTabs->setStyleSheet(
            QStringLiteral("QTabBar::tab { padding: 2px %1px; }").arg(sides));
    }
    const int barHeight = MoveXRefTabs->sizeHint().height();
    MoveXRefTabs->setGeometry(2, 0, 134, barHeight);
    auto* body = new QFrame(MoveXRefPages);
    body->setObjectName(QStringLiteral("MoveXRefBody"));
    body->setFrameStyle(QFrame::Panel | QFrame::Raised);
    body->setGeometry(0, barHeight - 1, 138, 305 - barHeight + 1);
    body->lower();

    MoveXRefNobodyLbl = new poketab::WrapLabel(QString(), MoveXRefPages, 16);
    MoveXRefNobodyLbl->setObjectName(QStringLiteral("MoveXRefNobodyLbl"));
    MoveXRefNobodyLbl->setFont(FixedFont(16, true));
    MoveXRefNobodyLbl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    MoveXRefNobodyLbl->setGeometry(24, 158, 89, 33);

    // Two lines of 15 pixels above the list, whatever the line spacing of the font found.
    MoveXRefLbl = new poketab::WrapLabel(QString(), MoveXRefPages, 15);
    MoveXRefLbl->setObjectName(QStringLiteral("MoveXRefLbl"));
    MoveXRefLbl->setFont(FixedFont(13, true));
    MoveXRefLbl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    MoveXRefLbl->setGeometry(4, 25, 130, 30);

    // The list lies over the "Nobody" label: hidden, it lets the label show.
    MoveXRef = new MoveListBox(MoveXRefPages, "MoveXRef", QRect(4, 56, 130, 225));
    MoveXRef->setFocusPolicy(Qt::ClickFocus);
    // Two lines of the caption, with descenders, above the list at every desktop scale.
    {
        auto* caption = static_cast<poketab::WrapLabel*>(MoveXRefLbl);
        caption->setText(QStringLiteral("gjpqy gjpqy gjpqy"));
        PlaceBelowInk(
            caption, [caption](double f) { return caption->LowestInk(f); }, MoveXRef);
        caption->clear();
        xrefListTop_ = MoveXRef->y();
    }
    MoveXRef->viewport()->setCursor(Qt::PointingHandCursor);
    MoveXRef->clicked = [this] {
        Guarded([this] {
            if (MoveXRefClick)
                MoveXRefClick();
        });
    };

    XRefVersionGroup = new QButtonGroup(this);
    MoveRBBtn =
        MakeSpeedButton(MoveXRefPages, "MoveRBBtn", QStringLiteral("RB"), QRect(30, 283, 22, 19),
                        "Show Red/Blue moves", XRefVersionGroup, kVersionRedBlue, false);
    MoveYBtn =
        MakeSpeedButton(MoveXRefPages, "MoveYBtn", QStringLiteral("Y"), QRect(54, 283, 16, 19),
                        "Show Yellow moves", XRefVersionGroup, kVersionYellow, false);
    MoveGSBtn =
        MakeSpeedButton(MoveXRefPages, "MoveGSBtn", QStringLiteral("GS"), QRect(72, 283, 22, 19),
                        "Show Gold/Silver moves", XRefVersionGroup, kVersionGoldSilver, false);
    MoveCBtn =
        MakeSpeedButton(MoveXRefPages, "MoveCBtn", QStringLiteral("C"), QRect(96, 283, 16, 19),
                        "Show Crystal moves", XRefVersionGroup, kVersionCrystal, true);
    XRefBreedGroup = new QButtonGroup(this);
    MoveBreedGSBtn = MakeSpeedButton(MoveXRefPages, "MoveBreedGSBtn", QStringLiteral("GS"),
                                     QRect(49, 283, 22, 19), "Show Gold/Silver breeding moves",
                                     XRefBreedGroup, kBreedingGoldSilver, false);
    MoveBreedCBtn =
        MakeSpeedButton(MoveXRefPages, "MoveBreedCBtn", QStringLiteral("C"), QRect(75, 283, 16, 19),
                        "Show Crystal breeding moves", XRefBreedGroup, kBreedingCrystal, true);
    MoveBreedGSBtn->hide();
    MoveBreedCBtn->hide();

    // The user's tab change, by a click or by its mnemonic; changes made by code block
    // the bar's signals.
    connect(MoveXRefTabs, &QTabBar::currentChanged, this,
            [this] { Guarded([this] { MoveXRefPagesChange(); }); });
}

// ---------------------------------------------------------------------------------
// The list

void MovesPage::FillMoveList(int sel)
{
    const MoveListFill fill = qw::FillMoveList(model_.Store(), shared_.state(), sel);
    MoveList->SetItems(fill.texts);
    MoveList->SelectPosition(fill.selected);
}

int MovesPage::SelectedMove() const
{
    const int p = MoveList->SelectedPosition();
    return p == 0 ? 0 : MoveAtListPosition(model_.Store(), shared_.state(), p);
}

void MovesPage::SelectPosition(int position)
{
    MoveList->SelectPosition(position);
}

void MovesPage::MoveSortBtnClick(int tag)
{
    if (tag == shared_.state().MoveListOrder)
        return;
    SetListOrder(tag);
    host_.UpdateAll();
}

void MovesPage::SetListOrder(int order)
{
    if (QAbstractButton* b = SortGroup->button(order))
        b->setChecked(true);
    if (order == shared_.state().MoveListOrder)
        return;
    const int sel = SelectedMove();
    shared_.moveListOrder = order;
    FillMoveList(sel);
}

// ---------------------------------------------------------------------------------
// The refresh

void MovesPage::RefreshMovesPage()
{
    const int p = MoveList->SelectedPosition();
    if (p == 0) {
        if (shown_.move != 0)
            ShowNoMove();
        return;
    }
    const DataStore& ds = model_.Store();
    const MoveState st = shared_.state();
    const int m = MoveAtListPosition(ds, st, p);
    const Shown now{m, st.TmMode, st.LearnsetVersion, st.BreedingVersion};
    if (now.move == shown_.move && now.tmMode == shown_.tmMode &&
        now.learnsetVersion == shown_.learnsetVersion &&
        now.breedingVersion == shown_.breedingVersion && !model_.ForceRefresh())
        return;
    shown_ = now;
    if (m == 0)
        return;

    // The figures of the learnset version in force (the first generation's in RB and Y).
    const MovePageView v = DescribeMove(ds, m, st.LearnsetVersion);
    CurMoveName->setText(FromAnsi(v.name));
    // The TM/HM label grows with its text around the reference centre.
    TMHM->setVisible(!v.tmHmLabel.empty());
    TMHM->setText(FromAnsi(v.tmHmLabel));
    const int w = std::max(97, QFontMetrics(TMHM->font()).horizontalAdvance(TMHM->text()) + 8);
    TMHM->setGeometry(392 + 97 / 2 - w / 2, 66, w, 19);
    MoveDesc1->setText(FromAnsi(v.desc1));
    MoveDesc1->adjustSize();
    MoveDesc2->setText(FromAnsi(v.desc2));
    MoveDesc2->adjustSize();
    MoveTypeLbl->setVisible(v.typeVisible);
    MoveType->setVisible(v.typeVisible);
    MoveType->setText(FromAnsi(v.typeName));
    MoveType->adjustSize();
    MovePPLbl->setVisible(v.ppVisible);
    MovePP->setVisible(v.ppVisible);
    MovePP->setText(FromAnsi(v.pp));
    MovePP->adjustSize();
    struct Row {
        QLabel* caption;
        GaugeBox& box;
        const GaugeView& gauge;
    };
    const Row rows[] = {{DamageLbl, DamageBox, v.power},
                        {HitRatioLbl, HitRatioBox, v.accuracy},
                        {EffectChanceLbl, EffectChanceBox, v.effectChance}};
    for (const Row& r : rows) {
        r.caption->setVisible(r.gauge.visible);
        r.box.box->setVisible(r.gauge.visible);
        if (r.gauge.visible)
            r.box.Show(r.gauge.text, r.gauge.fraction);
    }
    MoveEffectLbl->setVisible(v.effectVisible);
    MoveEffect->setVisible(v.effectVisible);
    MoveEffect->setText(FromAnsi(v.effect));

    ComputeCrossRefRows(ds, shared_.lookups, model_.Tables().currentEggMoveTable,
                        st.LearnsetVersion, m, rows_);
    ShowCrossRefTab();
    MoveRBYBox->setChecked(v.availableInRby);
}

void MovesPage::ShowNoMove()
{
    shown_ = Shown{};
    CurMoveName->clear();
    TMHM->clear();
    TMHM->hide();
    for (QLabel* l : {MoveDesc1, MoveDesc2, MoveType, MovePP, MoveEffect})
        l->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{
             MoveTypeLbl, MoveType, MovePPLbl, MovePP, DamageLbl, DamageBox.box, HitRatioLbl,
             HitRatioBox.box, EffectChanceLbl, EffectChanceBox.box, MoveEffectLbl, MoveEffect})
        w->hide();
    rows_ = CrossRefRows{};
    MoveXRef->SetItems({});
    MoveXRef->hide();
    MoveXRefLbl->clear();
    MoveXRefNobodyLbl->clear();
    MoveRBYBox->setChecked(false);
}

void MovesPage::MoveRBYBoxClick()
{
    const int m = shown_.move;
    MoveRBYBox->setChecked(m != 0 && model_.Store().rbymoves[m] != 0);
}

// ---------------------------------------------------------------------------------
// Search box and keys

bool MovesPage::MoveQSearchBoxKeyDown(QKeyEvent* e)
{
    // A program-wide key is taken here, except the blank, which is part of move names.
    if (host_.HandleGlobalKey(e))
        return e->key() != Qt::Key_Space;
    return search_->StepList(e->key(), false);
}

bool MovesPage::MoveListKeyPress(QKeyEvent* e)
{
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString typed = e->text();
    if (typed.size() != 1 || typed[0].unicode() >= 0x80)
        return false;
    const char c = static_cast<char>(typed[0].unicode());
    if (!MoveListKeyStartsSearch(c))
        return false;
    search_->TypeFromList(typed.toUpper());
    return true;
}

bool MovesPage::eventFilter(QObject* watched, QEvent* e)
{
    bool swallow = false;
    if (watched == MoveQSearchBox && e->type() == QEvent::KeyPress) {
        Guarded([&] { swallow = MoveQSearchBoxKeyDown(static_cast<QKeyEvent*>(e)); });
    }
    return swallow || QObject::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------------
// Cross references

MovesViewState MovesPage::CaptureView() const
{
    return {ListOrder(), MoveList->SelectedPosition(), CrossRefTab(), model_.GameInForce()};
}

void MovesPage::RestoreView(const MovesViewState& v)
{
    if (v.order == kMoveOrderAlphabetical || v.order == kMoveOrderTmHm)
        SetListOrder(v.order);
    if (v.crossRefTab >= kCrossRefLearn && v.crossRefTab <= kCrossRefBreed)
        SetCrossRefTab(v.crossRefTab);
    SelectPosition(v.position);
}

int MovesPage::CrossRefTab() const
{
    return MoveXRefTabs->currentIndex();
}

void MovesPage::ShowCrossRefTab()
{
    const CrossRefTabView v = qw::ShowCrossRefTab(model_.Store(), rows_, CrossRefTab());
    MoveXRef->SetItems(v.names);
    MoveXRef->setVisible(v.listVisible);
    MoveXRefLbl->setText(FromAnsi(v.caption));
    MoveXRefNobodyLbl->setText(FromAnsi(v.nobodyCaption));
    for (QToolButton* b : {MoveRBBtn, MoveYBtn, MoveGSBtn, MoveCBtn})
        b->setVisible(v.learnsetButtons);
    for (QToolButton* b : {MoveBreedGSBtn, MoveBreedCBtn})
        b->setVisible(v.breedingButtons);
    MoveXRef->setGeometry(4, xrefListTop_, 130, v.listHeight - (xrefListTop_ - 56));
}

void MovesPage::MoveXRefPagesChange()
{
    ShowCrossRefTab();
}

void MovesPage::SetCrossRefTab(int tab)
{
    CheckRange(tab, 0, 2);
    {
        const QSignalBlocker block(MoveXRefTabs);
        MoveXRefTabs->setCurrentIndex(tab);
    }
    ShowCrossRefTab();
}

void MovesPage::SelectCrossRefTab(int tab)
{
    SetCrossRefTab(tab);
}

} // namespace qw

namespace qw {

void MovesPage::TMHMClick(const std::string& label)
{
    const std::optional<ItemTarget> target =
        TmHmLabelTarget(model_.Store(), model_.GameInForce(), label);
    if (!target) {
        ShowMessageBox(QStringLiteral("Error"), QString::fromLatin1(kNoMapDataText), BoxIcon::None);
        return;
    }
    if (target->game == model_.GameInForce())
        nav_.JumpToItem(target->item);
    else
        nav_.JumpToItemInGame(target->game, target->item);
}

} // namespace qw
