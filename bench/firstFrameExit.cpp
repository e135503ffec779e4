// Linked into a program for the start-up benchmark: the program quits as soon as a window of
// it has painted its first frame.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class FirstFrameExit : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            qApp->removeEventFilter(this);
            // After the paint has been handled and the frame flushed.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

void installFirstFrameExit() {
    qApp->installEventFilter(new FirstFrameExit);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFirstFrameExit)
