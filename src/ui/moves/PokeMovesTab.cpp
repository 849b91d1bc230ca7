#include "ui/moves/PokeMovesTab.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>

#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/moves/MovesPage.h"
#include "ui/pokemon/PokeTabParts.h"
#include "ui/widgets/Factory.h"
#include "ui/widgets/TextFit.h"

namespace qw {

PokeMovesTab::PokeMovesTab(const PageModel& model, QWidget* sheet) : model_(model)
{
    const QFont bold = FixedFont(16, true);
    Label1 = MakeLabel(sheet, "Label1", QRect(10, 0, 0, 0), QStringLiteral("Learns:"), bold);
    Label2 = MakeLabel(sheet, "Label2", QRect(200, 0, 0, 0), QStringLiteral("At:"), bold);
    Label4 = MakeLabel(sheet, "Label4", QRect(330, 0, 0, 0), QStringLiteral("Can learn:"), bold);
    Label13 =
        MakeLabel(sheet, "Label13", QRect(10, 167, 0, 0), QStringLiteral("Move tutor:"), bold);

    // The "None" panel lies under the tutor list and shows while the list is hidden.
    NoMoveTutor = new QFrame(sheet);
    NoMoveTutor->setObjectName(QStringLiteral("NoMoveTutor"));
    NoMoveTutor->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    NoMoveTutor->setGeometry(8, 183, 185, 49);
    auto* none = new QLabel(QStringLiteral("None"), NoMoveTutor);
    none->setObjectName(QStringLiteral("NoMoveTutorCaption"));
    none->setFont(bold);
    none->setAlignment(Qt::AlignCenter);
    none->setGeometry(1, 1, 183, 47);

    LearnedMoves = new MoveListBox(sheet, "LearnedMoves", QRect(8, 19, 265, 142));
    LearnableMoves = new MoveListBox(sheet, "LearnableMoves", QRect(328, 19, 199, 214));
    MoveTutor = new MoveListBox(sheet, "MoveTutor", QRect(8, 184, 185, 49));
    // The caption's last row above the None panel and the tutor list at every scale.
    RaiseAboveControl(
        Label13, [this](double f) { return LowestInk(Label13, f); }, NoMoveTutor->y());
    for (MoveListBox* list : {LearnedMoves, LearnableMoves, MoveTutor}) {
        list->setFocusPolicy(Qt::ClickFocus); // no tab stop
        list->viewport()->setCursor(Qt::PointingHandCursor);
        // Mouse clicks only: arrow keys move within the list and never jump away.
        list->clicked = [this, list] {
            Guarded([this, list] {
                if (jump)
                    jump(list);
            });
        };
    }

    TmModeGroup = new QButtonGroup(this);
    PokeMoveRBYBtn =
        MakeSpeedButton(sheet, "PokeMoveRBYBtn", QStringLiteral("RBY"), QRect(464, 0, 32, 18),
                        "Switch to RBY TM mode", TmModeGroup, kTmModeRby, false);
    PokeMoveGSCBtn =
        MakeSpeedButton(sheet, "PokeMoveGSCBtn", QStringLiteral("GSC"), QRect(496, 0, 32, 18),
                        "Switch to GSC TM mode", TmModeGroup, kTmModeGsc, true);
    VersionGroup = new QButtonGroup(this);
    PokeMoveRBBtn =
        MakeSpeedButton(sheet, "PokeMoveRBBtn", QStringLiteral("RB"), QRect(281, 24, 40, 22),
                        "Show Red/Blue moves", VersionGroup, kVersionRedBlue, false);
    PokeMoveYBtn =
        MakeSpeedButton(sheet, "PokeMoveYBtn", QStringLiteral("Y"), QRect(281, 48, 40, 22),
                        "Show Yellow moves", VersionGroup, kVersionYellow, false);
    PokeMoveGSBtn =
        MakeSpeedButton(sheet, "PokeMoveGSBtn", QStringLiteral("GS"), QRect(281, 72, 40, 22),
                        "Show Gold/Silver moves", VersionGroup, kVersionGoldSilver, false);
    PokeMoveCBtn =
        MakeSpeedButton(sheet, "PokeMoveCBtn", QStringLiteral("C"), QRect(281, 96, 40, 22),
                        "Show Crystal moves", VersionGroup, kVersionCrystal, true);
}

void PokeMovesTab::RefreshFor(int s)
{
    RefreshFor(s, model_.Versions());
}

void PokeMovesTab::RefreshFor(int s, const VersionsInForce& versions)
{
    MoveState st;
    static_cast<VersionsInForce&>(st) = versions;
    const WorkingTables tables =
        WorkingTablesFor(model_.Store(), versions.TmMode, versions.BreedingVersion);
    const PokeMovesLists l = PokeMovesListsOf(model_.Store(), tables.currentTmHmLists, st, s);
    LearnedMoves->SetItems(l.learned);
    LearnableMoves->SetItems(l.learnable);
    MoveTutor->SetItems(l.tutor);
    MoveTutor->setVisible(l.tutorVisible);
    NoMoveTutor->setVisible(!l.tutorVisible);
    shown_ = {s, versions.TmMode, versions.LearnsetVersion};
}

void PokeMovesTab::Refresh(const PokemonView& view)
{
    const VersionsInForce& v = view.versions;
    if (view.fullRefresh || shown_.species != view.species || shown_.tmMode != v.TmMode ||
        shown_.learnsetVersion != v.LearnsetVersion)
        RefreshFor(view.species, v);
}

void PokeMovesTab::DrawEvolutionLevelMarks()
{
    const int s = shown_.species;
    if (s == 0)
        return;
    const VersionButtonRule rule = VersionButtonRuleOf(s, model_.Versions().LearnsetVersion);
    PokeMoveRBBtn->setEnabled(rule.rbyButtonsEnabled);
    PokeMoveYBtn->setEnabled(rule.rbyButtonsEnabled);
    if (rule.switchToCrystal && moveRomBtnClick)
        moveRomBtnClick(kVersionCrystal);
    const EvolutionMarks marks =
        EvolutionMarksOf(model_.Store(), model_.Versions().LearnsetVersion, s);
    LearnedMoves->SetMarks(marks.red, marks.blue);
}

} // namespace qw
