// What the parse command hands the parser library, recorded by a stand-in for it: one parse
// call with exactly the bytes read, never the last piece, and the parser freed on every path.
#include <dlfcn.h>

#include <QTest>

#include "tests/qt/commandRunner.h"
#include "tests/qt/vclTestMain.h"

class ParseCallsTest : public QObject {
    Q_OBJECT

    std::optional<CommandRunner> runner;
    const char* (*calls)() = nullptr;
    void (*reset)() = nullptr;

    static QByteArray created() {
        return "XML_ParserCreate,XML_SetUserData,XML_SetElementHandler,"
               "XML_SetCharacterDataHandler,XML_SetProcessingInstructionHandler,"
               "XML_SetDefaultHandler,XML_SetUnparsedEntityDeclHandler,"
               "XML_SetNotationDeclHandler,";
    }

private slots:
    // The stand-in is loaded by the first command; it stays loaded.
    void initTestCase() {
        runner.emplace();
        QCOMPARE(runner->parse(std::nullopt), QString());
        void* library = dlopen(PARSER_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
        QVERIFY(library);
        calls = reinterpret_cast<const char* (*)()>(dlsym(library, "fakeExpatCalls"));
        reset = reinterpret_cast<void (*)()>(dlsym(library, "fakeExpatReset"));
        QVERIFY(calls && reset);
    }

    void handsOverExactlyTheBytesRead_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QByteArray>("parsed");
        QTest::newRow("short") << QByteArray("<a>") << QByteArray("XML_Parse(3,0,<a>),");
        QTest::newRow("empty") << QByteArray() << QByteArray("XML_Parse(0,0,),");
        const QByteArray first512 = QByteArray("<r>") + QByteArray(509, 'x');
        QTest::newRow("longer than 512")
            << first512 + "</r>" + QByteArray(300, 'y') << "XML_Parse(512,0," + first512 + "),";
    }

    void handsOverExactlyTheBytesRead() {
        QFETCH(QByteArray, content);
        QFETCH(QByteArray, parsed);
        const QString path = runner->write(QStringLiteral("file.xml"), content);
        reset();
        QCOMPARE(runner->parse(path), QString());
        QCOMPARE(QByteArray(calls()), created() + parsed + "XML_ParserFree,");
    }

    void parsesNothingWithoutAFile_data() {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("cannot be opened") << false;
    }

    void parsesNothingWithoutAFile() {
        QFETCH(bool, cancel);
        reset();
        std::optional<QString> path;
        if (!cancel)
            path = runner->path(QStringLiteral("gone.xml"));
        QCOMPARE(runner->parse(path), QString());
        QCOMPARE(QByteArray(calls()), created() + "XML_ParserFree,");
    }

    // expat pairs every end with a start; a library that does not leaves the tree as it is.
    void anEndWithoutAStartChangesNothing() {
        const QString path = runner->write(QStringLiteral("end.xml"), "</e>");
        reset();
        QCOMPARE(runner->parse(path), QString());
        QCOMPARE(QByteArray(calls()), created() + "XML_Parse(4,0,</e>),XML_ParserFree,");
    }
};

VCL_TEST_MAIN(ParseCallsTest)
#include "parseCallsTest.moc"
