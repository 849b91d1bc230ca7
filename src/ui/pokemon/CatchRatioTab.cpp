#include "ui/pokemon/CatchRatioTab.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProxyStyle>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyleOptionSlider>

#include "catch/GameCatch.h"
#include "data/Text.h"
#include "shell/MainLogic.h"
#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/widgets/Factory.h"
#include "ui/widgets/ImageLabel.h"
#include "ui/widgets/NumericEdit.h"
#include "ui/widgets/TextFit.h"

namespace qw {

namespace {

QFrame* MakePanel(QWidget* parent, const char* name, const QRect& geometry, QFrame::Shadow shadow)
{
    auto* f = Make<QFrame>(parent, name, geometry);
    f->setFrameStyle(QFrame::Panel | shadow);
    f->setLineWidth(1);
    return f;
}

NumericEdit* MakeEdit(QWidget* parent, const char* name, int bound, int value,
                      const QRect& geometry)
{
    auto* e = new NumericEdit(parent, bound, 3);
    e->setObjectName(QString::fromLatin1(name));
    e->setGeometry(geometry);
    e->setFont(FixedFont(12, true));
    e->SetNumber(value);
    return e;
}

} // namespace

// ---------------------------------------------------------------------------------
// CatchRatioTab

CatchRatioTab::CatchRatioTab(const PageModel& model, PageHost& host, QWidget* sheet)
    : model_(model), host_(host)
{
    BuildControls(sheet);
    WireHandlers();
}

void CatchRatioTab::BuildControls(QWidget* sheet)
{
    HPTrackBar = Make<SelectionTrackBar>(sheet, "HPTrackBar", QRect(7, 4, 521, 33));
    HPTrackBar->setToolTip(QStringLiteral("The Pokemon's HP"));
    HPTrackBar->setRange(0, 500);
    HPTrackBar->setValue(0);
    HPTrackBar->setTickInterval(10);
    HPTrackBar->setTickPosition(QSlider::TicksBelow);
    HPTrackBar->setPageStep(10);

    PokeStatusBox = Make<QGroupBox>(sheet, "PokeStatusBox", QRect(7, 40, 121, 128));
    PokeStatusBox->setTitle(QStringLiteral(" Status "));
    PokeStatusBox->setToolTip(QStringLiteral("The Pokemon's status"));
    PokeStatusGroup = new QButtonGroup(PokeStatusBox);
    for (int i = 0; i < kCatchStatusCount; ++i) {
        auto* b = new QRadioButton(
            QString::fromLatin1(CatchStatusName(static_cast<CatchStatus>(i))), PokeStatusBox);
        b->setGeometry(8, 17 + 18 * i, 108, 17);
        PokeStatusGroup->addButton(b, i);
    }
    PokeStatusGroup->button(0)->setChecked(true);

    PokeBallBox = Make<QGroupBox>(sheet, "PokeBallBox", QRect(134, 40, 179, 128));
    PokeBallBox->setTitle(QStringLiteral(" Ball used "));
    PokeBallBox->setToolTip(QStringLiteral("Ball used to catch Pokemon"));
    PokeBallGroup = new QButtonGroup(PokeBallBox);
    for (int i = 0; i < kBallKindCount; ++i) {
        auto* b =
            new QRadioButton(QString::fromLatin1(BallName(static_cast<BallKind>(i))), PokeBallBox);
        b->setGeometry(8 + 86 * (i / 6), 17 + 18 * (i % 6), 84, 17);
        PokeBallGroup->addButton(b, i);
    }
    PokeBallGroup->button(0)->setChecked(true);

    CatchRatioBox = MakePanel(sheet, "CatchRatioBox", QRect(320, 44, 209, 17), QFrame::Sunken);
    CatchRatioGauge = Make<ImageLabel>(CatchRatioBox, "CatchRatioGauge", QRect(1, 1, 207, 15));
    CatchRatioL = MakeLabel(CatchRatioBox, "CatchRatioL", QRect(1, 1, 207, 15), QString());
    CatchRatioL->setAlignment(Qt::AlignCenter);
    CatchRatioL->setAttribute(Qt::WA_TranslucentBackground);
    CatchRatioL->setFont(FixedFont(16));
    CatchRatioL->setToolTip(QStringLiteral("The resulting catch ratio"));
    QPalette black = CatchRatioL->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    CatchRatioL->setPalette(black);

    Panel1 = MakePanel(sheet, "Panel1", QRect(320, 66, 209, 23), QFrame::Raised);
    Label16 = MakeLabel(Panel1, "Label16", QRect(7, 4, 125, 15),
                        QStringLiteral("Ball's chance modifier:"));
    PokeBallMod = MakeLabel(Panel1, "PokeBallMod", QRect(136, 3, 66, 17), QString());
    PokeBallMod->setFont(FixedFont(12, true));
    PokeBallMod->setToolTip(QStringLiteral("The ball's chance multiplier, compared to a Pokeball"));

    Panel3 = MakePanel(sheet, "Panel3", QRect(320, 94, 209, 74), QFrame::Raised);
    PokeHPKnownBox = Make<QCheckBox>(Panel3, "PokeHPKnownBox", QRect(8, 5, 120, 17));
    PokeHPKnownBox->setText(QStringLiteral("HP known"));
    PokeMaxHPLbl =
        MakeLabel(Panel3, "PokeMaxHPLbl", QRect(8, 29, 50, 15), QStringLiteral("Max HP:"));
    PokeMaxHP = MakeEdit(Panel3, "PokeMaxHP", kMaxHPEditBound, 500, QRect(62, 26, 38, 20));
    PokeHPLeftLbl =
        MakeLabel(Panel3, "PokeHPLeftLbl", QRect(8, 52, 50, 15), QStringLiteral("HP left:"));
    PokeHPLeft = MakeEdit(Panel3, "PokeHPLeft", kMaxHPEditBound, 500, QRect(62, 49, 38, 20));
    for (QWidget* w : {static_cast<QWidget*>(PokeMaxHPLbl), static_cast<QWidget*>(PokeMaxHP),
                       static_cast<QWidget*>(PokeHPLeftLbl), static_cast<QWidget*>(PokeHPLeft)})
        w->setEnabled(false);

    // The games' own chances take the place at the bottom left; the level panel sits
    // at the bottom right, where the Level Ball shows no check box and no note.
    PokeGamePanel = MakePanel(sheet, "PokeGamePanel", QRect(7, 174, 306, 52), QFrame::Raised);
    PokeGscChance = MakeLabel(PokeGamePanel, "PokeGscChance", QRect(8, 7, 290, 15), QString());
    PokeRbyChance = MakeLabel(PokeGamePanel, "PokeRbyChance", QRect(8, 30, 290, 15), QString());

    PokeLevelPanel = MakePanel(sheet, "PokeLevelPanel", QRect(320, 174, 209, 52), QFrame::Raised);
    Label20 = MakeLabel(PokeLevelPanel, "Label20", QRect(8, 7, 150, 15),
                        QStringLiteral("Your Pokemon's level:"));
    PokeYourLevel =
        MakeEdit(PokeLevelPanel, "PokeYourLevel", kLevelEditBound, 100, QRect(163, 4, 38, 20));
    PokeHisLevelLbl = MakeLabel(PokeLevelPanel, "PokeHisLevelLbl", QRect(8, 30, 150, 15),
                                QStringLiteral("'s level:"));
    PokeHisLevel =
        MakeEdit(PokeLevelPanel, "PokeHisLevel", kLevelEditBound, 5, QRect(163, 27, 38, 20));
    PokeLevelPanel->hide();

    PokeFlagBox = Make<QCheckBox>(sheet, "PokeFlagBox", QRect(320, 176, 15, 17));
    PokeFlagBox->setText(QStringLiteral("SpecialFlag"));
    PokeFlagBox->hide();
    FishingLbl = MakeLabel(sheet, "FishingLbl", QRect(338, 178, 72, 15), QStringLiteral("Fishing"));
    FishingLbl->hide();
    LoveBallLbl = MakeLabel(sheet, "LoveBallLbl", QRect(338, 178, 184, 30),
                            QStringLiteral("Pokemon are of same type and opposite gender"));
    LoveBallLbl->setWordWrap(true);
    LoveBallLbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LoveBallLbl->hide();

    SpecialNote = MakeLabel(sheet, "SpecialNote", QRect(415, 172, 113, 57), QString());
    SpecialNote->setWordWrap(true);
    SpecialNote->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SpecialNote->hide();
}

void CatchRatioTab::WireHandlers()
{
    // The groups and check boxes run their handler on the user's click (mouse or key)
    // only; the track bar on every change of its value, whose writes by this tab are
    // made with its notifications blocked; the edits on every change of their text.
    connect(PokeStatusGroup, &QButtonGroup::idClicked, this,
            [this](int) { Guarded([this] { PokeRatioBoxClick(); }); });
    connect(PokeBallGroup, &QButtonGroup::idClicked, this,
            [this](int) { Guarded([this] { PokeRatioBoxClick(); }); });
    for (QCheckBox* box : {PokeFlagBox, PokeHPKnownBox})
        connect(box, &QCheckBox::clicked, this,
                [this] { Guarded([this] { PokeRatioBoxClick(); }); });
    connect(HPTrackBar, &QSlider::valueChanged, this,
            [this] { Guarded([this] { HPTrackBarChange(); }); });
    for (NumericEdit* edit : {PokeYourLevel, PokeHisLevel, PokeMaxHP, PokeHPLeft}) {
        connect(edit, &QLineEdit::textChanged, this,
                [this, edit] { Guarded([this, edit] { PokeRatioEditChange(edit); }); });
        edit->installEventFilter(this);
    }
    HPTrackBar->installEventFilter(this);
    PokeFlagBox->installEventFilter(this);
}

bool CatchRatioTab::eventFilter(QObject* watched, QEvent* event)
{
    bool handled = false;
    if (event->type() == QEvent::KeyPress)
        Guarded([&] { handled = host_.GenericKeyDown(watched, static_cast<QKeyEvent*>(event)); });
    return handled || QObject::eventFilter(watched, event);
}

CatchRatioState CatchRatioTab::ReadControls() const
{
    CatchRatioState st;
    st.status = static_cast<CatchStatus>(PokeStatusGroup->checkedId());
    st.ball = static_cast<BallKind>(PokeBallGroup->checkedId());
    st.condition = PokeFlagBox->isChecked();
    st.yourLevel = PokeYourLevel->Number();
    st.wildLevel = PokeHisLevel->Number();
    st.hpKnown = PokeHPKnownBox->isChecked();
    st.maxHP = PokeMaxHP->Number();
    st.hpLeft = PokeHPLeft->Number();
    st.hpLeftBound = PokeHPLeft->UpperBound();
    st.trackMax = HPTrackBar->maximum();
    st.trackPos = HPTrackBar->value();
    return st;
}

void CatchRatioTab::SetTrackBar(int maximum, int position)
{
    const QSignalBlocker block(HPTrackBar);
    HPTrackBar->setMaximum(maximum);
    HPTrackBar->setValue(position);
    HPTrackBar->SetSelection(0, HPTrackBar->value());
}

void CatchRatioTab::WriteState(const CatchRatioState& st, unsigned written)
{
    PokeHPLeft->SetUpperBound(st.hpLeftBound);
    // The edits' change handler runs on every change of their text, this write's too
    // (it sets the track bar's range); the update it would start returns at once.
    if (written & kWroteMaxHP)
        PokeMaxHP->SetNumber(st.maxHP);
    if (written & kWroteHPLeft)
        PokeHPLeft->SetNumber(st.hpLeft);
    if (written & kWroteTrackBar)
        SetTrackBar(st.trackMax, st.trackPos);
}

void CatchRatioTab::ShowDisplay(const CatchRatioDisplay& d)
{
    for (QWidget* w : {static_cast<QWidget*>(PokeMaxHP), static_cast<QWidget*>(PokeMaxHPLbl),
                       static_cast<QWidget*>(PokeHPLeft), static_cast<QWidget*>(PokeHPLeftLbl)})
        w->setEnabled(d.hpEditsEnabled);
    if (!d.computed)
        return;
    PokeFlagBox->setVisible(d.conditionShown);
    FishingLbl->setVisible(d.fishingShown);
    LoveBallLbl->setVisible(d.loveBallShown);
    PokeLevelPanel->setVisible(d.levelPanelShown);
    SpecialNote->setVisible(d.noteShown);
    SpecialNote->setText(FromAnsi(d.note));
    GrowToFit(SpecialNote); // the longest note's last line
    CatchRatioGauge->setImage(d.gauge);
    CatchRatioL->setText(FromAnsi(d.percentText));
    CatchRatioL->raise();
    PokeBallMod->setText(FromAnsi(d.modifierText));
}

void CatchRatioTab::UpdateCatchRatio()
{
    const ScopedGuard guard(updating_);
    if (!guard.acquired())
        return;
    const int species = view_.species;
    CatchRatioState st = ReadControls();
    const CatchRatioDisplay d =
        qw::UpdateCatchRatio(model_.Store(), species, st, PokeMaxHP->hasFocus(), kButtonFace);
    WriteState(st, d.written);
    ShowDisplay(d);
    if (d.computed)
        ShowGameLines(st);
}

void CatchRatioTab::ShowGameLines(const CatchRatioState& st)
{
    GameThrow t;
    t.ball = st.ball;
    t.status = st.status;
    t.maxHP = st.maxHP;
    t.hpLeft = st.hpLeft;
    t.yourLevel = st.yourLevel;
    t.wildLevel = st.wildLevel;
    t.condition = st.condition;
    // The edition whose catch rates count: the learnset version handed down.
    const GameCatchLines l =
        ComputeGameCatchLines(model_.Store(), view_.species, t, view_.versions.LearnsetVersion);
    const std::pair<QLabel*, const GameCatchLine*> lines[] = {{PokeGscChance, &l.gsc},
                                                              {PokeRbyChance, &l.rby}};
    for (const auto& [label, line] : lines) {
        label->setVisible(line->shown);
        label->setText(FromAnsi(line->text));
        label->setToolTip(FromAnsi(line->hint));
    }
}

void CatchRatioTab::Refresh(const PokemonView& view)
{
    const bool versionChanged = view.versions.LearnsetVersion != view_.versions.LearnsetVersion;
    view_ = view;
    if (view.fullRefresh)
        RefreshCatchRatioTab();
    else if (versionChanged) // Yellow's catch rates may differ from Red/Blue's
        ShowGameLines(ReadControls());
}

void CatchRatioTab::RefreshCatchRatioTab()
{
    const int species = view_.species;
    if (!PokeHPKnownBox->isChecked()) {
        CatchRatioState st = ReadControls();
        WriteState(st, KeepHPFraction(model_.Store(), species, st));
    }
    PokeHisLevelLbl->setText(FromAnsi(WildLevelCaption(model_.Store(), species)));
    UpdateCatchRatio();
}

void CatchRatioTab::PokeRatioEditChange(NumericEdit* edit)
{
    const ScopedGuard guard(editChanging_);
    if (!guard.acquired())
        return;
    if (edit->ApplyInputFilter()) {
        if (edit == PokeMaxHP)
            SetTrackBar(edit->Number(), HPTrackBar->value());
        else if (edit == PokeHPLeft)
            SetTrackBar(HPTrackBar->maximum(), edit->Number());
    }
    edit->AcceptText();
    UpdateCatchRatio();
}

void CatchRatioTab::HPTrackBarChange()
{
    HPTrackBar->SetSelection(0, HPTrackBar->value());
    if (!PokeHPLeft->hasFocus())
        PokeHPLeft->SetNumber(HPTrackBar->value()); // its change handler runs too
    UpdateCatchRatio();
}

void CatchRatioTab::PokeRatioBoxClick()
{
    UpdateCatchRatio();
}

} // namespace qw
