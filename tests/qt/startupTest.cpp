// The program's entry, run in process: a normal start and end, and start-ups whose form
// description is missing or damaged.
#include <QTest>
#include <QTimer>

#include "tests/qt/boxWatcher.h"
#include "tests/qt/vclTestMain.h"
#include "ui/zandrelExample.h"
#include "vcl/WinMain.h"
#include "vcl/qt/peers.h"

namespace {

int runWinMain() {
    char commandLine[] = "";
    return WinMain(nullptr, nullptr, commandLine, 10); // SW_SHOWDEFAULT
}

} // namespace

// The description that the program carries, and a damaged one in its place. Qt declares the
// resource functions in the global namespace.
static void useNoDescription() {
    Q_CLEANUP_RESOURCE(ui);
}

static void useDamagedDescription() {
    Q_INIT_RESOURCE(startupTest);
}

static void setAsideDamagedDescription() {
    Q_CLEANUP_RESOURCE(startupTest);
}

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { setAsideDamagedDescription(); }
    // No title from an earlier start: each start sets its own before anything can fail.
    void init() { Application->SetTitle(""); }

    // Runs first, while the program's own description is in place.
    void showsTheMainFormAndEndsWhenItCloses() {
        QRect geometry;
        QString title;
        QTimer closer;
        closer.setInterval(10);
        connect(&closer, &QTimer::timeout, [&] {
            if (!FormMain || !vcl::qt::widget(*FormMain).isVisible())
                return;
            QWidget& form = vcl::qt::widget(*FormMain);
            geometry = form.frameGeometry();
            title = form.windowTitle();
            form.close();
        });
        closer.start();
        BoxWatcher watcher;

        QCOMPARE(runWinMain(), 0);
        QCOMPARE(title, QStringLiteral("FormMain"));
        QCOMPARE(geometry, QRect(187, 110, 326, 279));
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Sample zandrel application"));
        // The title is the name, not a display name, which Qt would append to every window
        // title: the display name still follows the name.
        QApplication::setApplicationName(QStringLiteral("probe"));
        QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("probe"));
        QApplication::setApplicationName(QStringLiteral("Sample zandrel application"));
        QVERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(watcher.boxes.size(), 0);
    }

    void startupFailuresAreShownAndNoWindowOpens_data() {
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << false << "Form description TFORMMAIN not found";
        QTest::newRow("damaged") << true << "Form description TFORMMAIN is damaged at offset";
    }

    void startupFailuresAreShownAndNoWindowOpens() {
        QFETCH(bool, damaged);
        QFETCH(QString, message);
        useNoDescription();
        if (damaged)
            useDamagedDescription();
        BoxWatcher watcher;

        QCOMPARE(runWinMain(), 0);
        QCOMPARE(watcher.boxes.size(), 1);
        const BoxWatcher::Box& box = watcher.boxes.front();
        QCOMPARE(box.title, QStringLiteral("Sample zandrel application"));
        QVERIFY2(box.text.startsWith(message), qPrintable(box.text));
        QCOMPARE(box.visibleWindows, QStringList());
        QVERIFY(!vcl::qt::widget(*FormMain).isVisible());
        if (damaged)
            setAsideDamagedDescription();
    }
};

VCL_TEST_MAIN(StartupTest)
#include "startupTest.moc"
