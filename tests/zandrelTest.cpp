// The binding against the system's expat: which handler each construct reaches, with
// which arguments, and the library's and parser's lifetimes.
#include <dlfcn.h>

#include <stdexcept>
#include <string>

#include <QTest>

#include "xmlbinding/zandrel.h"

namespace {

const char* const expatLibrary = "libexpat.so.1";

std::string text(const XML_Char* s) {
    return s ? std::string(s) : std::string("null");
}

// Writes every event into `log`, one entry per call. expat may hand one stretch of text
// over in several calls; adjacent stretches of the same kind are joined.
class Recorder : public zandrel {
public:
    std::string log;

    int parse(const std::string& document) {
        return Parse(parserHandle, document.data(), int(document.size()), 0);
    }

protected:
    void onStartElement(const XML_Char* name, const XML_Char** atts) override {
        entry("start(" + text(name));
        for (auto att = atts; *att; att += 2)
            log += " " + text(att[0]) + "=" + text(att[1]);
        log += ")";
    }
    void onEndElement(const XML_Char* name) override { entry("end(" + text(name) + ")"); }
    void onCharacterData(const XML_Char* s, int len) override { stretch("chars", s, len); }
    void onProcessingInstruction(const XML_Char* target, const XML_Char* data) override {
        entry("pi(" + text(target) + ", " + text(data) + ")");
    }
    void onDefault(const XML_Char* s, int len) override { stretch("default", s, len); }
    void onUnparsedEntityDecl(const XML_Char* entityName, const XML_Char* base,
                              const XML_Char* systemId, const XML_Char* publicId,
                              const XML_Char* notationName) override {
        entry("unparsed(" + text(entityName) + ", " + text(base) + ", " + text(systemId) + ", " +
              text(publicId) + ", " + text(notationName) + ")");
    }
    void onNotationDecl(const XML_Char* notationName, const XML_Char* base,
                        const XML_Char* systemId, const XML_Char* publicId) override {
        entry("notation(" + text(notationName) + ", " + text(base) + ", " + text(systemId) + ", " +
              text(publicId) + ")");
    }

private:
    std::string openStretch;

    void entry(const std::string& e) {
        openStretch.clear();
        log += (log.empty() ? "" : " ") + e;
    }
    void stretch(const std::string& kind, const XML_Char* s, int len) {
        const std::string part(s, size_t(len));
        if (openStretch == kind) {
            log.insert(log.size() - 1, part);
            return;
        }
        entry(kind + "[" + part + "]");
        openStretch = kind;
    }
};

// Overrides only the element handlers, as the tree builder does.
class ElementsOnly : public zandrel {
public:
    std::string log;

protected:
    void onStartElement(const XML_Char* name, const XML_Char**) override {
        log += "<" + text(name);
    }
    void onEndElement(const XML_Char* name) override { log += "/" + text(name); }
};

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws at the start of element "b".
class ThrowsAtB : public zandrel {
public:
    std::string log;

protected:
    void onStartElement(const XML_Char* name, const XML_Char**) override {
        if (text(name) == "b")
            throw Failure("no room for b");
        log += "<" + text(name);
    }
    void onEndElement(const XML_Char* name) override { log += "/" + text(name); }
    void onCharacterData(const XML_Char*, int) override { log += "#"; }
};

bool expatLoaded() {
    void* handle = dlopen(expatLibrary, RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle); // only drops the count this look-up added
    return handle != nullptr;
}

const char* const allKinds = "<?xml version='1.0'?><!DOCTYPE a [<!NOTATION n SYSTEM 's'>]>"
                             "<a x='1'>t<?p d?><!--c--><b/></a>";

} // namespace

class ZandrelTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // Nothing in this process may have opened expat yet, or the lifetime checks prove nothing.
        QVERIFY(!expatLoaded());
    }

    void events_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("events");
        QTest::addColumn<int>("result");

        QTest::newRow("attributes in order") << "<a z='3' x=\"1\" y='2'><b/></a>"
                                             << "start(a z=3 x=1 y=2) start(b) end(b) end(a)" << 1;
        QTest::newRow("character data") << "<a>hi there</a>"
                                        << "start(a) chars[hi there] end(a)" << 1;
        QTest::newRow("predefined entities and character references")
            << "<a>&lt;&amp;&#65;&#x42;</a>"
            << "start(a) chars[<&AB] end(a)" << 1;
        QTest::newRow("CDATA section")
            << "<a><![CDATA[x<y]]></a>"
            << "start(a) default[<![CDATA[] chars[x<y] default[]]>] end(a)" << 1;
        QTest::newRow("comment") << "<a><!-- c --></a>"
                                 << "start(a) default[<!-- c -->] end(a)" << 1;
        QTest::newRow("XML declaration") << "<?xml version='1.0'?><a/>"
                                         << "default[<?xml version='1.0'?>] start(a) end(a)" << 1;
        QTest::newRow("processing instructions")
            << "<?style href='s'?><a><?empty?></a>"
            << "pi(style, href='s') start(a) pi(empty, ) end(a)" << 1;
        QTest::newRow("doctype and internal entity reference")
            << "<!DOCTYPE a [<!ENTITY e '<b>x</b>'>]><a>&e;</a>"
            << "default[<!DOCTYPE a [<!ENTITY e '<b>x</b>'>]>] start(a) default[&e;] end(a)" << 1;
        QTest::newRow("unparsed entity and notations")
            << "<!DOCTYPE a [<!NOTATION n PUBLIC 'p'><!NOTATION m SYSTEM 's'>"
               "<!ENTITY e SYSTEM 'u' NDATA n><!ENTITY f PUBLIC 'q' 'v' NDATA m>]><a/>"
            << "default[<!DOCTYPE a [] notation(n, null, null, p) notation(m, null, s, null) "
               "default[<!ENTITY e SYSTEM 'u' NDATA ] unparsed(e, null, u, null, n) "
               "default[><!ENTITY f PUBLIC 'q' 'v' NDATA ] unparsed(f, null, v, q, m) "
               "default[>]>] start(a) end(a)"
            << 1;
        QTest::newRow("prefixed names as written")
            << "<p:a xmlns:p='urn:x' p:k='v'/>"
            << "start(p:a xmlns:p=urn:x p:k=v) end(p:a)" << 1;
        QTest::newRow("non-ASCII name as UTF-8")
            << QString::fromUtf8("<größe/>") << QString::fromUtf8("start(größe) end(größe)") << 1;
        QTest::newRow("unfinished document is held, not an error")
            << "<a><b/><c"
            << "start(a) start(b) end(b)" << 1;
        QTest::newRow("mismatched end tag stops the parse") << "<a><b></a><c/>"
                                                            << "start(a) start(b)" << 0;
        QTest::newRow("nothing") << ""
                                 << "" << 1;
    }

    void events() {
        QFETCH(QString, document);
        QFETCH(QString, events);
        QFETCH(int, result);

        Recorder recorder;
        QVERIFY(recorder.parserHandle);
        QCOMPARE(recorder.parse(document.toStdString()), result);
        QCOMPARE(QString::fromStdString(recorder.log), events);
    }

    void boundParserCarriesTheObject() {
        Recorder recorder;
        QVERIFY(recorder.libraryHandle);
        QVERIFY(recorder.parserHandle);
        QCOMPARE(XML_GetUserData(recorder.parserHandle), static_cast<void*>(&recorder));
    }

    void plainWrapperParsesWithoutEffect() {
        zandrel plain;
        QVERIFY(plain.parserHandle);
        QCOMPARE(int(plain.Parse(plain.parserHandle, allKinds, int(strlen(allKinds)), 1)), 1);
        QVERIFY_THROWS_NO_EXCEPTION(plain.rethrowHandlerException());
    }

    void subclassGetsOnlyWhatItOverrides() {
        ElementsOnly parser;
        QCOMPARE(int(parser.Parse(parser.parserHandle, allKinds, int(strlen(allKinds)), 1)), 1);
        QCOMPARE(QString::fromStdString(parser.log), "<a<b/b/a");
    }

    void wrappersSideBySideKeepTheirOwnParsers() {
        {
            Recorder first, second;
            QVERIFY(first.parserHandle != second.parserHandle);
            QCOMPARE(first.libraryHandle, second.libraryHandle);
            first.parse("<one><x");
            second.parse("<two><y");
            first.parse("/></one>");
            second.parse("/></two>");
            QCOMPARE(QString::fromStdString(first.log), "start(one) start(x) end(x) end(one)");
            QCOMPARE(QString::fromStdString(second.log), "start(two) start(y) end(y) end(two)");
        }
        QVERIFY(expatLoaded());

        Recorder later;
        QVERIFY(later.parserHandle);
        QCOMPARE(later.libraryHandle, dlopen(expatLibrary, RTLD_NOW | RTLD_NOLOAD));
        dlclose(later.libraryHandle); // the count the comparison's look-up added
        later.parse("<again/>");
        QCOMPARE(QString::fromStdString(later.log), "start(again) end(again)");
    }

    void handlerExceptionIsKeptUntilParseReturns() {
        ThrowsAtB parser;
        const std::string document = "<a>x<b>y</b><c/></a>";
        parser.Parse(parser.parserHandle, document.data(), int(document.size()), 0);
        QCOMPARE(QString::fromStdString(parser.log), "<a#");
        QVERIFY_THROWS_EXCEPTION(Failure, parser.rethrowHandlerException());
        parser.rethrowHandlerException(); // kept once: nothing left to raise
    }
};

QTEST_GUILESS_MAIN(ZandrelTest)
#include "zandrelTest.moc"
