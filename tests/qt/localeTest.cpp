// The platform's texts in the desktop's language, run under a German locale: the file
// dialog speaks German, the program's own texts stay as they are.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/qt/vclTestMain.h"
#include "ui/zandrelExample.h"
#include "vcl/qt/peers.h"

// Runs the click that opens the file dialog and, while that dialog is up, copies its title and
// button texts out through a timer; the comparisons wait until it has closed.
class LocaleTest : public QObject {
    Q_OBJECT

private slots:
    void theFileDialogSpeaksTheDesktopsLanguage() {
        Application->Initialize();
        Application->CreateForm<TFormMain>(&FormMain);
        vcl::qt::widget(*FormMain).show();
        QString title, open, cancel;
        QTimer reader;
        reader.setInterval(10);
        connect(&reader, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            // Ticks that come before the dialog is on the screen do nothing; the next one, 10 ms
            // later, looks again.
            if (!dialog || !dialog->isVisible())
                return;
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            title = dialog->windowTitle();
            // A button's text can hold an ampersand that marks its shortcut key; it is taken out
            // so that the plain word is compared.
            open = buttons->button(QDialogButtonBox::Open)->text().remove(u'&');
            cancel = buttons->button(QDialogButtonBox::Cancel)->text().remove(u'&');
            dialog->reject();
        });
        // Started before the click, because the comparisons below count on the click returning
        // only once the dialog has been rejected, which the timer does.
        reader.start();
        QTest::mouseClick(&vcl::qt::button(*FormMain->BitBtnGo), Qt::LeftButton);

        QCOMPARE(title, QStringLiteral("\u00d6ffnen"));
        QCOMPARE(open, QStringLiteral("\u00d6ffnen"));
        QCOMPARE(cancel, QStringLiteral("Abbrechen"));
        QCOMPARE(vcl::qt::widget(*FormMain).windowTitle(), QStringLiteral("FormMain"));
        QCOMPARE(vcl::qt::button(*FormMain->BitBtnGo).text(), QStringLiteral("Parse file"));
    }
};

VCL_TEST_MAIN(LocaleTest)
#include "localeTest.moc"
