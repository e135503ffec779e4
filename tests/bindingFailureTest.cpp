// The binding when the parser cannot be had. Built once per failure, each time against a
// binding that opens another library: PARSER_LIBRARY names it, EXPECTED_CALLS lists the
// calls a stand-in library must have seen (none for a library that does not exist).
#include <dlfcn.h>

#include <QTest>

#include "xmlbinding/zandrel.h"

class BindingFailureTest : public QObject {
    Q_OBJECT

private slots:
    void constructsWithoutParserAndCallsNothingMore() {
        {
            zandrel unbound;
            QVERIFY(!unbound.parserHandle);
            QCOMPARE(unbound.libraryHandle != nullptr, LIBRARY_LOADS);
        }
        if (!LIBRARY_LOADS)
            return;
        void* library = dlopen(PARSER_LIBRARY, RTLD_NOW | RTLD_NOLOAD);
        QVERIFY(library); // never unloaded
        auto calls = reinterpret_cast<const char* (*)()>(dlsym(library, "fakeExpatCalls"));
        QVERIFY(calls);
        QCOMPARE(calls(), EXPECTED_CALLS);
    }
};

QTEST_GUILESS_MAIN(BindingFailureTest)
#include "bindingFailureTest.moc"
