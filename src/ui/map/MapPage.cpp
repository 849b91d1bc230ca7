#include "ui/map/MapPage.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

#include "data/Text.h"
#include "map/TimeImages.h"
#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/map/MapImage.h"
#include "ui/widgets/KeyRule.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/TextFit.h"

namespace qw {

MapPage::MapPage(const PageModel& model, PageHost& host, QWidget* page, const QImage& mapPicture,
                 std::optional<Game> firstGame)
    : model_(model), host_(host)
{
    const DataStore& ds = model_.Store();
    cursorLayer_ = MakeCursorLayer(mapPicture);

    MapImg = new MapImage(page);
    MapImg->setObjectName("MapImg");
    MapImg->setGeometry(0, 0, kMapPageWidth, kMapPageHeight);
    MapImg->setCursor(Qt::PointingHandCursor);
    MapImg->setImage(mapPicture); // stretched once, here
    CursorImg = new ImageLabel(page);
    CursorImg->setObjectName("CursorImg");
    CursorImg->setGeometry(MapImg->geometry());
    CursorImg->setCursor(Qt::PointingHandCursor);
    // The frame layer lets every press through to the map below it.
    CursorImg->setAttribute(Qt::WA_TransparentForMouseEvents);
    CursorImg->setImage(CursorLayerWithTransparency(cursorLayer_));

    CompasImg = new ImageLabel(page);
    CompasImg->setObjectName("CompasImg");
    CompasImg->setGeometry(4, 4, 24, 24);
    CompasImg->setImage(CompassPicture());
    CompasImg->setToolTip(QStringLiteral("What's wrong, never saw a compas before?"));
    new PassPressesToMap(CompasImg, MapImg);

    MapPlaces = new ListBox(page, 10);
    MapPlaces->setObjectName("MapPlaces");
    MapPlaces->setFont(FixedFont(10));
    MapPlaces->SetFitsGlyphs(true);
    MapPlaces->setGeometry(kMapPageWidth + 2, 0, 119, 241);
    MapPlaces->setTextElideMode(Qt::ElideNone);
    listGame_ = firstGame.value_or(model_.GameInForce());
    entries_ = MapPlacesEntries(ds, listGame_);
    positions_ = MapPositionsOfGame(ds, listGame_);
    MapPlaces->SetItems(entries_);
    MapPlaces->SelectPosition(1);
    MapPlaces->installEventFilter(new KeyDownFilter(
        this, [this](QKeyEvent* e) { return ProgramKeyOutcome(host_.HandleGlobalKey(e), e); }));

    PlaceName = new QLabel(QStringLiteral("NAME"), page);
    PlaceName->setObjectName("PlaceName");
    PlaceName->setFont(FixedFont(24, true));
    PlaceName->setAlignment(Qt::AlignCenter);
    PlaceName->setGeometry(0, kMapPageHeight + 8, kMapPageWidth, 30);
    GrowToLineHeight(PlaceName);
    PlaceDesc = new QLabel(QStringLiteral("Desc"), page);
    PlaceDesc->setObjectName("PlaceDesc");
    PlaceDesc->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    PlaceDesc->setWordWrap(true);
    PlaceDesc->setGeometry(8, kMapPageHeight + 42, kMapPageWidth - 16, 60);

    connect(MapImg, &MapImage::pressedAt, this,
            [this](QPoint p) { Guarded([this, p] { MapImgMouseDown(p); }); });
}

void MapPage::SetContentsSink(std::function<void(const PlaceContents&)> sink)
{
    sink_ = std::move(sink);
}

void MapPage::ShowListOfGame()
{
    const Game g = model_.GameInForce();
    if (g == listGame_)
        return;
    const DataStore& ds = model_.Store();
    const int pos = SelectedPlace();
    const int place = pos == 0 ? 0 : GamePlaceAtMapPos(ds, pos);
    listGame_ = g;
    entries_ = MapPlacesEntries(ds, g);
    positions_ = MapPositionsOfGame(ds, g);
    int kept = 1;
    for (std::size_t k = 0; k < positions_.size(); ++k)
        if (place != 0 && GamePlaceAtMapPos(ds, positions_[k]) == place) {
            kept = static_cast<int>(k) + 1;
            break;
        }
    MapPlaces->SetItems(entries_);
    MapPlaces->SelectPosition(kept);
}

int MapPage::SelectedPlace() const
{
    const int k = SelectedPosition(MapPlaces);
    return k >= 1 && k <= static_cast<int>(positions_.size())
               ? positions_[static_cast<std::size_t>(k - 1)]
               : 0;
}

void MapPage::SelectPlace(int pos)
{
    ShowListOfGame();
    for (std::size_t k = 0; k < positions_.size(); ++k)
        if (positions_[k] == pos) {
            MapPlaces->SelectPosition(static_cast<int>(k) + 1);
            return;
        }
}

MapViewState MapPage::CaptureView() const
{
    return {SelectedPosition(MapPlaces), model_.GameInForce()};
}

void MapPage::RestoreView(const MapViewState& v)
{
    ShowListOfGame();
    MapPlaces->SelectPosition(v.position);
}

std::string MapPage::SelectedPlaceText() const
{
    const int k = SelectedPosition(MapPlaces);
    return k >= 1 && k <= static_cast<int>(entries_.size())
               ? entries_[static_cast<std::size_t>(k - 1)]
               : std::string();
}

void MapPage::RefreshMapPage()
{
    ShowListOfGame();
    const MapPageView v =
        qw::RefreshMapPage(state_, model_.Store(), listGame_, SelectedPlace(), cursorLayer_);
    if (!v.changed)
        return;
    CursorImg->setImage(CursorLayerWithTransparency(cursorLayer_));
    PlaceName->setText(FromAnsi(v.placeName));
    PlaceDesc->setText(FromAnsi(v.placeDesc));
    contents_ = v.contents;
    if (sink_)
        sink_(contents_);
}

void MapPage::MapImgMouseDown(QPoint position)
{
    const auto [x, y] =
        ClickToMapPoint(position.x(), position.y(), MapImg->width(), MapImg->height());
    ShowListOfGame();
    if (const int k = NearestListEntry(model_.Store(), listGame_, x, y, entries_); k != 0)
        MapPlaces->SelectPosition(k);
    RefreshMapPage();
}

} // namespace qw
