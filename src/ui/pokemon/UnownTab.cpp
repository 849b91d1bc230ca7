#include "ui/pokemon/UnownTab.h"

#include <QFrame>
#include <QKeyEvent>

#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/widgets/Factory.h"
#include "ui/widgets/ImageLabel.h"
#include "ui/widgets/ListBox.h"

namespace qw {

UnownTab::UnownTab(const PageModel& model, PageHost& host, QWidget* sheet)
    : model_(model), host_(host)
{
    using namespace poketab;
    UnownList = new ListBox(sheet, 15);
    UnownList->SetFitsGlyphs(true);
    UnownList->setObjectName(QStringLiteral("UnownList"));
    UnownList->setFont(FixedFont(15, true));
    UnownList->setGeometry(8, 8, 41, 217);
    std::vector<std::string> letters;
    for (int n = 1; n <= kUnownForms; ++n)
        letters.push_back(UnownLetter(n));
    UnownList->SetItems(letters);

    UnownCapital =
        MakeLabel(sheet, "UnownCapital", QRect(104, 16, 0, 0), QString(), FixedFont(27, true));
    UnownName = MakeLabel(sheet, "UnownName", QRect(121, 22, 0, 0), QString(), FixedFont(19));

    const PicturePanel panel =
        MakePicturePanel(sheet, "UnownImagePanel", "UnownImage", 86, 46, 174, 174);
    UnownImagePanel = panel.panel;
    UnownImage = panel.image;

    UnownList->keyDown = [this](QKeyEvent* e) {
        bool swallow = false;
        Guarded([&] { swallow = UnownListKeyDown(e); });
        return swallow;
    };
}

void UnownTab::RefreshUnownTab()
{
    if (UnownList->SelectedPosition() == 0)
        UnownList->SelectPosition(1);
    const int n = UnownList->SelectedPosition();
    if (!memo_.Changed(n))
        return;
    LoadImageFile(UnownPicturePath(n), UnownImage);
    poketab::SetFittedText(UnownCapital, UnownLetter(n));
    poketab::SetFittedText(UnownName, UnownWordText(model_.Store(), n));
}

void UnownTab::Refresh(const PokemonView& view)
{
    if (view.species == kUnownSpecies)
        RefreshUnownTab();
}

bool UnownTab::UnownListKeyDown(QKeyEvent* e)
{
    return host_.HandleGlobalKey(e);
}

} // namespace qw
