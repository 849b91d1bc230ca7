#include "ui/MainForm.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "data/Errors.h"
#include "data/Load.h"
#include "data/Paths.h"
#include "shell/UnRAR.h"
#include "ui/Dialogs.h"
#include "ui/LoadingForm.h"

namespace qw {
namespace {
void Pump() { QApplication::processEvents(); }
} // namespace

QImage LoadDataPicture(const std::string& programPath)
{
    QImage img;
    if (!img.load(QString::fromStdString(ToFsPath(programPath))))
        Fail(kFileNotFound);
    return img;
}

TMainForm::TMainForm()
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint),
      store_(std::make_unique<DataStore>()), tables_(std::make_unique<WorkingTables>())
{
    setObjectName("MainForm");
    setWindowTitle("Quenwick");
    setFixedSize(688, 477);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(688 / 2, 477 / 2));
    UpdateTimer = new QTimer(this);
    UpdateTimer->setObjectName("UpdateTimer");
    UpdateTimer->setInterval(50);
    connect(UpdateTimer, &QTimer::timeout, this, [this] { Guarded([this] { UpdateAll(); }); });
}

TMainForm::~TMainForm() { FormDestroy(); }

bool TMainForm::FormCreate()
{
    startStep_ = "extract";
    StartupStatusText = "Unpacking data...";
    if (ExtractArchive("Data.rar", Pump) != 0) {
        ShowMessageBox("Error !", QString::fromLatin1(kCannotUnpackText), BoxIcon::None);
        return false;
    }
    try {
        startStep_ = "load";
        StartupStatusText = "Loading data...";
        LoadDataStore(*store_, Pump);
        startStep_ = "map";
        Map2 = LoadDataPicture("Data\\Map2.bmp");
        startStep_ = "logo";
        OrqLogoImages.clear();
        for (int i = 0; i <= 29; ++i)
            OrqLogoImages.push_back(LoadDataPicture("Data\\Logo\\" + ZeroPaddedNumber(i, 2) + ".bmp"));
        StartupStatusText = "Initializing...";
        startStep_ = "lists";
        InitWorkingTables(*store_, *tables_);
        UpdateTimer->start();
        startStep_ = "done";
    } catch (const QuenwickError& e) {
        ShowErrorBox(e.what());
    }
    return true;
}

void TMainForm::FormDestroy()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    CancelExtraction = true;
    UpdateTimer->stop();
    TLoadingForm splash;
    splash.Label1->setText("Shutting down...");
    splash.ShowAndPaint();
    StartupStatusText = "Cleaning up...";
    DeleteFolderTree("Data", Pump);
    StartupStatusText = "Shutting down...";
    Pump();
}

void TMainForm::UpdateAll() {}

void TMainForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace qw
