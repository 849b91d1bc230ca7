#include "ui/pokemon/BattleChartTab.h"

#include <QLabel>

#include "data/Text.h"
#include "ui/Style.h"
#include "ui/widgets/Factory.h"

namespace qw {

namespace {

constexpr int kColumnX[BattleChartTab::kGroups] = {16, 192, 368};
constexpr int kEntryTop = 48;
constexpr int kEntryPitch = 15; // twelve resistances (a Steel type's) end at 228
constexpr int kEntryWidth = 150;
constexpr int kEntryHeight = 15;

void ShowEntry(QLabel* l, const QString& text, QRgb back, QRgb fore, bool filled)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor::fromRgb(back));
    p.setColor(QPalette::WindowText, QColor::fromRgb(fore));
    l->setPalette(p);
    l->setAutoFillBackground(filled);
    l->setText(text);
    l->show();
}

} // namespace

BattleChartTab::BattleChartTab(const PageModel& model, QWidget* sheet) : model_(model)
{
    BattleChartTitle =
        MakeLabel(sheet, "BattleChartTitle", QRect(16, 4, 504, 20), QString(), FixedFont(16, true));
    BattleChartTitle->setToolTip(
        QStringLiteral("The chart of the learnset version chosen on the moves tab"));
    const char* const names[kGroups] = {"WeakToLbl", "ResistsLbl", "ImmuneLbl"};
    const char* const captions[kGroups] = {"Weak to", "Resists", "Immune"};
    const char* const hints[kGroups] = {"Attacking types that hit it harder",
                                        "Attacking types that hit it less hard",
                                        "Attacking types that do nothing to it"};
    for (int g = 0; g < kGroups; ++g) {
        GroupLbl[g] = MakeLabel(sheet, names[g], QRect(kColumnX[g], 27, 0, 0),
                                QString::fromLatin1(captions[g]), FixedFont(16));
        GroupLbl[g]->setToolTip(QString::fromLatin1(hints[g]));
        for (int i = 0; i < kTypeCount; ++i) {
            const std::string name = std::string(names[g]) + "Entry" + std::to_string(i + 1);
            QLabel* e = MakeLabel(
                sheet, name.c_str(),
                QRect(kColumnX[g], kEntryTop + kEntryPitch * i, kEntryWidth, kEntryHeight),
                QString(), FixedFont(11, true));
            e->setIndent(4);
            e->hide();
            Entries[g][i] = e;
        }
    }
}

void BattleChartTab::Refresh(const PokemonView& view)
{
    // A version switched on the Moves page reaches this page without a full refresh.
    if (view.fullRefresh || view.species != shownSpecies_ ||
        view.versions.LearnsetVersion != shownVersion_)
        RefreshBattleChartTab(view.species, view.versions.LearnsetVersion);
}

void BattleChartTab::RefreshBattleChartTab(int species, int learnsetVersion)
{
    const DataStore& ds = model_.Store();
    shownSpecies_ = species;
    shownVersion_ = learnsetVersion;
    const BattleChartView v = DescribeBattleChart(ds, species, learnsetVersion);
    // Without the charts in the data, the tab stays empty.
    BattleChartTitle->setVisible(v.available);
    BattleChartTitle->setText(FromAnsi(v.title));
    const std::vector<TypeMatchup>* groups[kGroups] = {&v.weakTo, &v.resists, &v.immune};
    for (int g = 0; g < kGroups; ++g) {
        GroupLbl[g]->setVisible(v.available);
        const std::vector<TypeMatchup>& list = *groups[g];
        for (int i = 0; i < kTypeCount; ++i) {
            QLabel* e = Entries[g][i];
            e->setToolTip(QString());
            if (!v.available || i >= static_cast<int>(std::max<std::size_t>(list.size(), 1))) {
                e->hide();
                continue;
            }
            if (list.empty()) {
                ShowEntry(e, QStringLiteral("None"), kButtonFace, 0xFF000000, false);
                continue;
            }
            const TypeMatchup& m = list[static_cast<std::size_t>(i)];
            ShowEntry(e, FromAnsi(MatchupText(m)), TypeColour(m.type), TypeTextColour(m.type),
                      true);
            if (g == 0)
                e->setToolTip(FromAnsi(CounterHint(ds, v.counters[static_cast<std::size_t>(i)])));
            else if (m.foresight)
                e->setToolTip(QStringLiteral("Foresight removes this immunity"));
        }
    }
}

} // namespace qw
