#include "ui/pokemon/MiscTab.h"

#include <QFontMetrics>

#include "data/Text.h"
#include "map/Obj.h"
#include "pokemon/Unown.h"
#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/widgets/Factory.h"

namespace qw {

MiscTab::MiscTab(const PageModel& model, Navigator& nav, QWidget* sheet) : model_(model), nav_(nav)
{
    using namespace poketab;
    const QFont plain = FixedFont(16);
    const QFont bold = FixedFont(16, true);

    Label3 =
        MakeLabel(sheet, "Label3", QRect(20, 24, 0, 0), QStringLiteral("Japanese name:"), plain);
    PokeJapName = MakeLabel(sheet, "PokeJapName", QRect(172, 24, 0, 0), QString(), bold);
    // Laid out for ten characters.
    PokeJapName->setMinimumWidth(
        QFontMetrics(bold).horizontalAdvance(QString(10, QLatin1Char('W'))));
    ObjHeldLbl = MakeLabel(sheet, "ObjHeldLbl", QRect(20, 48, 0, 0),
                           QStringLiteral("Objects held when caught:"), plain);
    ObjHeld1Lbl =
        MakeLabel(sheet, "ObjHeld1Lbl", QRect(20, 72, 0, 0), QStringLiteral("Seldom (8%):"), plain);
    ObjHeld2Lbl =
        MakeLabel(sheet, "ObjHeld2Lbl", QRect(20, 88, 0, 0), QStringLiteral("Often (25%):"), plain);
    ObjHeld3Lbl =
        MakeLabel(sheet, "ObjHeld3Lbl", QRect(20, 104, 0, 0), QStringLiteral("Always:"), plain);
    const char* const names[3] = {"ObjHeld1", "ObjHeld2", "ObjHeld3"};
    for (int k = 0; k < 3; ++k) {
        ObjHeld[k] =
            MakeLabel<ClickLabel>(sheet, names[k], QRect(148, 72 + 16 * k, 0, 0), QString(), bold);
        QObject::connect(ObjHeld[k], &ClickLabel::clicked, sheet,
                         [this, k] { Guarded([this, k] { PokeHeldObjClick(k); }); });
    }
}

void MiscTab::Refresh(const PokemonView& view)
{
    if (view.fullRefresh)
        RefreshMiscTab(view.species);
}

void MiscTab::RefreshMiscTab(int s)
{
    const DataStore& ds = model_.Store();
    poketab::SetFittedText(PokeJapName, ds.JapaneseName(s));
    const auto held = DescribeHeldItems(ds, s);
    for (int k = 0; k < 3; ++k) {
        const HeldItemView& v = held[static_cast<std::size_t>(k)];
        items_[static_cast<std::size_t>(k)] = v.link ? v.item : 0;
        poketab::SetFittedText(ObjHeld[k], v.text);
        ObjHeld[k]->setCursor(v.link ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
}

void MiscTab::PokeHeldObjClick(int k)
{
    CheckRange(k, 0, 2);
    const int item = items_[static_cast<std::size_t>(k)];
    if (item == 0)
        return;
    // Only the second generation has held items: in a first-generation game the item
    // opens in Crystal, as in a game whose list lacks it.
    const std::optional<ItemTarget> target =
        HeldItemTarget(model_.Store(), model_.GameInForce(), item);
    if (!target)
        return;
    if (target->game == model_.GameInForce())
        nav_.ShowHeldItem(item);
    else
        nav_.JumpToItemInGame(target->game, target->item);
}

} // namespace qw
