#include "ui/items/ItemsPage.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include "data/Text.h"
#include "map/Map.h"
#include "shell/MainLogic.h"
#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/map/MapImage.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Factory.h"
#include "ui/widgets/KeyRule.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/QuickSearch.h"
#include "ui/widgets/TextFit.h"
#include "ui/widgets/UpperCaseValidator.h"

namespace qw {

namespace {

constexpr int kRowHeight = 15;
constexpr int kRightLeft = 155; // the item's details right of the list
constexpr int kRightWidth = 530;

QLabel* Label(QWidget* parent, const char* name, const QString& text, QRect geometry,
              const QFont& font, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    return MakeLineLabel(parent, name, geometry, text, font, align);
}

ClickLabel* Link(QWidget* parent, const char* name, QRect geometry, const QFont& font,
                 Qt::Alignment align)
{
    return MakeLineLabel<ClickLabel>(parent, name, geometry, QString(), font, align);
}

ListBox* List(QWidget* parent, const char* name, QRect geometry)
{
    auto* list = new ListBox(parent, kRowHeight);
    list->setObjectName(name);
    list->setFont(FixedFont(15, true));
    list->setGeometry(geometry);
    list->setTextElideMode(Qt::ElideNone);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

int FirstEqual(const std::vector<std::string>& entries, const std::string& text)
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == text)
            return static_cast<int>(i) + 1;
    return 0;
}

} // namespace

ItemsPage::ItemsPage(const PageModel& model, PageHost& host, Navigator& nav, QWidget* page,
                     const QImage& mapPicture, std::optional<Game> firstGame)
    : model_(model), host_(host), nav_(nav), map_(mapPicture)
{
    const DataStore& ds = model_.Store();
    const QFont bold = FixedFont(16, true);
    const QFont plain = FixedFont(16);

    ItemQSearchBox = new QLineEdit(page);
    ItemQSearchBox->setObjectName("ItemQSearchBox");
    ItemQSearchBox->setGeometry(7, 6, 135, 23);
    ItemQSearchBox->setFont(FixedFont(15, true));
    ItemQSearchBox->setMaxLength(12);
    ItemQSearchBox->setFocusPolicy(Qt::ClickFocus); // not a tab stop
    ItemQSearchBox->setValidator(new UpperCaseValidator(ItemQSearchBox));

    ItemList = List(page, "ItemList", QRect(0, 33, 149, 351));
    listGame_ = firstGame.value_or(model_.GameInForce());
    entries_ = ItemListEntries(ds, listGame_);
    ItemList->SetItems(entries_);
    ItemList->SelectIfListed(1);

    ItemName = Label(page, "ItemName", QStringLiteral("NAME"),
                     QRect(kRightLeft, 6, kRightWidth, 30), FixedFont(24, true), Qt::AlignCenter);
    ItemMoveName =
        Link(page, "ItemMoveName", QRect(kRightLeft, 38, kRightWidth, 20), bold, Qt::AlignCenter);
    ItemMoveName->setText(QStringLiteral("XM00"));
    ItemMoveName->setCursor(Qt::PointingHandCursor);
    ItemMoveName->hide();
    ItemDesc1 = Label(page, "ItemDesc1", QString(), QRect(kRightLeft, 62, kRightWidth, 18), plain,
                      Qt::AlignCenter);
    ItemDesc2 = Label(page, "ItemDesc2", QString(), QRect(kRightLeft, 80, kRightWidth, 18), plain,
                      Qt::AlignCenter);

    ItemLocList = List(page, "ItemLocList", QRect(kRightLeft + 5, 110, 169, 208));
    const int detailLeft = kRightLeft + 185;
    ItemLocLbl = Label(page, "ItemLocLbl", QStringLiteral("Location:"),
                       QRect(detailLeft, 110, 96, 18), plain);
    ItemLoc = Link(page, "ItemLoc", QRect(detailLeft + 98, 110, 200, 18), bold,
                   Qt::AlignLeft | Qt::AlignVCenter);
    ItemSubLoc = Label(page, "ItemSubLoc", QString(), QRect(detailLeft, 130, 217, 49), bold,
                       Qt::AlignLeft | Qt::AlignTop);
    ItemSubLoc->setWordWrap(true);
    ItemDayLbl = Label(page, "ItemDayLbl", QStringLiteral("Day of week:"),
                       QRect(detailLeft, 180, 120, 18), plain);
    ItemDay = Label(page, "ItemDay", QString(), QRect(detailLeft + 122, 180, 120, 18), bold);
    ItemMap = new MapImage(page);
    ItemMap->setObjectName("ItemMap");
    ItemMap->setGeometry(detailLeft, 200, kMapWidth, kMapHeight);
    ItemMap->setCursor(Qt::PointingHandCursor);
    SetLocationControlsVisible(false);

    // Every entering of the box searches too.
    search_ = new QuickSearch(
        this, ItemQSearchBox, ItemList, QuickSearch::Entering::Every,
        {[this](const std::string& text, int selected) {
             return ItemSearchChange(entries_, text, selected);
         },
         [this] { return SelectedItemPosition(); },
         [this](int position) { ItemList->SelectIfListed(position); },
         [this] { return ItemList->count(); },
         [this](const std::string& m) { host_.ShowMessageLine(host_.MessageLine1(), m); }});
    ItemQSearchBox->installEventFilter(
        new KeyDownFilter(this, [this](QKeyEvent* e) { return ItemQSearchBoxKeyDown(e); }));
    // The item list: the program-wide keys (the key rule); letters and digits start a
    // search.
    ItemList->installEventFilter(new KeyDownFilter(this, [this](QKeyEvent* e) {
        const KeyOutcome outcome = ProgramKeyOutcome(host_.HandleGlobalKey(e), e);
        if (outcome != KeyOutcome::Pass)
            return outcome;
        return ItemListKeyPress(e) ? KeyOutcome::Swallow : KeyOutcome::Pass;
    }));
    ItemLocList->installEventFilter(new KeyDownFilter(
        this, [this](QKeyEvent* e) { return ProgramKeyOutcome(host_.HandleGlobalKey(e), e); }));
    connect(ItemMoveName, &ClickLabel::clicked, this,
            [this] { Guarded([this] { ItemMoveNameClick(); }); });
    connect(ItemLoc, &ClickLabel::clicked, this, [this] { Guarded([this] { ItemLocClick(); }); });
    connect(ItemMap, &MapImage::pressedAt, this,
            [this](QPoint p) { Guarded([this, p] { ItemMapMouseDown(p); }); });
}

void ItemsPage::SetLocationControlsVisible(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ItemLocList, ItemLoc, ItemSubLoc, ItemLocLbl,
                                                      ItemDay, ItemDayLbl, ItemMap})
        w->setVisible(visible);
}

std::string ItemsPage::ShowListOfGame()
{
    const Game g = model_.GameInForce();
    if (g == listGame_)
        return {};
    const int k = SelectedItemPosition();
    const std::string item = k >= 1 && k <= static_cast<int>(entries_.size())
                                 ? entries_[static_cast<std::size_t>(k - 1)]
                                 : std::string();
    const int loc = SelectedPosition(ItemLocList);
    const std::string place =
        state_.locationsShown && loc >= 1 && loc <= static_cast<int>(locEntries_.size())
            ? locEntries_[static_cast<std::size_t>(loc - 1)]
            : std::string();
    listGame_ = g;
    entries_ = ItemListEntries(model_.Store(), g);
    ItemList->SetItems(entries_);
    const int kept = item.empty() ? 0 : FirstEqual(entries_, item);
    ItemList->SelectIfListed(kept != 0 ? kept : 1);
    return place;
}

void ItemsPage::Refresh()
{
    const std::string keptPlace = ShowListOfGame();
    const ItemView v =
        qw::RefreshItemsPage(state_, model_.Store(), listGame_, SelectedItemPosition());
    if (!v.changed) {
        ShowItemLocation();
        return;
    }
    ItemName->setText(FromAnsi(v.name));
    ItemDesc1->setText(FromAnsi(v.desc1));
    ItemDesc2->setText(FromAnsi(v.desc2));
    ItemMoveName->setText(FromAnsi(v.moveName));
    ItemMoveName->setVisible(v.moveNameVisible);
    locEntries_ = v.locations;
    ItemLocList->SetItems(locEntries_);
    SetLocationControlsVisible(v.locationsVisible);
    if (v.locationsVisible) {
        const int kept = keptPlace.empty() ? 0 : FirstEqual(locEntries_, keptPlace);
        ItemLocList->SelectIfListed(kept != 0 ? kept : 1);
        ShowItemLocation();
    }
}

void ItemsPage::ShowItemLocation()
{
    const LocationView v = qw::ShowItemLocation(state_, model_.Store(), state_.shownGame, map_,
                                                SelectedPosition(ItemLocList));
    if (!v.changed)
        return;
    ItemLoc->setText(FromAnsi(v.place));
    ItemSubLoc->setText(FromAnsi(v.subLocation));
    ItemMap->setVisible(v.mapVisible);
    if (v.mapVisible)
        ItemMap->setImage(v.map);
    ItemLoc->setCursor(v.placeClickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    ItemDay->setVisible(v.dayVisible);
    ItemDayLbl->setVisible(v.dayVisible);
    if (v.dayVisible)
        ItemDay->setText(FromAnsi(v.day));
}

KeyOutcome ItemsPage::ItemQSearchBoxKeyDown(QKeyEvent* e)
{
    // A program-wide key ends the handler, but the box still has it (the key rule): a
    // blank typed into the box stays in the search (item names hold blanks).
    if (const KeyOutcome o = ProgramKeyOutcome(host_.HandleGlobalKey(e), e); o != KeyOutcome::Pass)
        return o;
    return search_->StepList(e->key(), false) ? KeyOutcome::Swallow : KeyOutcome::Pass;
}

bool ItemsPage::ItemListKeyPress(QKeyEvent* e)
{
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const QString t = e->text();
    if (t.size() != 1 || t[0].unicode() > 0x7F)
        return false;
    const std::optional<std::string> search = ItemListKeyPressText(t[0].toLatin1());
    if (!search)
        return false;
    search_->TypeFromList(QString::fromLatin1(search->c_str()));
    return true;
}

void ItemsPage::ItemMoveNameClick()
{
    if (state_.ItemMove == 0)
        return;
    nav_.JumpToMove(state_.ItemMove);
}

void ItemsPage::ItemLocClick()
{
    const int pos = LocationMapPos(model_.Store(), state_.shownGame, state_.ItemLocations,
                                   SelectedPosition(ItemLocList));
    if (pos == 0)
        return;
    nav_.JumpToPlace(pos);
}

void ItemsPage::ItemMapMouseDown(QPoint position)
{
    const auto [x, y] =
        ClickToMapPoint(position.x(), position.y(), ItemMap->width(), ItemMap->height());
    ItemLocList->SelectIfListed(
        NearestListEntry(model_.Store(), state_.shownGame, x, y, locEntries_));
}

int ItemsPage::SelectedItemPosition() const
{
    return SelectedPosition(ItemList);
}

void ItemsPage::SelectItemPosition(int k)
{
    ShowListOfGame();
    ItemList->SelectIfListed(k);
}

bool ItemsPage::SelectItemByName(const std::string& name)
{
    ShowListOfGame();
    const int k = FirstEqual(entries_, name);
    ItemList->SelectIfListed(k);
    return k != 0;
}

int ItemsPage::SelectedLocationPosition() const
{
    return SelectedPosition(ItemLocList);
}

void ItemsPage::SelectLocationPosition(int i)
{
    ItemLocList->SelectIfListed(i);
}

bool ItemsPage::SelectLocationByText(const std::string& text)
{
    const int i = FirstEqual(locEntries_, text);
    ItemLocList->SelectIfListed(i);
    return i != 0;
}

ItemsViewState ItemsPage::CaptureView() const
{
    return {SelectedItemPosition(), SelectedLocationPosition(), model_.GameInForce()};
}

void ItemsPage::RestoreView(const ItemsViewState& v)
{
    ShowListOfGame();
    ItemList->SelectPosition(v.position);
    host_.SelectAfterRefresh([this, v] { ItemLocList->SelectPosition(v.locationPosition); });
}

} // namespace qw
