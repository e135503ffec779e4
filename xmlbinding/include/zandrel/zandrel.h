#pragma once

#include <exception>

#include <expat.h>

// The expat functions the wrapper binds, in binding order. The one list declares the
// members and drives their look-up by the library's exact names ("XML_" + member name).
#define ZANDREL_ENTRY_POINTS(X)                                                                    \
    X(ParserCreate)                                                                                \
    X(SetUserData)                                                                                 \
    X(SetElementHandler)                                                                           \
    X(SetCharacterDataHandler)                                                                     \
    X(SetProcessingInstructionHandler)                                                             \
    X(SetDefaultHandler)                                                                           \
    X(SetUnparsedEntityDeclHandler)                                                                \
    X(SetNotationDeclHandler)                                                                      \
    X(Parse)                                                                                       \
    X(ParserFree)

// One expat parser, bound at run time. The library's callbacks arrive as calls of the
// virtual handlers below, which do nothing unless a subclass overrides them.
//
// Feed it yourself: `if (p.parserHandle) p.Parse(p.parserHandle, bytes, n, isFinal);`.
// `parserHandle` is null when the library, one of its functions or the parser could not be
// had; then nothing may be called. A handler's exception never unwinds through expat: the
// first one is kept, later events are dropped, and `rethrowHandlerException` raises it once
// `Parse` has returned; events reach the handlers again from then on.
class zandrel {
public:
#define ZANDREL_DECLARE_ENTRY_POINT(name) decltype(&::XML_##name) name = nullptr;
    ZANDREL_ENTRY_POINTS(ZANDREL_DECLARE_ENTRY_POINT)
#undef ZANDREL_DECLARE_ENTRY_POINT

    XML_Parser parserHandle = nullptr;
    // What the system's loader returned for the library; null when it could not be loaded.
    void* libraryHandle = nullptr;

    zandrel();
    ~zandrel();

    // The parser holds this object's address: it never moves.
    zandrel(const zandrel&) = delete;
    zandrel& operator=(const zandrel&) = delete;

    // Rethrows, and forgets, the exception a handler raised during the last `Parse`, if any.
    void rethrowHandlerException();

protected:
    // Called for each element start; `atts` alternates names and values, null-terminated.
    virtual void onStartElement(const XML_Char*, const XML_Char**) {}
    // Called for each element end.
    virtual void onEndElement(const XML_Char*) {}
    // Called for a stretch of character data, not NUL-terminated.
    virtual void onCharacterData(const XML_Char*, int) {}
    // Called for a processing instruction: target, data.
    virtual void onProcessingInstruction(const XML_Char*, const XML_Char*) {}
    // Called for everything no other handler covers: comments, the doctype, entity references.
    virtual void onDefault(const XML_Char*, int) {}
    // Called for an unparsed entity: entityName, base, systemId, publicId, notationName.
    virtual void onUnparsedEntityDecl(const XML_Char*, const XML_Char*, const XML_Char*,
                                      const XML_Char*, const XML_Char*) {}
    // Called for a notation: notationName, base, systemId, publicId.
    virtual void onNotationDecl(const XML_Char*, const XML_Char*, const XML_Char*,
                                const XML_Char*) {}

private:
    std::exception_ptr handlerException;

    // Keeps the exception being handled and tells the parser to call nothing more, so that
    // events need no check of their own.
    void keepHandlerException();

    // Registers the seven forwarders, in the order of the entry-point table, or none.
    void registerForwarders(bool forward);

    static void forwardStartElement(void* userData, const XML_Char* name, const XML_Char** atts);
    static void forwardEndElement(void* userData, const XML_Char* name);
    static void forwardCharacterData(void* userData, const XML_Char* s, int len);
    static void forwardProcessingInstruction(void* userData, const XML_Char* target,
                                             const XML_Char* data);
    static void forwardDefault(void* userData, const XML_Char* s, int len);
    static void forwardUnparsedEntityDecl(void* userData, const XML_Char* entityName,
                                          const XML_Char* base, const XML_Char* systemId,
                                          const XML_Char* publicId, const XML_Char* notationName);
    static void forwardNotationDecl(void* userData, const XML_Char* notationName,
                                    const XML_Char* base, const XML_Char* systemId,
                                    const XML_Char* publicId);
};
