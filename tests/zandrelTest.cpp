// The binding against the system's expat: which handler each construct reaches, with
// which arguments, and the library's and parser's lifetimes.
#include <doctest/doctest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include <zandrel/zandrel.h>

#include "tests/loadedLibrary.h"
#include "xmlbinding/parserLibrary.h"

namespace {

// Null becomes the word null, so an absent argument shows in a log and std::string never receives
// a null pointer.
std::string text(const XML_Char* s) {
    return s ? std::string(s) : std::string("null");
}

// Writes every event into `log`, one entry per call. expat may hand one stretch of text
// over in several calls; adjacent stretches of the same kind are joined.
class Recorder : public zandrel {
public:
    std::string log;

    // Passes the document as a non-final piece, so a later call can go on where this one stopped
    // and an unfinished document still returns 1.
    int parse(const std::string& document) {
        return Parse(parserHandle, document.data(), int(document.size()), 0);
    }

protected:
    void onStartElement(const XML_Char* name, const XML_Char** atts) override {
        // Opens the entry only; the attributes and the closing bracket are appended straight to
        // log. atts alternates names and values and ends with a null, so an element a with z='3'
        // gives start(a z=3).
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
    // The kind of the stretch that log ends with, or empty after any other entry.
    std::string openStretch;

    // Starts a new entry, with a space before it unless log is empty, and closes any open stretch
    // so that later text cannot join across it.
    void entry(const std::string& e) {
        openStretch.clear();
        log += (log.empty() ? "" : " ") + e;
    }
    void stretch(const std::string& kind, const XML_Char* s, int len) {
        // expat's text is not NUL-terminated, so len alone marks its end.
        const std::string part(s, size_t(len));
        if (openStretch == kind) {
            // log ends with the stretch's closing bracket here, so the new part goes just before
            // it: chars[<&] and A become chars[<&A].
            log.insert(log.size() - 1, part);
            return;
        }
        entry(kind + "[" + part + "]");
        // Set after entry, which clears it.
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

// A type of its own, so the checks on it show that the handler's exception comes back with its
// type intact.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws at the start of element "b".
class ThrowsAtB : public zandrel {
public:
    std::string log;

protected:
    void onStartElement(const XML_Char* name, const XML_Char**) override {
        // Throws before logging, so b leaves no trace in log.
        if (text(name) == "b")
            throw Failure("no room for b");
        log += "<" + text(name);
    }
    void onEndElement(const XML_Char* name) override { log += "/" + text(name); }
    void onCharacterData(const XML_Char*, int) override { log += "#"; }
};

bool expatLoaded() {
    return loadedLibrary(parserLibrary) != nullptr;
}

// The cases that use this pass it as the final piece, so it must stay a complete, well-formed
// document.
const char* const allKinds = "<?xml version='1.0'?><!DOCTYPE a [<!NOTATION n SYSTEM 's'>]>"
                             "<a x='1'>t<?p d?><!--c--><b/></a>";

} // namespace

// Nothing in this process may have opened expat yet, or the lifetime checks prove nothing.
TEST_CASE("expatIsNotLoadedBeforeTheFirstWrapper") {
    // Must run before any case that makes a wrapper: expat stays loaded once the wrappers are
    // gone, as a later case checks.
    REQUIRE(!expatLoaded());
}

TEST_CASE("events") {
    struct Row {
        const char* name;
        std::string document;
        std::string events;
        // What Parse returns: 1 while the text is accepted, 0 once expat reports an error.
        int result;
    };
    // The default handler receives what has no handler of its own, such as comments and the marks
    // around a CDATA section, so default[<![CDATA[] is the opening mark plus the log's own
    // bracket. It also receives the internal entity reference unexpanded, so the element b inside
    // e never starts. In the unparsed entity row, each entity declaration's default text breaks
    // off before the notation name, where its event comes.
    const Row rows[] = {
        {"attributes in order", "<a z='3' x=\"1\" y='2'><b/></a>",
         "start(a z=3 x=1 y=2) start(b) end(b) end(a)", 1},
        {"character data", "<a>hi there</a>", "start(a) chars[hi there] end(a)", 1},
        {"predefined entities and character references", "<a>&lt;&amp;&#65;&#x42;</a>",
         "start(a) chars[<&AB] end(a)", 1},
        {"CDATA section", "<a><![CDATA[x<y]]></a>",
         "start(a) default[<![CDATA[] chars[x<y] default[]]>] end(a)", 1},
        {"comment", "<a><!-- c --></a>", "start(a) default[<!-- c -->] end(a)", 1},
        {"XML declaration", "<?xml version='1.0'?><a/>",
         "default[<?xml version='1.0'?>] start(a) end(a)", 1},
        {"processing instructions", "<?style href='s'?><a><?empty?></a>",
         "pi(style, href='s') start(a) pi(empty, ) end(a)", 1},
        {"doctype and internal entity reference", "<!DOCTYPE a [<!ENTITY e '<b>x</b>'>]><a>&e;</a>",
         "default[<!DOCTYPE a [<!ENTITY e '<b>x</b>'>]>] start(a) default[&e;] end(a)", 1},
        {"unparsed entity and notations",
         "<!DOCTYPE a [<!NOTATION n PUBLIC 'p'><!NOTATION m SYSTEM 's'>"
         "<!ENTITY e SYSTEM 'u' NDATA n><!ENTITY f PUBLIC 'q' 'v' NDATA m>]><a/>",
         "default[<!DOCTYPE a [] notation(n, null, null, p) notation(m, null, s, null) "
         "default[<!ENTITY e SYSTEM 'u' NDATA ] unparsed(e, null, u, null, n) "
         "default[><!ENTITY f PUBLIC 'q' 'v' NDATA ] unparsed(f, null, v, q, m) "
         "default[>]>] start(a) end(a)",
         1},
        {"prefixed names as written", "<p:a xmlns:p='urn:x' p:k='v'/>",
         "start(p:a xmlns:p=urn:x p:k=v) end(p:a)", 1},
        {"non-ASCII name as UTF-8", "<größe/>", "start(größe) end(größe)", 1},
        {"unfinished document is held, not an error", "<a><b/><c", "start(a) start(b) end(b)", 1},
        {"mismatched end tag stops the parse", "<a><b></a><c/>", "start(a) start(b)", 0},
        {"nothing", "", "", 1},
    };
    for (const Row& row : rows) {
        INFO(std::string(row.name));
        Recorder recorder;
        REQUIRE(recorder.parserHandle);
        REQUIRE_EQ(recorder.parse(row.document), row.result);
        REQUIRE_EQ(recorder.log, row.events);
    }
}

TEST_CASE("boundParserCarriesTheObject") {
    Recorder recorder;
    REQUIRE(recorder.libraryHandle);
    REQUIRE(recorder.parserHandle);
    // expat hands this pointer to its callbacks, so it has to lead back to the object whose
    // handlers are to run.
    REQUIRE_EQ(XML_GetUserData(recorder.parserHandle), static_cast<void*>(&recorder));
}

TEST_CASE("plainWrapperParsesWithoutEffect") {
    zandrel plain;
    REQUIRE(plain.parserHandle);
    REQUIRE_EQ(int(plain.Parse(plain.parserHandle, allKinds, int(std::strlen(allKinds)), 1)), 1);
    plain.rethrowHandlerException(); // a kept exception fails the case
}

TEST_CASE("subclassGetsOnlyWhatItOverrides") {
    ElementsOnly parser;
    REQUIRE_EQ(int(parser.Parse(parser.parserHandle, allKinds, int(std::strlen(allKinds)), 1)), 1);
    REQUIRE_EQ(parser.log, "<a<b/b/a");
}

TEST_CASE("wrappersSideBySideKeepTheirOwnParsers") {
    {
        Recorder first, second;
        REQUIRE(first.parserHandle != second.parserHandle);
        REQUIRE_EQ(first.libraryHandle, second.libraryHandle);
        // The pieces alternate and the first two break off inside a tag, so a shared parser would
        // see one document's text run into the other's.
        first.parse("<one><x");
        second.parse("<two><y");
        first.parse("/></one>");
        second.parse("/></two>");
        REQUIRE_EQ(first.log, "start(one) start(x) end(x) end(one)");
        REQUIRE_EQ(second.log, "start(two) start(y) end(y) end(two)");
    }
    // Both wrappers are destroyed by now, yet the library is still loaded.
    REQUIRE(expatLoaded());

    Recorder later;
    REQUIRE(later.parserHandle);
    REQUIRE_EQ(later.libraryHandle, loadedLibrary(parserLibrary));
    later.parse("<again/>");
    REQUIRE_EQ(later.log, "start(again) end(again)");
}

// The first exception is kept and the rest of the piece reaches no handler; once it has
// been raised, the next piece reaches the handlers again.
TEST_CASE("handlerExceptionIsKeptUntilParseReturns") {
    ThrowsAtB parser;
    // The first piece holds a second b, which would throw again if it were forwarded. expat still
    // reads that piece to its end: only then can the second piece's end tag close a.
    const std::string first = "<a>x<b>y</b><b/><c/>", second = "<d/></a>";
    parser.Parse(parser.parserHandle, first.data(), int(first.size()), 0);
    // The start of a, then one mark for x; b threw, and y, the second b and c left nothing.
    REQUIRE_EQ(parser.log, "<a#");
    REQUIRE_THROWS_AS(parser.rethrowHandlerException(), Failure);
    parser.rethrowHandlerException(); // kept once: nothing left to raise
    parser.Parse(parser.parserHandle, second.data(), int(second.size()), 0);
    REQUIRE_EQ(parser.log, "<a#<d/d/a");
}

// Throws at the processing instruction "stop" and records every other event.
class ThrowsAtStop : public Recorder {
protected:
    void onProcessingInstruction(const XML_Char* target, const XML_Char* data) override {
        // Throws before Recorder logs it, so even the stop instruction is missing from the log.
        if (text(target) == "stop")
            throw Failure("stop");
        Recorder::onProcessingInstruction(target, data);
    }
};

// After a handler's exception no kind of event reaches a handler: declarations, text,
// instructions and the default handler's comments are dropped as elements are.
TEST_CASE("afterAHandlerExceptionNoKindOfEventIsForwarded") {
    ThrowsAtStop parser;
    // The stop instruction comes first, so each later construct would be logged if it got through.
    parser.parse(R"(<?stop?><!DOCTYPE r [<!NOTATION n SYSTEM "n.txt">)"
                 R"(<!ENTITY u SYSTEM "u.bin" NDATA n>]><r>text<?pi data?><!--c--><e/></r>)");
    REQUIRE_EQ(parser.log, "");
    REQUIRE_THROWS_AS(parser.rethrowHandlerException(), Failure);
}
