#pragma once
// The "&Location" tab: where and when the selected Pokemon is found. The list of its
// locations and, for the chosen one, the place (a link to the Map page), sub-location,
// day, the three time-of-day pictures, the way of getting it, and a small map with an
// icon at every location and the frame at the chosen one.
#include <QImage>
#include <QObject>
#include <array>
#include <vector>

#include "map/PokeMap.h"
#include "ui/Navigator.h"
#include "ui/PageHost.h"
#include "ui/PageModel.h"
#include "ui/pokemon/PokemonView.h"

class QLabel;

namespace qw {

class ImageLabel;
class ListBox;
class MapImage;
class ClickLabel;

class LocationTab : public QObject, public InfoTabRefresher {
    Q_OBJECT
  public:
    LocationTab(const PageModel& model, PageHost& host, Navigator& nav, QWidget* sheet,
                const QImage& mapPicture, std::vector<QImage> timeImages);

    // RefreshLocationTab on a full refresh and when the game in force changed;
    // ShowPokemonLocation between changes.
    void Refresh(const PokemonView& view) override;
    // RefreshLocationTab in the game in force.
    void RefreshLocationTab(int s);
    void ShowPokemonLocation();

    void PokeLocClick();
    void PokeMapImgMouseDown(QPoint position);

    int SelectedLocationPosition() const;
    void SelectLocationPosition(int i);
    bool SelectLocationByText(const std::string& text);
    const LocationTabState& State() const { return state_; }

    ListBox* PokeLocList = nullptr;
    QLabel* PokeLocLbl = nullptr;
    ClickLabel* PokeLoc = nullptr;
    QLabel* PokeSubLoc = nullptr;
    QLabel* PokeDayLbl = nullptr;
    QLabel* PokeDay = nullptr;
    QLabel* PokeLocEvent = nullptr;
    std::array<ImageLabel*, 3> PokeTime{}; // PokeTime1, PokeTime2, PokeTime3
    MapImage* PokeMapImg = nullptr;
    QLabel* NoLocLbl = nullptr;
    std::vector<QImage> TimeImages; // the six time-of-day pictures

  private:
    // The list of species s in the new game in force, the chosen place kept.
    void SwitchGame(int s);

    const PageModel& model_;
    PageHost& host_;
    Navigator& nav_;
    QImage map_;
    LocationTabState state_;
    std::vector<std::string> entries_;
    int failedSpecies_ = 0;
};

} // namespace qw
