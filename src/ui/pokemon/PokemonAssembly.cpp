#include "ui/pokemon/PokemonAssembly.h"

#include "map/TimeImages.h"
#include "shell/ImgUnp.h"
#include "ui/dialogs/FilterTypeForm.h"

namespace qw {

PokemonAssembly::PokemonAssembly(MainContext& ctx, const MainFormView& view,
                                 const QImage& mapPicture)
    : filterForm(new TFilterTypeForm(ctx.Store(), view.Pages->window())),
      page(ctx, view.PokemonPage, view.QuenwickTab,
           PokeFilterMenuParts{view.PokeFilterMenu, view.PokeNoFilter, view.PokeFilterByType},
           filterForm),
      anim(page.PokemonImage), evolutions(ctx, view.EvolutionTab), breeding(ctx, view.BreedingTab),
      stats(ctx, view.StatsTab), catchRatio(ctx, view.CatchRatioTab), misc(ctx, view.MiscTab),
      unown(ctx, view.UnownTab), location(ctx, view.LocationTab, mapPicture, MakeTimeImages()),
      battleChart(ctx, view.TabSheet1)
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

    // The page routes the picture's clicks to the animation (MainContext::PokemonAnim).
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
