#include "ui/pokemon/BreedingTab.h"

#include <QFrame>

#include "data/Text.h"
#include "pokemon/PokeBreed.h"
#include "pokemon/PokeListLogic.h"
#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/widgets/Factory.h"
#include "ui/widgets/ImageLabel.h"
#include "ui/widgets/ListBox.h"
#include "ui/widgets/TextFit.h"

namespace qw {

BreedingTab::BreedingTab(const PageModel& model, Navigator& nav, QWidget* sheet)
    : model_(model), nav_(nav)
{
    using namespace poketab;
    const QFont bold = FixedFont(16, true);

    // NoBreedLbl and GenderlessLbl come first, so that the list and the gauge panel,
    // made after them, lie over them: each shows only while its cover is hidden.
    NoBreedLbl = new WrapLabel(QStringLiteral("This Pokemon does not breed."), sheet, 16);
    NoBreedLbl->setObjectName(QStringLiteral("NoBreedLbl"));
    NoBreedLbl->setFont(bold);
    NoBreedLbl->setGeometry(72, 79, 89, 65);

    BreedingCompatLbl = new WrapLabel(QStringLiteral("Breeding compatibility:"), sheet, 16);
    BreedingCompatLbl->setObjectName(QStringLiteral("BreedingCompatLbl"));
    BreedingCompatLbl->setFont(bold);
    BreedingCompatLbl->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    BreedingCompatLbl->setGeometry(48, 0, 155, 32);

    BreedingCompat = new ListBox(sheet, 15);
    BreedingCompat->SetFitsGlyphs(true);
    BreedingCompat->setObjectName(QStringLiteral("BreedingCompat"));
    BreedingCompat->setFont(FixedFont(15, true));
    BreedingCompat->setGeometry(56, 32, 129, 200);
    BreedingCompat->viewport()->setCursor(Qt::PointingHandCursor);
    // The caption's descenders above the list at every desktop scale.
    auto* caption = static_cast<WrapLabel*>(BreedingCompatLbl);
    PlaceBelowInk(
        caption, [caption](double f) { return caption->LowestInk(f); }, BreedingCompat);

    Bevel2 = new QFrame(sheet);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    Bevel2->setGeometry(244, 7, 3, 218);

    GenderLbl = MakeLabel(sheet, "GenderLbl", QRect(346, 8, 0, 0), QStringLiteral("Gender:"), bold);

    MaleS = new ImageLabel(sheet);
    MaleS->setObjectName(QStringLiteral("MaleS"));
    MaleS->setGeometry(288, 31, 11, 14);
    MaleS->setImage(MaleSignImage());
    FemaleS = new ImageLabel(sheet);
    FemaleS->setObjectName(QStringLiteral("FemaleS"));
    FemaleS->setGeometry(470, 31, 10, 14);
    FemaleS->setImage(FemaleSignImage());

    GenderlessLbl = new QLabel(QStringLiteral("GENDERLESS"), sheet);
    GenderlessLbl->setObjectName(QStringLiteral("GenderlessLbl"));
    GenderlessLbl->setFont(bold);
    GenderlessLbl->setAlignment(Qt::AlignCenter);
    GenderlessLbl->setGeometry(304, 31, 161, 17);

    GenderBox = new QFrame(sheet);
    GenderBox->setObjectName(QStringLiteral("GenderBox"));
    GenderBox->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    GenderBox->setLineWidth(1);
    GenderBox->setGeometry(304, 31, 161, 17);
    GenderGauge = new ImageLabel(GenderBox);
    GenderGauge->setObjectName(QStringLiteral("GenderGauge"));
    GenderGauge->setGeometry(1, 1, 159, 15);
    gauge_ = QImage(159, 15, QImage::Format_RGB32);
    gauge_.fill(kButtonFace);
    GenderGauge->setImage(gauge_);
    GenderL = new QLabel(GenderBox);
    GenderL->setObjectName(QStringLiteral("GenderL"));
    GenderL->setFont(FixedFont(16));
    GenderL->setAlignment(Qt::AlignCenter);
    GenderL->setGeometry(1, 1, 159, 15);
    GenderL->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette white = GenderL->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    GenderL->setPalette(white);

    // A mouse click (also on the entry already selected) or a key that moves the
    // selection; the selections the tab makes itself run nothing.
    QObject::connect(BreedingCompat, &QListWidget::itemClicked, sheet,
                     [this] { Guarded([this] { BreedingCompatClick(); }); });
    BreedingCompat->keyboardSelectionChanged = [this] {
        Guarded([this] { BreedingCompatClick(); });
    };
}

void BreedingTab::Refresh(const PokemonView& view)
{
    view_ = view;
    if (view.fullRefresh)
        RefreshBreedingTab(view.species);
}

void BreedingTab::RefreshBreedingTab(int s)
{
    const DataStore& ds = model_.Store();
    BreedingCompat->SetItems(BreedingCompatNames(ds, s));
    const bool breeds = BreedingCompat->count() > 0;
    BreedingCompat->setVisible(breeds);
    BreedingCompatLbl->setVisible(breeds);

    const GenderView g = DescribeGender(ds.GenderCode(s));
    if (g.genderless) {
        GenderBox->hide();
        MaleS->hide();
        FemaleS->hide();
        return;
    }
    GenderBox->show();
    MaleS->setVisible(g.maleSign);
    FemaleS->setVisible(g.femaleSign);
    GenderL->setText(FromAnsi(DrawGenderGauge(gauge_, g.maleShare)));
    GenderGauge->setImage(gauge_);
    GenderL->raise();
}

void BreedingTab::BreedingCompatClick()
{
    const std::string left = model_.Store().SpeciesName(view_.species);
    if (BreedingCompat->SelectedPosition() == 0)
        return;
    // The list holds the partner's own partners once the refresh has run.
    const int partner = SpeciesByName(model_.Store(), BreedingCompat->SelectedText());
    nav_.JumpToSpecies(partner, std::nullopt, [this, left] {
        for (int r = 0; r < BreedingCompat->count(); ++r)
            if (ToAnsi(BreedingCompat->item(r)->text()) == left) {
                BreedingCompat->SelectPosition(r + 1);
                break;
            }
    });
}

} // namespace qw
