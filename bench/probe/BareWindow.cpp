// The yardsticks of bench_launch and bench/idle_cpu.py: a bare Qt window of the main
// window's client size (688 x 477) that closes on Esc; with the argument "logo", also
// a 100 x 50 picture that changes every 50 ms in the logo's place, shown the way the
// program shows its logo (its own 30 frames, X11 image requests without MIT-SHM).
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <vector>

class BareWindow : public QWidget {
    Q_OBJECT
  protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape)
            close();
        else
            QWidget::keyPressEvent(e);
    }
};

int main(int argc, char** argv)
{
    const bool logo = argc > 1 && std::strcmp(argv[1], "logo") == 0;
    if (logo && !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    QApplication app(argc, argv);
    BareWindow w;
    w.resize(688, 477);
    std::vector<QImage> frames;
    int frame = 0;
    QLabel* picture = nullptr;
    QTimer tick;
    if (logo) {
        picture = new QLabel(&w);
        picture->setGeometry(583, 8, 100, 50);
        picture->setAttribute(Qt::WA_OpaquePaintEvent);
        for (int i = 0; i < 30; ++i) {
            QImage img(100, 50, QImage::Format_RGB32);
            img.fill(qRgb(8 * i, 40, 255 - 8 * i));
            frames.push_back(img);
        }
        QObject::connect(&tick, &QTimer::timeout, [&] {
            frame = (frame + 1) % 30;
            picture->setPixmap(QPixmap::fromImage(frames[static_cast<std::size_t>(frame)]));
        });
        tick.start(50);
    }
    w.show();
    return app.exec();
}

#include "BareWindow.moc"
