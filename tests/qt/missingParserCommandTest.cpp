// The program when the parser library is missing: the dialog is still shown, the file is
// not parsed, the tree stays empty and no box appears.
#include <QTest>

#include "tests/qt/commandRunner.h"
#include "tests/qt/vclTestMain.h"

class MissingParserCommandTest : public QObject {
    Q_OBJECT

private slots:
    void leavesTheTreeEmptyAndSaysNothing() {
        CommandRunner runner;
        const QString path = runner.write(QStringLiteral("a.xml"), "<a><b/></a>");
        QCOMPARE(runner.parse(path), QString());
        QCOMPARE(runner.parse(path), QString());
    }
};

VCL_TEST_MAIN(MissingParserCommandTest)
#include "missingParserCommandTest.moc"
