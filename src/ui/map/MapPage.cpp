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

MapPage::MapPage(const PageModel& model, PageHost& host, QWidget* page, const QImage& mapPicture)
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
    MapPlaces->setGeometry(kMapPageWidth + 2, 0, 119, 241);
    MapPlaces->setTextElideMode(Qt::ElideNone);
    entries_ = MapPlacesEntries(ds);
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

int MapPage::SelectedPlace() const
{
    return SelectedPosition(MapPlaces);
}

void MapPage::SelectPlace(int pos)
{
    if (pos < 1 || pos > MapPlaces->count())
        return;
    MapPlaces->SelectPosition(pos);
}

void MapPage::RestoreView(const MapViewState& v)
{
    MapPlaces->SelectPosition(v.position);
}

std::string MapPage::SelectedPlaceText() const
{
    const int pos = SelectedPlace();
    return pos == 0 ? std::string() : entries_[static_cast<std::size_t>(pos - 1)];
}

void MapPage::RefreshMapPage()
{
    const MapPageView v = qw::RefreshMapPage(state_, model_.Store(), SelectedPlace(), cursorLayer_);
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
    SelectPlace(NearestListEntry(model_.Store(), x, y, entries_));
    RefreshMapPage();
}

} // namespace qw
