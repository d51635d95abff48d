// The yardstick for the start-up of Bandrix: the least a Qt Widgets program of
// the same shape does, a 312 x 154 window filled by a two-page tab widget,
// shown and left right after its first paint, the way the Bandrix benchmark
// leaves.
#include <QApplication>
#include <QEvent>
#include <QTabWidget>
#include <QWidget>

namespace {

class TFirstPaintQuit : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Yardstick"));
    window.setFixedSize(312, 154);
    auto *tabs = new QTabWidget(&window);
    tabs->setGeometry(0, 0, 312, 154);
    tabs->addTab(new QWidget, QStringLiteral("Code"));
    tabs->addTab(new QWidget, QStringLiteral("Value"));
    TFirstPaintQuit quit;
    window.installEventFilter(&quit);
    window.show();
    return application.exec();
}
