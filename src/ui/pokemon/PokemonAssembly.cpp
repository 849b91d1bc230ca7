#include "ui/pokemon/PokemonAssembly.h"

#include "map/TimeImages.h"
#include "shell/History.h"
#include "shell/ImgUnp.h"
#include "ui/dialogs/FilterTypeForm.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/WrapTabBar.h"

namespace qw {
namespace {

// The information tab counted in a view state: the location tab's number among the
// visible tabs (the Unown tab comes after it).
constexpr int kLocationTabNumber = 4;

std::vector<bool> TabVisibility(const MultiRowTabWidget* tabs)
{
    std::vector<bool> visible(static_cast<std::size_t>(tabs->count()));
    for (int i = 0; i < tabs->count(); ++i)
        visible[static_cast<std::size_t>(i)] = tabs->isTabVisible(i);
    return visible;
}

} // namespace

PokemonAssembly::PokemonAssembly(const PageModel& model, PageHost& host, Navigator& nav,
                                 const MainFormView& view, const QImage& mapPicture)
    : model_(model), host_(host), infoTabs_(view.InfoTabs),
      page(model, host, view.PokemonPage, view.QuenwickTab,
           PokeFilterMenuParts{view.PokeFilterMenu, view.PokeNoFilter, view.PokeFilterByType},
           // The dialog is made when first opened or asked for: nothing shows it before.
           [&model, owner = view.Pages->window()] {
               return new TFilterTypeForm(model.Store(), owner);
           }),
      anim(page.PokemonImage), evolutions(model, nav, view.EvolutionTab),
      breeding(model, nav, view.BreedingTab), stats(model, host, view.StatsTab),
      catchRatio(model, host, view.CatchRatioTab), misc(model, nav, view.MiscTab),
      unown(model, host, view.UnownTab),
      location(model, host, nav, view.LocationTab, mapPicture, MakeTimeImages()),
      battleChart(model, view.TabSheet1)
{
    PokemonPage::Tabs tabs;
    tabs.evolutions = &evolutions;
    tabs.breeding = &breeding;
    tabs.stats = &stats;
    tabs.location = &location;
    tabs.catchRatio = &catchRatio;
    tabs.battleChart = &battleChart;
    tabs.misc = &misc;
    tabs.unown = &unown;
    page.SetTabs(tabs);
    page.SetInfoTabs(view.InfoTabs);

    // The page starts the animation on a click on its picture and on a full refresh.
    page.SetAnimation(
        {[this](QObject* sender) { anim.PokemonAnim(sender); }, [this] { anim.StopAnimTimer(); }});
    ImageLabel* picture = page.PokemonImage;
    anim.SetFrameSink([picture](const QImage& frame) { picture->setImage(frame); });
    anim.SetSource([this] {
        AnimSource s;
        s.unpackFinished = UnpackFinished && AnimationArchiveFound;
        s.romTab = EditionName(page.CurrentEdition());
        s.species = page.SelectedSpecies();
        return s;
    });
}

PokemonViewState PokemonAssembly::CaptureView() const
{
    PokemonViewState v;
    v.order = page.ListState().CurrentListOrder;
    v.position = page.PokemonList->SelectedPosition();
    v.tab = VisibleTabNumber(TabVisibility(infoTabs_), infoTabs_->currentIndex());
    v.locationPosition = v.tab == kLocationTabNumber ? location.PokeLocList->SelectedPosition() : 0;
    v.game = model_.GameInForce();
    return v;
}

void PokemonAssembly::RestoreView(const PokemonViewState& v)
{
    if (v.order >= kOrderOfficial && v.order <= kOrderAlphabetical)
        page.SetListOrder(v.order);
    page.PokemonList->SelectPosition(v.position);
    host_.SelectAfterRefresh([this, v] {
        const int tab = TabIndexOfVisibleNumber(TabVisibility(infoTabs_), v.tab);
        if (tab >= 0)
            host_.ActivateInfoTab(static_cast<InfoTab>(tab));
        if (v.tab == kLocationTabNumber)
            location.PokeLocList->SelectPosition(v.locationPosition);
    });
}

} // namespace qw
