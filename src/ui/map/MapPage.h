#pragma once
// The "M&ap" page: the map of both regions with its places (Crystal's 95, or those of
// the game in force). The chosen place is framed on the map, named and described below
// it, and its Pokemon and items go to the map extension window.
//
// Wiring by the window:
//   MapPage page(ctx, view.MapPage, mapPicture);   // fills MapPlaces, entry 1 selected
//   page.SetContentsSink([&](const PlaceContents& c) { mapExt.SetContents(c); });
// and runs page.RefreshMapPage() from UpdateAll while the Map page is active.
#include <QImage>
#include <QObject>
#include <functional>
#include <optional>
#include <vector>

#include "map/Map.h"
#include "ui/PageHost.h"
#include "ui/PageModel.h"

class QLabel;

namespace qw {

class ImageLabel;
class ListBox;
class MapImage;

// What the Map page's view is made of, for the navigation history: the 1-based position
// selected in the place list (0: none) and the game in force, in whose place list the
// position counts.
struct MapViewState {
    int position = 0;
    Game game = Game::Crystal;
    bool operator==(const MapViewState&) const = default;
};

class MapPage : public QObject {
    Q_OBJECT
  public:
    // The place list shows the places of firstGame (the game in force when none is
    // given); the first refresh changes it to the game in force, as after a switch.
    MapPage(const PageModel& model, PageHost& host, QWidget* page, const QImage& mapPicture,
            std::optional<Game> firstGame = std::nullopt);

    void SetContentsSink(std::function<void(const PlaceContents&)> sink);

    // The page refresh: redraws only when the chosen place changed.
    void RefreshMapPage();
    // A press on the map at a position of MapImg.
    void MapImgMouseDown(QPoint position);

    // The chosen map position (that of the selected MapPlaces entry, 1..95 in Crystal;
    // 0 when none), and choosing one from code (a position the list does not hold
    // leaves the selection). Both speak the game in force: its list is rebuilt first
    // when it holds another game's places.
    int SelectedPlace() const;
    void SelectPlace(int pos);
    MapViewState CaptureView() const;
    void RestoreView(const MapViewState& v);
    // The place list text of the chosen place (empty when none).
    std::string SelectedPlaceText() const;
    // The game whose places the list holds, and the map positions of its entries.
    Game ListGame() const { return listGame_; }
    const std::vector<int>& ListPositions() const { return positions_; }
    const PlaceContents& Contents() const { return contents_; }
    const QImage& CursorLayer() const { return cursorLayer_; }

    MapImage* MapImg = nullptr;
    ImageLabel* CursorImg = nullptr;
    ListBox* MapPlaces = nullptr;
    QLabel* PlaceName = nullptr;
    QLabel* PlaceDesc = nullptr;
    ImageLabel* CompasImg = nullptr;

  private:
    // Rebuilds the place list for the game in force when it holds another game's, the
    // chosen place kept where the new game has it (else the first entry).
    void ShowListOfGame();

    const PageModel& model_;
    PageHost& host_;
    MapPageState state_;
    QImage cursorLayer_;
    Game listGame_ = Game::Crystal;
    std::vector<std::string> entries_;
    std::vector<int> positions_; // the map position of each entry
    PlaceContents contents_;
    std::function<void(const PlaceContents&)> sink_;
};

} // namespace qw
