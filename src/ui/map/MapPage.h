#pragma once
// The "M&ap" page: the map of both regions with its 95 places. The chosen place is
// framed on the map, named and described below it, and its Pokemon and items go to
// the map extension window.
//
// Wiring by the window:
//   MapPage page(ctx, view.MapPage, mapPicture);   // fills MapPlaces, entry 1 selected
//   page.SetContentsSink([&](const PlaceContents& c) { mapExt.SetContents(c); });
// and runs page.RefreshMapPage() from UpdateAll while the Map page is active.
#include <QImage>
#include <QObject>
#include <functional>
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
// selected in the place list (0: none).
struct MapViewState {
    int position = 0;
    bool operator==(const MapViewState&) const = default;
};

class MapPage : public QObject {
    Q_OBJECT
  public:
    MapPage(const PageModel& model, PageHost& host, QWidget* page, const QImage& mapPicture);

    void SetContentsSink(std::function<void(const PlaceContents&)> sink);

    // The page refresh: redraws only when the chosen place changed.
    void RefreshMapPage();
    // A press on the map at a position of MapImg.
    void MapImgMouseDown(QPoint position);

    // The chosen map position (the selected MapPlaces entry, 1..95; 0 when none), and
    // choosing one from code (0 leaves the selection).
    int SelectedPlace() const;
    void SelectPlace(int pos);
    MapViewState CaptureView() const { return {SelectedPlace()}; }
    void RestoreView(const MapViewState& v);
    // The place list text of the chosen place (empty when none).
    std::string SelectedPlaceText() const;
    const PlaceContents& Contents() const { return contents_; }
    const QImage& CursorLayer() const { return cursorLayer_; }

    MapImage* MapImg = nullptr;
    ImageLabel* CursorImg = nullptr;
    ListBox* MapPlaces = nullptr;
    QLabel* PlaceName = nullptr;
    QLabel* PlaceDesc = nullptr;
    ImageLabel* CompasImg = nullptr;

  private:
    const PageModel& model_;
    PageHost& host_;
    MapPageState state_;
    QImage cursorLayer_;
    std::vector<std::string> entries_;
    PlaceContents contents_;
    std::function<void(const PlaceContents&)> sink_;
};

} // namespace qw
