#include "ui/pokemon/PokemonAssembly.h"

#include "map/TimeImages.h"
#include "shell/ImgUnp.h"
#include "ui/dialogs/FilterTypeForm.h"

namespace qw {

PokemonAssembly::PokemonAssembly(const PageModel& model, PageHost& host, Navigator& nav,
                                 const MainFormView& view, const QImage& mapPicture)
    : filterForm(new TFilterTypeForm(model.Store(), view.Pages->window())),
      page(model, host, view.PokemonPage, view.QuenwickTab,
           PokeFilterMenuParts{view.PokeFilterMenu, view.PokeNoFilter, view.PokeFilterByType},
           filterForm),
      anim(page.PokemonImage), evolutions(model, nav, view.EvolutionTab),
      breeding(model, nav, view.BreedingTab), stats(model, host, view.StatsTab),
      catchRatio(model, host, view.CatchRatioTab), misc(model, nav, view.MiscTab),
      unown(model, host, view.UnownTab),
      location(model, host, nav, view.LocationTab, mapPicture, MakeTimeImages())
{
    PokemonPage::Tabs tabs;
    tabs.evolutions = &evolutions;
    tabs.breeding = &breeding;
    tabs.stats = &stats;
    tabs.location = &location;
    tabs.catchRatio = &catchRatio;
    tabs.misc = &misc;
    tabs.unown = &unown;
    page.SetTabs(tabs);

    // The page routes the picture's clicks to the animation (PageHost::PokemonAnim).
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

} // namespace qw
