#include "ui/dialogs/LoadingForm.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

#include "data/Text.h"
#include "shell/Startup.h"
#include "ui/Dialogs.h"
#include "ui/Style.h"
#include "ui/WindowHints.h"

namespace qw {

TLoadingForm::TLoadingForm()
    : QWidget(nullptr,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("LoadingForm");
    setWindowTitle("Quenwick");
    setFixedSize(229, 49);
    Label1 = new QLabel("Initializing ...", this);
    Label1->setObjectName("Label1");
    Label1->setFont(FixedFont(19));
    Label1->move(16, 16);
    Label1->resize(213, 24);
    Timer1 = new QTimer(this);
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, [this] { Guarded([this] { Timer1Timer(); }); });
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = screen->availableGeometry();
        move(r.center() - QPoint(229 / 2, 49 / 2));
    }
}

void TLoadingForm::ShowAndPaint()
{
    show();
    repaint();
    QApplication::processEvents();
}

void TLoadingForm::showEvent(QShowEvent* e)
{
    // No caption buttons: written on the window before it is mapped.
    if (!e->spontaneous()) {
        SetToolbarWindowType(this);
        SetMotifHints(this, CaptionAndBorderOnly());
    }
    QWidget::showEvent(e);
    FormShow();
}

void TLoadingForm::hideEvent(QHideEvent* e)
{
    FormHide();
    QWidget::hideEvent(e);
}

void TLoadingForm::FormShow()
{
    phase_ = 0;
    Timer1->start();
}

void TLoadingForm::FormHide()
{
    Timer1->stop();
}

void TLoadingForm::Timer1Timer()
{
    phase_ += 20;
    Rgb c = SplashColor(phase_);
    QPalette pal = Label1->palette();
    pal.setColor(QPalette::WindowText, QColor(c.r, c.g, c.b));
    Label1->setPalette(pal);
    QString status = FromAnsi(StartupStatusText);
    if (Label1->text() != status)
        Label1->setText(status);
}

} // namespace qw
