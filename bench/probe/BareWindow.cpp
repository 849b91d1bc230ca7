// The yardstick of bench_launch: a bare Qt window of the main window's client size
// (688 x 477) that closes on Esc.
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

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
    QApplication app(argc, argv);
    BareWindow w;
    w.resize(688, 477);
    w.show();
    return app.exec();
}

#include "BareWindow.moc"
