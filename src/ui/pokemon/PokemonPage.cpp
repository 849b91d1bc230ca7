#include "ui/pokemon/PokemonPage.h"

#include <algorithm>
#include <utility>

#include <QAction>
#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QToolButton>

#include "data/Paths.h"
#include "data/Text.h"
#include "pokemon/PokeButtons.h"
#include "shell/PictureFile.h"
#include "ui/Dialogs.h"
#include "ui/Keys.h"
#include "ui/Style.h"
#include "ui/dialogs/FilterTypeForm.h"
#include "ui/widgets/Factory.h"
#include "ui/widgets/HotTracking.h"
#include "ui/widgets/ImageLabel.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/PixelIcon.h"
#include "ui/widgets/QuickSearch.h"
#include "ui/widgets/TextFit.h"
#include "ui/widgets/UpperCaseValidator.h"

namespace qw {
namespace {

constexpr int kLineCharacters = 20; // the longest encyclopedia line
constexpr int kInfoTabsTop = 109;   // the information tabs' top on the page

// The largest fixed-pitch font whose line fits a label of the given height.
QFont CellFont(int cellHeight, bool bold = false)
{
    return LargestFontFitting([bold](int size) { return FixedFont(size, bold); }, cellHeight,
                              cellHeight);
}

QFont SansFont(int pixelSize, bool bold)
{
    QFont f = DefaultFont();
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QToolButton* SpeedButton(QWidget* parent, const char* name, int x, const char* hint,
                         const QImage& picture)
{
    auto* b = Make<QToolButton>(parent, name, QRect(x, 6, 32, 32));
    b->setToolTip(QString::fromLatin1(hint));
    b->setAutoRaise(true);
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setIcon(PixelIcon(picture));
    b->setIconSize(picture.size());
    return b;
}

} // namespace

// ---------------------------------------------------------------------------------
// Construction

PokemonPage::PokemonPage(const PageModel& model, PageHost& host, QWidget* page,
                         QWidget* quenwickTab, const PokeFilterMenuParts& menu,
                         std::function<TFilterTypeForm*()> makeFilterForm)
    : model_(model), host_(host), quenwickTab_(quenwickTab),
      makeFilterForm_(std::move(makeFilterForm))
{
    PokeFilterMenu = menu.menu;
    PokeNoFilter = menu.noFilter;
    PokeFilterByType = menu.byType;
    BuildPage(page);
    BuildEncyclopediaTab(quenwickTab);

    // The start: official order, no filter, the first entry selected.
    BuildPokemonList();
    SelectPosition(list_.PokemonListCount > 0 ? 1 : 0);
}

PokemonPage::~PokemonPage() = default;

TFilterTypeForm* PokemonPage::FilterTypeForm() const
{
    if (!filterForm_ && makeFilterForm_)
        filterForm_ = makeFilterForm_();
    return filterForm_;
}

void PokemonPage::BuildPage(QWidget* page)
{
    PokeOffSortBtn = SpeedButton(page, "PokeOffSortBtn", 1, "Sort by official number",
                                 SortButtonPicture(kOrderOfficial));
    PokeEvolSortBtn = SpeedButton(page, "PokeEvolSortBtn", 33, "Sort by evolution number",
                                  SortButtonPicture(kOrderEvolution));
    PokeAlphaSortBtn = SpeedButton(page, "PokeAlphaSortBtn", 65, "Sort alphabetically",
                                   SortButtonPicture(kOrderAlphabetical));
    PokeFilterBtn = SpeedButton(page, "PokeFilterBtn", 97, "Filter...", FilterButtonPicture());
    SortButtons = new QButtonGroup(this);
    SortButtons->setExclusive(true);
    SortButtons->addButton(PokeOffSortBtn, kOrderOfficial);
    SortButtons->addButton(PokeEvolSortBtn, kOrderEvolution);
    SortButtons->addButton(PokeAlphaSortBtn, kOrderAlphabetical);
    PokeOffSortBtn->setChecked(true);

    PokeQSearchBox = Make<QLineEdit>(page, "PokeQSearchBox", QRect(0, 40, 113, 23));
    PokeQSearchBox->setFont(FixedFont(15, true));
    PokeQSearchBox->setMaxLength(10);
    PokeQSearchBox->setValidator(new UpperCaseValidator(PokeQSearchBox));

    PokemonList = Make<ListBox>(page, "PokemonList", QRect(0, 65, 129, 319));
    PokemonList->SetItemHeight(15);
    PokemonList->SetFitsGlyphs(true);
    PokemonList->setFont(FixedFont(15, true));
    PokemonList->setUniformItemSizes(true);
    PokemonList->setSelectionMode(QAbstractItemView::SingleSelection);

    // Header.
    PokemonName = MakeLabel(page, "PokemonName", QRect(136, 12, 529, 49), QString(), CellFont(50),
                            Qt::AlignCenter);
    PokemonName->setText("NAME");
    PokemonNr = MakeLabel(page, "PokemonNr", QRect(136, 16, 60, 16), QString(), SansFont(15, true));
    PokemonNr->setToolTip("Official number");
    EvolNr = MakeLabel(page, "EvolNr", QRect(624, 20, 41, 16), QString(), SansFont(15, true),
                       Qt::AlignRight | Qt::AlignVCenter);
    EvolNr->setToolTip("Evolution number");
    Diz = MakeLabel(page, "Diz", QRect(268, 66, 264, 19), QString(), CellFont(19), Qt::AlignCenter);
    PokemonType = MakeLabel(page, "PokemonType", QRect(268, 91, 264, 19), QString(), CellFont(19),
                            Qt::AlignCenter);
    // A type's descenders ("Flying/Psychic") above the information tabs at every scale.
    PokemonType->setText(QStringLiteral("gjpqy"));
    RaiseAboveControl(
        PokemonType, [this](double f) { return LowestInk(PokemonType, f); }, kInfoTabsTop);
    PokemonType->clear();
    HeightLabel =
        MakeLabel(page, "HeightLabel", QRect(136, 46, 60, 16), QString(), SansFont(13, false));
    HeightLabel->setText("Height:");
    WeightLabel =
        MakeLabel(page, "WeightLabel", QRect(619, 46, 60, 16), QString(), SansFont(13, false));
    WeightLabel->setText("Weight:");
    const QFont values = FixedFont(16, true);
    HeightGB = MakeLabel(page, "HeightGB", QRect(136, 64, 130, 16), QString(), values);
    HeightEu = MakeLabel(page, "HeightEu", QRect(136, 80, 130, 16), QString(), values);
    WeightGB = MakeLabel(page, "WeightGB", QRect(528, 69, 136, 16), QString(), values,
                         Qt::AlignRight | Qt::AlignVCenter);
    WeightEu = MakeLabel(page, "WeightEu", QRect(528, 86, 136, 16), QString(), values,
                         Qt::AlignRight | Qt::AlignVCenter);
    GrowToFit(WeightEu, {QStringLiteral("9999.999 kg")}); // the descender of "g"
    // The name spans the header: the number beside it stays readable above it.
    PokemonNr->raise();
    EvolNr->raise();

    // Handlers: user-only signals; the page's own writes never run them.
    connect(SortButtons, &QButtonGroup::idClicked, this,
            [this](int id) { Guarded([this, id] { PokeSortBtnClick(id); }); });
    connect(PokeFilterBtn, &QToolButton::clicked, this,
            [this] { Guarded([this] { PokeFilterBtnClick(); }); });
    connect(PokeNoFilter, &QAction::triggered, this,
            [this] { Guarded([this] { PokeNoFilterClick(); }); });
    connect(PokeFilterByType, &QAction::triggered, this,
            [this] { Guarded([this] { PokeFilterTypeClick(); }); });
    // The box searches on every change of its text, by typing or by code, and on an
    // entering other than the focus handed back by the window.
    search_ = new QuickSearch(
        this, PokeQSearchBox, PokemonList, QuickSearch::Entering::ByUserOrCode,
        {[this](const std::string& text, int selected) {
             return SearchBoxChange(list_, model_.Store(), text, selected);
         },
         [this] { return SelectedPosition(PokemonList); },
         [this](int position) { SelectPosition(position); },
         [this] { return list_.PokemonListCount; },
         [this](const std::string& m) { host_.ShowMessageLine(host_.MessageLine1(), m); }});
    PokemonList->installEventFilter(this);
    PokeQSearchBox->installEventFilter(this);
}

void PokemonPage::BuildEncyclopediaTab(QWidget* tab)
{
    RomTabsPane = Make<QFrame>(tab, "RomTabsPane", QRect(0, 0, tab->width(), tab->height()));
    RomTabsPane->setFrameStyle(QFrame::Panel | QFrame::Raised);
    RomTabs = Make<QTabBar>(tab, "RomTabs", QRect());
    RomTabs->setShape(QTabBar::RoundedSouth);
    RomTabs->setExpanding(false);
    RomTabs->setDrawBase(false);
    RomTabs->setFocusPolicy(Qt::NoFocus);
    InstallHotTracking(RomTabs);
    {
        const QSignalBlocker block(RomTabs);
        for (int e = 1; e <= kEditionCount; ++e)
            RomTabs->addTab(FromAnsi(EditionName(e)));
        RomTabs->setCurrentIndex(kEditionCrystal - 1);
    }

    // The encyclopedia lines are written in the Moves page's description font; each is
    // as wide as 20 characters of it and as high as its line.
    const QFont lineFont = FixedFont(19);
    const int lineWidth =
        std::max(220, QFontMetrics(lineFont).horizontalAdvance(QString(kLineCharacters, 'W')));
    for (int i = 0; i < 6; ++i) {
        const QByteArray name = "Line" + QByteArray::number(i + 1);
        Line[i] = MakeLabel(tab, name.constData(), QRect(288, 16 + 32 * i, lineWidth, 19),
                            QString(), lineFont);
        GrowToLineHeight(Line[i]);
    }

    ImagePanel = Make<QFrame>(tab, "ImagePanel", QRect(38, 22, 174, 174));
    ImagePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ImagePanel->setLineWidth(3);
    ImagePanelCaption = MakeLabel(ImagePanel, "ImagePanelCaption", ImagePanel->rect(), QString(),
                                  DefaultFont(), Qt::AlignCenter);
    ImagePanelCaption->setText("Image not available...");
    PokemonImage = Make<ImageLabel>(ImagePanel, "PokemonImage", QRect(3, 3, 168, 168));
    PokemonImage->setCursor(Qt::PointingHandCursor);
    PokemonImage->hide();

    Footprint = Make<ImageLabel>(tab, "Footprint", QRect(224, 144, 48, 48));

    connect(RomTabs, &QTabBar::currentChanged, this,
            [this] { Guarded([this] { RomTabsChange(); }); });
    connect(PokemonImage, &ImageLabel::clicked, this, [this] {
        Guarded([this] {
            if (animation_.start)
                animation_.start(PokemonImage);
        });
    });
    tab->installEventFilter(this);
    LayOutRomTabs();
}

void PokemonPage::LayOutRomTabs()
{
    // The edition tabs fill the sheet: their body above, the tabs along the bottom.
    const QSize sheet = quenwickTab_->size();
    const int barHeight = RomTabs->sizeHint().height();
    RomTabs->setGeometry(2, sheet.height() - barHeight, sheet.width() - 4, barHeight);
    RomTabsPane->setGeometry(0, 0, sheet.width(), sheet.height() - barHeight + 1);
    RomTabsPane->lower();
}

void PokemonPage::SetChainClickHandlers(std::function<void()> prev, std::function<void()> next)
{
    prevChain_ = std::move(prev);
    nextChain_ = std::move(next);
}

// ---------------------------------------------------------------------------------
// The list

int PokemonPage::SelectedSpecies() const
{
    return qw::SelectedSpecies(list_, SelectedPosition(PokemonList));
}

void PokemonPage::SelectSpecies(int s, bool force)
{
    const ListUpdate u =
        qw::SelectSpecies(list_, model_.Store(), s, force, SelectedPosition(PokemonList));
    ApplyListUpdate(u);
    if (u.refill)
        ButtonsInLine();
}

void PokemonPage::SelectSpeciesByName(const std::string& name, bool force)
{
    SelectSpecies(SpeciesByName(model_.Store(), name), force);
}

void PokemonPage::BuildPokemonList()
{
    const bool refill = qw::BuildPokemonList(list_, model_.Store());
    ButtonsInLine();
    if (refill)
        RefillList();
}

void PokemonPage::ButtonsInLine()
{
    if (QAbstractButton* b = SortButtons->button(list_.CurrentListOrder))
        b->setChecked(true);
    PokeFilterBtn->setChecked(list_.PokemonFilterMode > 0);
    PokeNoFilter->setChecked(list_.PokemonFilterMode == 0);
    PokeFilterByType->setChecked(list_.PokemonFilterMode == 1);
}

void PokemonPage::RefillList()
{
    const QSignalBlocker block(PokemonList);
    const DataStore& store = model_.Store();
    std::vector<std::string> names;
    for (int p = 1; p <= list_.PokemonListCount; ++p)
        names.push_back(store.SpeciesName(list_.PokemonListMap[p]));
    PokemonList->SetItems(names);
    PokemonList->clearSelection();
    PokemonList->setCurrentRow(-1);
}

void PokemonPage::ApplyListUpdate(const ListUpdate& u)
{
    if (u.refill)
        RefillList();
    if (u.position != SelectedPosition(PokemonList))
        SelectPosition(u.position);
}

void PokemonPage::SelectPosition(int position)
{
    if (position <= 0 || position > PokemonList->count()) {
        const QSignalBlocker block(PokemonList);
        PokemonList->clearSelection();
        return;
    }
    PokemonList->SelectPosition(position);
}

void PokemonPage::RestoreSelection(int s)
{
    if (s == 0) // nothing was selected: the first entry
        SelectPosition(list_.PokemonListCount > 0 ? 1 : 0);
    else
        SelectSpecies(s, false);
}

void PokemonPage::PokeSortBtnClick(int order)
{
    SetListOrder(order);
}

void PokemonPage::SetListOrder(int order)
{
    const ListUpdate u =
        SortPokemonList(list_, model_.Store(), order, SelectedPosition(PokemonList));
    ButtonsInLine();
    ApplyListUpdate(u);
}

// ---------------------------------------------------------------------------------
// Keys and the quick search

bool PokemonPage::PokemonListKeyDown(QKeyEvent* e)
{
    PokemonList->setFocus();
    if (host_.HandleGlobalKey(e))
        return true; // taken: the list does nothing more with it
    const int vk = VirtualKeyOf(e);
    if (vk != kVkLeft && vk != kVkRight)
        return false;
    const int delta = vk == kVkLeft ? -1 : 1;
    StepRomTab(delta);
    if (host_.ActiveInfoTab() == InfoTab::EggMoves) {
        PokemonList->setFocus();
        // PrevChainClick / NextChainClick of the egg-moves tab.
        const auto& chain = delta < 0 ? prevChain_ : nextChain_;
        if (chain)
            chain();
    }
    return true;
}

bool PokemonPage::PokemonListKeyPress(QKeyEvent* e)
{
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString typed = e->text();
    char key = 0;
    if (e->key() == Qt::Key_Backspace)
        key = 8;
    else if (typed.size() == 1 && typed[0].unicode() < 0x80)
        key = static_cast<char>(typed[0].unicode());
    else
        return false;
    const std::string before = ToAnsi(PokeQSearchBox->text());
    const std::optional<std::string> text = ListKeyPressText(key, before);
    if (!text)
        return false;
    search_->TypeFromList(FromAnsi(*text));
    return true;
}

bool PokemonPage::PokeQSearchBoxKeyDown(QKeyEvent* e)
{
    if (host_.GenericKeyDown(PokeQSearchBox, e))
        return true; // taken, and the box had it too (a blank is part of names)
    const int vk = VirtualKeyOf(e);
    if (vk == kVkLeft || vk == kVkRight) {
        const int delta = vk == kVkLeft ? -1 : 1;
        bool swallow = false;
        if (host_.ActiveInfoTab() == InfoTab::Quenwick) {
            PokemonList->setFocus();
            StepRomTab(delta);
            swallow = true;
        }
        if (host_.ActiveInfoTab() == InfoTab::EggMoves) {
            PokemonList->setFocus();
            // PrevChainClick / NextChainClick of the egg-moves tab.
            const auto& chain = delta < 0 ? prevChain_ : nextChain_;
            if (chain)
                chain();
            swallow = true;
        }
        return swallow;
    }
    return search_->StepList(e->key(), true);
}

bool PokemonPage::eventFilter(QObject* watched, QEvent* e)
{
    bool swallow = false;
    if (watched == PokemonList && e->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(e);
        Guarded([&] {
            // Key down first; a key it did not take may then be a typed character.
            swallow = PokemonListKeyDown(key);
            if (!swallow)
                swallow = PokemonListKeyPress(key);
        });
    } else if (watched == PokeQSearchBox && e->type() == QEvent::KeyPress) {
        Guarded([&] { swallow = PokeQSearchBoxKeyDown(static_cast<QKeyEvent*>(e)); });
    } else if (watched == quenwickTab_ && e->type() == QEvent::Resize) {
        LayOutRomTabs();
    }
    if (swallow)
        e->accept(); // handled here: it goes no further up
    return swallow || QObject::eventFilter(watched, e);
}

// ---------------------------------------------------------------------------------
// The type filter

void PokemonPage::PokeFilterBtnClick()
{
    // The click toggled the button: it shows the filter in force instead.
    PokeFilterBtn->setChecked(list_.PokemonFilterMode > 0);
    PokeFilterMenu->popup(PokeFilterBtn->mapToGlobal(QPoint(0, PokeFilterBtn->height())));
}

void PokemonPage::PokeNoFilterClick()
{
    const int s = SelectedSpecies();
    ClearTypeFilter(list_);
    BuildPokemonList();
    RestoreSelection(s);
}

void PokemonPage::PokeFilterTypeClick()
{
    TFilterTypeForm* form = FilterTypeForm();
    if (ExecModal(form) != QDialog::Accepted) {
        ButtonsInLine(); // the menu's radio item follows the filter in force
        return;
    }
    const int s = SelectedSpecies();
    const int count = ApplyTypeFilter(list_, model_.Store(), form->State());
    if (count > 0) {
        BuildPokemonList();
        RestoreSelection(s);
        return;
    }
    PokeFilterBtn->setChecked(true);
    PokeFilterByType->setChecked(true);
    ShowMessageBox("Error", "Nothing found.", BoxIcon::None);
    ButtonsInLine(); // the filter is off again; the list box is not rebuilt
}

// ---------------------------------------------------------------------------------
// Edition tabs and the page refresh

void PokemonPage::StepRomTab(int delta)
{
    {
        const QSignalBlocker block(RomTabs);
        RomTabs->setCurrentIndex(WrappedTabIndex(RomTabs->currentIndex(), RomTabs->count(), delta));
    }
    RomTabsChange();
}

void PokemonPage::RomTabsChange()
{
    const int e = EditionByName(ToAnsi(RomTabs->tabText(RomTabs->currentIndex())));
    if (e != 0)
        state_.CurrentEdition = e;
    PokemonImage->setCursor(e == kEditionCrystal ? Qt::PointingHandCursor : Qt::ArrowCursor);
    host_.UpdateAll();
}

void PokemonPage::RefreshPokemonPage()
{
    const int s = SelectedSpecies();
    const int unownShown = s == kUnownSpecies ? 1 : 0;
    if (unownShown != unownTabShown_) {
        host_.SetUnownTabVisible(unownShown == 1);
        unownTabShown_ = unownShown;
    }
    PokemonView v;
    v.species = s;
    v.edition = state_.CurrentEdition;
    v.versions = model_.Versions();
    v.forced = model_.ForceRefresh();
    v.fullRefresh = s != 0 && NeedsFullRefresh(state_, s, v.forced);
    if (s == kUnownSpecies && tabs_.unown)
        tabs_.unown->Refresh(v);
    if (s == 0) {
        if (view_.species != 0)
            ShowNoSpecies();
        return;
    }
    if (infoTabs_ && infoTabs_->isHidden())
        infoTabs_->show();
    view_ = v;
    if (v.fullRefresh)
        FullRefresh(v);
    else
        BetweenChanges(v);
}

void PokemonPage::RefreshShownTab()
{
    if (host_.ActiveInfoTab() == InfoTab::PokeMoves && tabs_.moves)
        tabs_.moves->RefreshWhileShown();
}

void PokemonPage::FullRefresh(const PokemonView& v)
{
    const int s = v.species;
    const DataStore& store = model_.Store();
    // What this refresh is for counts as shown before anything draws: a tab whose
    // drawing fails reports its error once, and the next tick does not try again.
    const int previous = state_.LastShownSpecies;
    state_.LastShownSpecies = s;
    state_.LastShownEdition = state_.CurrentEdition;
    fullRefreshFailed_ = true; // until it ends
    if (animation_.stop)
        animation_.stop();
    for (InfoTabRefresher* tab :
         {tabs_.evolutions, tabs_.moves, tabs_.breeding, tabs_.stats, tabs_.location,
          tabs_.eggMoves, tabs_.catchRatio, tabs_.battleChart})
        if (tab)
            tab->Refresh(v);

    if (EditionTabsChange(s, previous)) {
        const EditionTabs tabs = RebuildEditionTabs(s, state_.CurrentEdition);
        const QSignalBlocker block(RomTabs);
        while (RomTabs->count() > 0)
            RomTabs->removeTab(RomTabs->count() - 1);
        for (int e : tabs.editions)
            RomTabs->addTab(FromAnsi(EditionName(e)));
        RomTabs->setCurrentIndex(tabs.selectedIndex);
        state_.CurrentEdition = tabs.current;
    }
    state_.LastShownEdition = state_.CurrentEdition;

    const PokemonHeaderTexts t = MakeHeaderTexts(store, s);
    PokemonName->setText(FromAnsi(t.name));
    PokemonNr->setText(FromAnsi(t.officialNumber));
    EvolNr->setText(FromAnsi(t.evolutionNumber));
    Diz->setText(FromAnsi(t.description));
    PokemonType->setText(FromAnsi(t.type));
    HeightGB->setText(FromAnsi(t.heightGB));
    HeightEu->setText(FromAnsi(t.heightEu));
    WeightGB->setText(FromAnsi(t.weightGB));
    WeightEu->setText(FromAnsi(t.weightEu));

    const auto lines = EncyclopediaLines(store, state_.CurrentEdition, s);
    for (int i = 0; i < 6; ++i)
        Line[i]->setText(FromAnsi(lines[static_cast<std::size_t>(i)]));

    LoadImageFile(SpeciesPicturePath(state_.CurrentEdition, s), PokemonImage);
    ShowFootprint(s);
    if (tabs_.misc)
        tabs_.misc->Refresh(v);
    fullRefreshFailed_ = false;
    if (animation_.start)
        animation_.start(nullptr);
}

void PokemonPage::ShowNoSpecies()
{
    view_ = PokemonView{};
    // The next species selected, the same one included, gets a full refresh.
    state_.LastShownSpecies = 0;
    if (animation_.stop)
        animation_.stop();
    PokemonName->setText(QStringLiteral("NAME"));
    for (QLabel* l : {PokemonNr, EvolNr, Diz, PokemonType, HeightGB, HeightEu, WeightGB, WeightEu})
        l->clear();
    for (QLabel* l : Line)
        l->clear();
    PokemonImage->clearImage();
    PokemonImage->hide();
    Footprint->clearImage();
    Footprint->hide();
    if (infoTabs_)
        infoTabs_->hide();
}

void PokemonPage::ShowFootprint(int s)
{
    QImage loaded;
    ReadPictureFile(FootprintPath(s), loaded);
    const QImage print = MakeFootprint(loaded);
    if (print.isNull()) {
        // An unreadable footprint: no footprint rather than the previous one.
        Footprint->clearImage();
        Footprint->hide();
        return;
    }
    // White is transparent: a mask made from that colour.
    QPixmap shown = QPixmap::fromImage(print);
    shown.setMask(shown.createMaskFromColor(QColor(Qt::white), Qt::MaskInColor));
    Footprint->setImage(shown.toImage());
    Footprint->show();
}

void PokemonPage::BetweenChanges(const PokemonView& v)
{
    if (fullRefreshFailed_)
        return;
    const int s = v.species;
    // ShowEvolutionEntry and ShowPokemonLocation follow their lists, the battle chart
    // and the catch tab's game lines a version switched elsewhere; the other tabs'
    // follow-ups do nothing.
    for (InfoTabRefresher* tab :
         {tabs_.evolutions, tabs_.moves, tabs_.breeding, tabs_.stats, tabs_.location,
          tabs_.eggMoves, tabs_.catchRatio, tabs_.battleChart})
        if (tab)
            tab->Refresh(v);
    // A picture extracted after the species was selected shows up by itself.
    if (PokemonImage->isHidden())
        LoadImageFile(SpeciesPicturePath(state_.CurrentEdition, s), PokemonImage);
}

} // namespace qw
