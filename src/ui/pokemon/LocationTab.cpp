#include "ui/pokemon/LocationTab.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

#include "data/Text.h"
#include "map/Map.h"
#include "map/Obj.h"
#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/map/MapImage.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Factory.h"
#include "ui/widgets/KeyRule.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/TextFit.h"

namespace qw {

namespace {

constexpr int kRight = 196; // the details right of the list

QLabel* Label(QWidget* parent, const char* name, const QString& text, QRect geometry,
              const QFont& font)
{
    return MakeLineLabel(parent, name, geometry, text, font);
}

} // namespace

LocationTab::LocationTab(const PageModel& model, PageHost& host, Navigator& nav, QWidget* sheet,
                         const QImage& mapPicture, std::vector<QImage> timeImages)
    : TimeImages(std::move(timeImages)), model_(model), host_(host), nav_(nav), map_(mapPicture)
{
    const QFont bold = FixedFont(16, true);
    const QFont plain = FixedFont(16);
    const QString normal = QStringLiteral("Normal");

    PokeLocList = new ListBox(sheet, 15);
    PokeLocList->setObjectName("PokeLocList");
    PokeLocList->setFont(FixedFont(15, true));
    PokeLocList->setGeometry(4, 4, 185, 216);
    PokeLocList->setTextElideMode(Qt::ElideNone);
    PokeLocList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    PokeLocLbl =
        Label(sheet, "PokeLocLbl", QStringLiteral("Location:"), QRect(kRight, 4, 92, 18), plain);
    PokeLoc =
        MakeLineLabel<ClickLabel>(sheet, "PokeLoc", QRect(kRight + 94, 4, 230, 18), normal, bold);
    PokeSubLoc = Label(sheet, "PokeSubLoc", normal, QRect(kRight, 22, 330, 18), bold);
    PokeDayLbl = Label(sheet, "PokeDayLbl", QStringLiteral("Day of week:"),
                       QRect(kRight, 40, 120, 18), plain);
    PokeDay = Label(sheet, "PokeDay", normal, QRect(kRight + 122, 40, 92, 18), bold);
    PokeLocEvent = Label(sheet, "PokeLocEvent", normal, QRect(kRight + 214, 40, 132, 18), bold);
    const char* const timeNames[3] = {"PokeTime1", "PokeTime2", "PokeTime3"};
    for (int i = 0; i < 3; ++i) {
        PokeTime[static_cast<std::size_t>(i)] = new ImageLabel(sheet);
        PokeTime[static_cast<std::size_t>(i)]->setObjectName(timeNames[i]);
        PokeTime[static_cast<std::size_t>(i)]->setGeometry(kRight, 62 + 44 * i, 32, 32);
    }
    PokeMapImg = new MapImage(sheet);
    PokeMapImg->setObjectName("PokeMapImg");
    PokeMapImg->setGeometry(kRight + 40, 62, kMapWidth, kMapHeight);
    PokeMapImg->setCursor(Qt::PointingHandCursor);
    NoLocLbl = Label(sheet, "NoLocLbl", QString::fromLatin1(kNoLocationText),
                     QRect(0, 100, 540, 20), bold);
    NoLocLbl->setAlignment(Qt::AlignCenter);
    NoLocLbl->hide();

    PokeLocList->installEventFilter(new KeyDownFilter(
        this, [this](QKeyEvent* e) { return ProgramKeyOutcome(host_.HandleGlobalKey(e), e); }));
    connect(PokeLoc, &ClickLabel::clicked, this, [this] { Guarded([this] { PokeLocClick(); }); });
    connect(PokeMapImg, &MapImage::pressedAt, this,
            [this](QPoint p) { Guarded([this, p] { PokeMapImgMouseDown(p); }); });
}

void LocationTab::Refresh(const PokemonView& view)
{
    if (view.fullRefresh)
        RefreshLocationTab(view.species);
    else if (state_.game != model_.GameInForce() && view.species != 0)
        SwitchGame(view.species);
    else
        ShowPokemonLocation();
}

void LocationTab::SwitchGame(int s)
{
    // The place chosen stays chosen where the new game has the species there too.
    const int chosen = SelectedPosition(PokeLocList);
    const std::string place =
        state_.locationsShown && chosen >= 1 && chosen <= static_cast<int>(entries_.size())
            ? entries_[static_cast<std::size_t>(chosen - 1)]
            : std::string();
    RefreshLocationTab(s);
    if (!place.empty() && SelectLocationByText(place))
        ShowPokemonLocation();
}

void LocationTab::RefreshLocationTab(int s)
{
    // A species whose records failed is not read again until another one was shown, so
    // its error is reported once.
    if (s == 0 || s == failedSpecies_)
        return;
    failedSpecies_ = s;
    const LocationListView v =
        qw::RefreshLocationTab(state_, model_.Store(), model_.GameInForce(), s);
    entries_ = v.entries;
    PokeLocList->SetItems(entries_);
    for (QWidget* w : std::initializer_list<QWidget*>{PokeLocList, PokeLoc, PokeSubLoc, PokeLocLbl,
                                                      PokeDay, PokeDayLbl, PokeMapImg, PokeTime[0],
                                                      PokeTime[1], PokeTime[2], PokeLocEvent})
        w->setVisible(v.visible);
    NoLocLbl->setVisible(!v.visible);
    if (v.visible) {
        PokeLocList->SelectIfListed(1);
        ShowPokemonLocation();
    }
    failedSpecies_ = 0;
}

void LocationTab::ShowPokemonLocation()
{
    const PokemonLocationView v = qw::ShowPokemonLocation(state_, model_.Store(), state_.game, map_,
                                                          SelectedPosition(PokeLocList));
    if (!v.changed)
        return;
    PokeLoc->setText(FromAnsi(v.place));
    PokeSubLoc->setText(FromAnsi(v.subLocation));
    PokeMapImg->setVisible(v.mapVisible);
    if (v.mapVisible)
        PokeMapImg->setImage(v.map);
    PokeLoc->setCursor(v.placeClickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    PokeDay->setVisible(v.dayVisible);
    PokeDayLbl->setVisible(v.dayVisible);
    if (v.dayVisible)
        PokeDay->setText(FromAnsi(v.day));
    PokeLocEvent->setVisible(v.eventVisible);
    if (v.eventVisible)
        PokeLocEvent->setText(FromAnsi(v.event));
    for (std::size_t i = 0; i < 3; ++i) {
        const int pic = v.times[i];
        if (pic < 0 || static_cast<std::size_t>(pic) >= TimeImages.size())
            PokeTime[i]->clearImage();
        else
            PokeTime[i]->setImage(TimeImages[static_cast<std::size_t>(pic)]);
    }
}

void LocationTab::PokeLocClick()
{
    const int pos = LocationMapPos(model_.Store(), state_.game, state_.PokemonLocations,
                                   SelectedPosition(PokeLocList));
    if (pos == 0)
        return;
    nav_.JumpToPlace(pos);
}

void LocationTab::PokeMapImgMouseDown(QPoint position)
{
    const auto [x, y] =
        ClickToMapPoint(position.x(), position.y(), PokeMapImg->width(), PokeMapImg->height());
    PokeLocList->SelectIfListed(NearestListEntry(model_.Store(), state_.game, x, y, entries_));
}

int LocationTab::SelectedLocationPosition() const
{
    return SelectedPosition(PokeLocList);
}

void LocationTab::SelectLocationPosition(int i)
{
    PokeLocList->SelectIfListed(i);
}

bool LocationTab::SelectLocationByText(const std::string& text)
{
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i] == text) {
            PokeLocList->SelectIfListed(static_cast<int>(i) + 1);
            return true;
        }
    return false;
}

} // namespace qw
