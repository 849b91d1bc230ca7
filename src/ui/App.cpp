#include "ui/App.h"

#include <QApplication>

#include "ui/ConfigForm.h"
#include "ui/LoadingForm.h"
#include "ui/MainForm.h"
#include "ui/OtherForms.h"

namespace qw {

AppWindows::~AppWindows() = default;

void InitApplication(QApplication& app)
{
    app.setApplicationName("Quenwick");
    app.setApplicationDisplayName("Quenwick");
    app.setQuitOnLastWindowClosed(true);
}

std::unique_ptr<AppWindows> StartProgram()
{
    auto w = std::make_unique<AppWindows>();
    auto splash = std::make_unique<TLoadingForm>();
    splash->ShowAndPaint();
    w->MainForm = std::make_unique<TMainForm>();
    w->started = w->MainForm->FormCreate();
    w->MapExtForm = std::make_unique<TMapExtForm>();
    w->FilterTypeForm = std::make_unique<TFilterTypeForm>();
    w->ConfigForm = std::make_unique<TConfigForm>(w->MainForm.get());
    splash.reset();
    if (w->started)
        w->MainForm->show();
    return w;
}

void StopProgram(std::unique_ptr<AppWindows> windows)
{
    if (windows && windows->MainForm)
        windows->MainForm->FormDestroy();
    windows.reset();
}

int RunQuenwick(int argc, char** argv)
{
    QApplication app(argc, argv);
    InitApplication(app);
    auto windows = StartProgram();
    if (windows->started)
        app.exec();
    StopProgram(std::move(windows));
    return 0;
}

} // namespace qw
