#include "ui/moves/EggMovesTab.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "data/Text.h"
#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/moves/MovesPage.h"
#include "ui/pokemon/PokeTabParts.h"
#include "ui/widgets/Factory.h"

namespace qw {
namespace {

QLabel* WrappedLabel(QWidget* parent, const char* name, const QString& text, const QRect& r,
                     const QFont& font)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(font);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(r);
    return l;
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const char* text, const QRect& r,
                    bool checked)
{
    auto* b = new QCheckBox(QString::fromLatin1(text), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(r);
    b->setChecked(checked);
    return b;
}

void CallPump(void* context)
{
    const auto* pump = static_cast<const std::function<void()>*>(context);
    if (*pump)
        (*pump)();
}

} // namespace

EggMovesTab::EggMovesTab(const PageModel& model, PageHost& host, MovesShared& shared,
                         QWidget* sheet, const BreedingMovesMenuParts& menu)
    : model_(model), host_(host), shared_(shared)
{
    const QFont bold = FixedFont(16, true);
    BreedingMovesLbl = MakeLabel(sheet, "BreedingMovesLbl", QRect(10, 8, 0, 0),
                                 QStringLiteral("Breeding moves:"), bold);
    BreedGroup = new QButtonGroup(this);
    PokeBreedGSBtn =
        MakeSpeedButton(sheet, "PokeBreedGSBtn", QStringLiteral("GS"), QRect(185, 7, 22, 19),
                        "Show Gold/Silver breeding moves", BreedGroup, kBreedingGoldSilver, false);
    PokeBreedCBtn =
        MakeSpeedButton(sheet, "PokeBreedCBtn", QStringLiteral("C"), QRect(209, 7, 12, 19),
                        "Show Crystal breeding moves", BreedGroup, kBreedingCrystal, true);

    // Behind the list: shows while the list is hidden.
    Label14 = new poketab::WrapLabel(QStringLiteral("No breeding moves..."), sheet, 16);
    Label14->setObjectName(QStringLiteral("Label14"));
    Label14->setFont(bold);
    Label14->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label14->setGeometry(40, 79, 149, 33);
    BreedingMoves = new MoveListBox(sheet, "BreedingMoves", QRect(16, 35, 199, 124));
    BreedingMoves->setFocusPolicy(Qt::StrongFocus);

    MFSearchTM =
        CheckBox(sheet, "MFSearchTM", "Include use of RBY TMs", QRect(16, 184, 180, 17), false);
    MFSearchSketch = CheckBox(sheet, "MFSearchSketch", "Include Smeargle's Sketch ability",
                              QRect(16, 208, 210, 17), true);

    Bevel1 = new QFrame(sheet);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    Bevel1->setGeometry(228, 7, 3, 154);
    Bevel3 = new QFrame(sheet);
    Bevel3->setObjectName(QStringLiteral("Bevel3"));
    Bevel3->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    Bevel3->setGeometry(16, 168, 199, 3);

    ChainNameLbl = WrappedLabel(sheet, "ChainNameLbl", QString(), QRect(242, 0, 280, 40), bold);
    CurChainNr =
        WrappedLabel(sheet, "CurChainNr", QString(), QRect(242, 47, 135, 17), FixedFont(15, true));
    MFChainList = new MoveListBox(sheet, "MFChainList", QRect(240, 64, 129, 129));
    MFChainList->setFocusPolicy(Qt::ClickFocus); // no tab stop
    FirstMoveLevel =
        WrappedLabel(sheet, "FirstMoveLevel", QString(), QRect(378, 62, 150, 130), bold);
    MFNoResults = new poketab::WrapLabel(QStringLiteral("Nothing found..."), sheet, 16);
    MFNoResults->setObjectName(QStringLiteral("MFNoResults"));
    MFNoResults->setFont(bold);
    MFNoResults->setGeometry(260, 110, 100, 33);
    ChainNr =
        WrappedLabel(sheet, "ChainNr", QString(), QRect(242, 197, 151, 17), FixedFont(11, true));
    PrevChain = new QPushButton(QStringLiteral("&< Previous"), sheet);
    PrevChain->setObjectName(QStringLiteral("PrevChain"));
    PrevChain->setGeometry(240, 216, 63, 17);
    NextChain = new QPushButton(QStringLiteral("Next &>"), sheet);
    NextChain->setObjectName(QStringLiteral("NextChain"));
    NextChain->setGeometry(306, 216, 63, 17);
    for (QPushButton* b : {PrevChain, NextChain}) {
        b->setFocusPolicy(Qt::ClickFocus); // no tab stop
        b->setAutoDefault(false);
    }
    HideChainArea();
    ChainNameLbl->hide();

    BreedingMovesMenu = menu.menu;
    GotoMove = menu.gotoMove;
    GoToMoveFinder = menu.goToMoveFinder;
    if (!BreedingMovesMenu) {
        BreedingMovesMenu = new QMenu(sheet);
        BreedingMovesMenu->setObjectName(QStringLiteral("BreedingMovesMenu"));
        GotoMove = BreedingMovesMenu->addAction(QStringLiteral("Go to MOVE"));
        GoToMoveFinder =
            BreedingMovesMenu->addAction(QStringLiteral("Find how to get MOVE on POKEMON"));
        BreedingMovesMenu->setDefaultAction(GoToMoveFinder);
    }
    popupMenu = [](QMenu* m, const QPoint& at) { m->popup(at); };

    // Handlers: clicks and keys of the user; fills and selections by code run nothing.
    BreedingMoves->clicked = [this] { Guarded([this] { GoToMoveFinderClick(); }); };
    BreedingMoves->keyboardSelectionChanged = [this] {
        Guarded([this] { GoToMoveFinderClick(); });
    };
    BreedingMoves->doubleClicked = [this] {
        Guarded([this] {
            if (breedingMovesClick)
                breedingMovesClick();
        });
    };
    BreedingMoves->contextRequested = [this](const QPoint& pos) {
        bool taken = false;
        Guarded([&] { taken = BreedingMovesContextPopup(pos); });
        return taken;
    };
    BreedingMoves->onKey = [this](QKeyEvent* e) {
        bool swallow = false;
        Guarded([&] { swallow = OnMFListKeyDown(e); });
        return swallow ? KeyOutcome::Swallow : KeyOutcome::Pass;
    };
    MFChainList->onKey = [this](QKeyEvent* e) {
        bool swallow = false;
        Guarded([&] { swallow = OnMFListKeyDown(e) || OnMFListKeyPress(e); });
        return swallow ? KeyOutcome::Swallow : KeyOutcome::Pass;
    };
    for (QWidget* w :
         std::initializer_list<QWidget*>{MFSearchTM, MFSearchSketch, PrevChain, NextChain})
        w->installEventFilter(this);
    connect(PrevChain, &QPushButton::clicked, this,
            [this] { Guarded([this] { PrevChainClick(); }); });
    connect(NextChain, &QPushButton::clicked, this,
            [this] { Guarded([this] { NextChainClick(); }); });
    connect(GotoMove, &QAction::triggered, this, [this] {
        Guarded([this] {
            if (breedingMovesClick)
                breedingMovesClick();
        });
    });
    connect(GoToMoveFinder, &QAction::triggered, this,
            [this] { Guarded([this] { GoToMoveFinderClick(); }); });
}

void EggMovesTab::HideChainArea()
{
    for (QWidget* w : std::initializer_list<QWidget*>{PrevChain, NextChain, CurChainNr, MFChainList,
                                                      FirstMoveLevel, ChainNr, MFNoResults})
        w->hide();
}

void EggMovesTab::Refresh(const PokemonView& view)
{
    species_ = view.species;
    const VersionsInForce& v = view.versions;
    const bool versions =
        state_.EggTabSpecies != 0 &&
        (shown_.tmMode != v.TmMode || shown_.breedingVersion != v.BreedingVersion);
    if (view.fullRefresh || versions)
        RefreshEggMovesTab(view.forced || versions);
}

void EggMovesTab::RefreshEggMovesTab(bool force)
{
    const int s = species_;
    if (s == 0)
        return;
    const EggListRefresh r = RefreshEggMovesList(
        state_, model_.Store(), *shared_.finder, model_.Tables().currentEggMoveTable,
        shared_.state().TmMode, s, force, BreedingMoves->SelectedPosition());
    if (!r.changed)
        return;
    shown_ = {shared_.state().TmMode, shared_.state().BreedingVersion};
    BreedingMoves->SetItems(r.texts);
    BreedingMoves->SelectPosition(r.selected);
    if (!r.showList) {
        // No egg moves to search: the list and the whole chain area hide, and the label
        // behind the list shows.
        BreedingMoves->hide();
        HideChainArea();
        ChainNameLbl->hide();
        GoToMoveFinder->setEnabled(false);
        return;
    }
    BreedingMoves->show();
    GoToMoveFinder->setEnabled(true);
    if (r.search)
        SearchAndShowChains();
}

void EggMovesTab::SearchAndShowChains()
{
    const int target = species_;
    const int row = BreedingMoves->SelectedPosition();
    if (target == 0 || row == 0 || row > static_cast<int>(state_.EggMoveRows.size()))
        return;
    const int m = state_.EggMoveRows[static_cast<std::size_t>(row - 1)];
    ChainNameLbl->setText(QStringLiteral("Searching..."));
    ChainNameLbl->show();
    ChainNameLbl->repaint();
    const bool ran = shared_.finder->FindChains(
        model_.Store(), model_.Tables().currentEggMoveTable, shared_.state().LearnsetVersion,
        target, m, MFSearchSketch->isChecked(), MFSearchTM->isChecked(), {&CallPump, &pump});
    if (!ran)
        return; // a search is running already; it shows its own result
    searchedMove_ = m;
    const int n = shared_.finder->Results().count;
    state_.CurrentChain = n > 0 ? 1 : 0;
    const ChainAreaView v = ChainAreaAfterSearch(model_.Store(), target, m, n);
    ChainNameLbl->show();
    for (QWidget* w :
         std::initializer_list<QWidget*>{FirstMoveLevel, CurChainNr, ChainNr, MFChainList})
        w->setVisible(v.chainsVisible);
    PrevChain->setVisible(v.pagingVisible);
    NextChain->setVisible(v.pagingVisible);
    MFNoResults->setVisible(v.nothingVisible);
    ChainNameLbl->setText(FromAnsi(v.title));
    if (n == 0)
        return;
    ChainNr->setText(FromAnsi(v.countText));
    state_.CurrentChain = 1;
    ShowChain();
}

void EggMovesTab::ShowChain()
{
    if (MFChainList->isHidden())
        return;
    const ChainResults& r = shared_.finder->Results();
    if (state_.CurrentChain < 1 || state_.CurrentChain > r.count)
        return;
    const Chain& c = r.chains[static_cast<std::size_t>(state_.CurrentChain - 1)];
    const ChainView v = DescribeChain(model_.Store(), shared_.state().LearnsetVersion, c,
                                      searchedMove_, state_.CurrentChain);
    MFChainList->SetItems(v.names);
    CurChainNr->setText(FromAnsi(v.number));
    FirstMoveLevel->setText(FromAnsi(v.firstStep));
}

void EggMovesTab::NextChainClick()
{
    const int n = shared_.finder->Results().count;
    if (n < 2)
        return;
    state_.CurrentChain = NextChainIndex(state_.CurrentChain, n);
    ShowChain();
}

void EggMovesTab::PrevChainClick()
{
    const int n = shared_.finder->Results().count;
    if (n < 2)
        return;
    state_.CurrentChain = PrevChainIndex(state_.CurrentChain, n);
    ShowChain();
}

bool EggMovesTab::OnMFListKeyDown(QKeyEvent* e)
{
    if (host_.HandleGlobalKey(e))
        return true;
    if (e->key() == Qt::Key_Left && !(e->modifiers() & Qt::AltModifier)) {
        PrevChainClick();
        return true;
    }
    if (e->key() == Qt::Key_Right && !(e->modifiers() & Qt::AltModifier)) {
        NextChainClick();
        return true;
    }
    return false;
}

bool EggMovesTab::OnMFListKeyPress(QKeyEvent* e)
{
    const QString t = e->text();
    if (t == QLatin1String(",") || t == QLatin1String("<")) {
        PrevChainClick();
        return true;
    }
    if (t == QLatin1String(".") || t == QLatin1String(">")) {
        NextChainClick();
        return true;
    }
    return false;
}

void EggMovesTab::GoToMoveFinderClick()
{
    SearchAndShowChains();
}

bool EggMovesTab::BreedingMovesContextPopup(const QPoint& pos)
{
    const int row = PopupRow(BreedingMoves->TopIndex(), pos.y(), BreedingMoves->RowHeight(),
                             BreedingMoves->count());
    if (row == 0)
        return false;
    BreedingMoves->SelectPosition(row); // starts no search
    const DataStore& ds = model_.Store();
    const int move = MoveByListText(ds, shared_.state().TmMode, BreedingMoves->SelectedText());
    if (move == 0)
        return false;
    const PopupCaptions c = PopupCaptionsOf(ds, move, species_);
    // Menus read "&" as a mnemonic marker: the captions show it doubled.
    GotoMove->setText(FromAnsi(EscapeAmpersands(c.gotoMove)));
    GoToMoveFinder->setText(FromAnsi(EscapeAmpersands(c.findChains)));
    // The menu opens from the top left at the pointer.
    popupPos_ = BreedingMoves->viewport()->mapToGlobal(pos);
    if (popupMenu)
        popupMenu(BreedingMovesMenu, popupPos_);
    return true;
}

bool EggMovesTab::eventFilter(QObject* watched, QEvent* e)
{
    bool swallow = false;
    if (e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        Guarded([&] { swallow = OnMFListKeyDown(key) || OnMFListKeyPress(key); });
    }
    return swallow || QObject::eventFilter(watched, e);
}

} // namespace qw
