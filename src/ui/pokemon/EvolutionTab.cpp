#include "ui/pokemon/EvolutionTab.h"

#include <QFrame>

#include "data/Text.h"
#include "pokemon/PokeListLogic.h"
#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/widgets/Factory.h"
#include "ui/widgets/ImageLabel.h"
#include "ui/widgets/ListBox.h"

namespace qw {

EvolutionTab::EvolutionTab(const PageModel& model, Navigator& nav, QWidget* sheet)
    : model_(model), nav_(nav)
{
    using namespace poketab;
    const QFont plain = FixedFont(16);
    const QFont bold = FixedFont(16, true);

    EvolvesFromLbl = MakeLabel(sheet, "EvolvesFromLbl", QRect(20, 24, 0, 0),
                               QStringLiteral("Evolves from:"), plain);
    EvolvesFrom =
        MakeLabel<ClickLabel>(sheet, "EvolvesFrom", QRect(164, 24, 0, 0), QString(), bold);
    EvolvesFrom->setCursor(Qt::PointingHandCursor);
    EvolvesIntoLbl = MakeLabel(sheet, "EvolvesIntoLbl", QRect(20, 56, 0, 0),
                               QStringLiteral("Evolves into:"), plain);
    EvolPokeName =
        MakeLabel<ClickLabel>(sheet, "EvolPokeName", QRect(164, 56, 0, 0), QString(), bold);
    EvolPokeName->setCursor(Qt::PointingHandCursor);

    EvolPokeList = new ListBox(sheet, 15);
    EvolPokeList->SetFitsGlyphs(true);
    EvolPokeList->setObjectName(QStringLiteral("EvolPokeList"));
    EvolPokeList->setFont(FixedFont(15, true));
    EvolPokeList->setGeometry(24, 80, 112, 89);

    EvolCond = new WrapLabel(QString(), sheet, 16);
    EvolCond->setObjectName(QStringLiteral("EvolCond"));
    EvolCond->setFont(bold);
    EvolCond->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    EvolCond->setGeometry(164, 79, 165, 89);

    NoEvolveLbl = MakeLabel(sheet, "NoEvolveLbl", QRect(120, 104, 0, 0),
                            QStringLiteral("This Pokemon does not evolve."), bold);
    NoEvolveLbl->hide();

    const PicturePanel panel =
        MakePicturePanel(sheet, "EvolImagePanel", "EvolPokemonImage", 342, 30, 174, 174);
    EvolImagePanel = panel.panel;
    EvolPokemonImage = panel.image;

    // User actions only: a click on a name, a double-click in the list.
    QObject::connect(EvolPokeName, &ClickLabel::clicked, sheet,
                     [this] { Guarded([this] { GoToEvolClick(); }); });
    QObject::connect(EvolPokeList, &QListWidget::itemDoubleClicked, sheet,
                     [this] { Guarded([this] { GoToEvolClick(); }); });
    QObject::connect(EvolvesFrom, &ClickLabel::clicked, sheet,
                     [this] { Guarded([this] { GoToFromEvolClick(); }); });
}

void EvolutionTab::ShowEvolutionControls(bool evolves)
{
    EvolvesIntoLbl->setVisible(evolves);
    EvolPokeName->setVisible(evolves);
    EvolPokeList->setVisible(evolves);
    EvolCond->setVisible(evolves);
    EvolImagePanel->setVisible(evolves);
    NoEvolveLbl->setVisible(!evolves);
}

void EvolutionTab::Refresh(const PokemonView& view)
{
    view_ = view;
    if (view.fullRefresh)
        RefreshEvolutionsTab(view.species);
    else
        ShowEvolutionEntry();
}

void EvolutionTab::RefreshEvolutionsTab(int s)
{
    const EvolutionOverview o = DescribeEvolutions(model_.Store(), s);
    EvolPokeList->SetItems(o.targets);
    ShowEvolutionControls(o.Evolves());
    if (o.Evolves()) {
        EvolPokeList->SelectPosition(1);
        ShowEvolutionEntry();
    }
    EvolvesFrom->setVisible(o.preEvolution != 0);
    EvolvesFromLbl->setVisible(o.preEvolution != 0);
    if (o.preEvolution != 0)
        poketab::SetFittedText(EvolvesFrom, o.evolvesFrom);
}

void EvolutionTab::ShowEvolutionEntry()
{
    if (!NoEvolveLbl->isHidden())
        return;
    const int s = view_.species;
    const int i = EvolPokeList->SelectedPosition();
    // A list the user has emptied of its selection has nothing to draw.
    if (i == 0)
        return;
    const int edition = view_.edition;
    if (!memo_.Changed(s, i, edition))
        return;
    const EvolutionEntryView v = DescribeEvolutionEntry(model_.Store(), s, i, edition);
    poketab::SetFittedText(EvolPokeName, v.targetName);
    if (v.condition)
        EvolCond->setText(FromAnsi(*v.condition));
    if (!v.picturePath.empty()) {
        LoadImageFile(v.picturePath, EvolPokemonImage);
    } else {
        // No picture in either edition: the panel's caption shows.
        EvolPokemonImage->clearImage();
        EvolPokemonImage->show();
    }
}

void EvolutionTab::GoToEvolClick()
{
    const int s = view_.species;
    const int i = EvolPokeList->SelectedPosition();
    if (i == 0)
        return;
    nav_.JumpToSpecies(model_.Store().EvolutionEntryOf(s, i).target, std::nullopt, {});
}

void EvolutionTab::GoToFromEvolClick()
{
    // The species being left: after the jump, the evolution leading back to it is chosen.
    const DataStore& ds = model_.Store();
    const std::string left = ds.SpeciesName(view_.species);
    // The list holds the pre-evolution's entries only once the refresh has run.
    nav_.JumpToSpecies(SpeciesByName(ds, ToAnsi(EvolvesFrom->text())), std::nullopt, [this, left] {
        std::vector<std::string> names;
        for (int r = 0; r < EvolPokeList->count(); ++r)
            names.push_back(ToAnsi(EvolPokeList->item(r)->text()));
        const int back = PositionOfName(names, left);
        if (back != 0)
            EvolPokeList->SelectPosition(back);
    });
}

} // namespace qw
