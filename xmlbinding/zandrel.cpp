/*
 * Binds expat at run time and turns its C callbacks into virtual calls on the wrapper object. The
 * constructor opens the library, looks up the functions, creates the parser and registers static
 * forwarders with the object as user data. When a handler throws, the exception is stored and the
 * forwarders are taken off, so parsing goes on in silence. Callers need rethrowHandlerException
 * after Parse: until it runs, the failure stays unseen and no further events arrive.
 */
#include <zandrel/zandrel.h>

#include <utility>

#include "xmlbinding/libraryLoader.h"
#include "xmlbinding/parserLibrary.h"

zandrel::zandrel() {
    libraryHandle = zandrelLoader::openLibrary(parserLibrary);
    if (!libraryHandle)
        return;

#define ZANDREL_LOOK_UP(name)                                                                      \
    name = reinterpret_cast<decltype(name)>(                                                       \
        zandrelLoader::findFunction(libraryHandle, "XML_" #name));
    // Each look-up runs even when an earlier one failed; for Parse it asks for "XML_Parse". The
    // test below needs all ten, so one missing function leaves parserHandle null.
    ZANDREL_ENTRY_POINTS(ZANDREL_LOOK_UP)
#undef ZANDREL_LOOK_UP

#define ZANDREL_FOUND(name) &&name
    if (!(true ZANDREL_ENTRY_POINTS(ZANDREL_FOUND)))
        return;
#undef ZANDREL_FOUND

    parserHandle = ParserCreate(nullptr);
    if (!parserHandle)
        return;

    // The forwarders cast this pointer back to the object, so it is set before they are
    // registered.
    SetUserData(parserHandle, this);
    registerForwarders(true);
}

// May run inside a callback, where expat allows handlers to be changed; a null takes a handler
// off.
void zandrel::registerForwarders(bool forward) {
    SetElementHandler(parserHandle, forward ? forwardStartElement : nullptr,
                      forward ? forwardEndElement : nullptr);
    SetCharacterDataHandler(parserHandle, forward ? forwardCharacterData : nullptr);
    SetProcessingInstructionHandler(parserHandle, forward ? forwardProcessingInstruction : nullptr);
    // Not the expanding variant: references to internal entities reach onDefault as written,
    // and stay unexpanded while nothing is forwarded.
    SetDefaultHandler(parserHandle, forward ? forwardDefault : nullptr);
    SetUnparsedEntityDeclHandler(parserHandle, forward ? forwardUnparsedEntityDecl : nullptr);
    SetNotationDeclHandler(parserHandle, forward ? forwardNotationDecl : nullptr);
}

// The constructor sets parserHandle only once every function was found, so a parser to free
// implies that ParserFree is bound.
zandrel::~zandrel() {
    if (parserHandle)
        ParserFree(parserHandle);
}

void zandrel::rethrowHandlerException() {
    if (!handlerException)
        return;
    // Done before the throw, which leaves the function. The exchange empties the member first, so
    // the same exception is not raised twice.
    registerForwarders(true);
    std::rethrow_exception(std::exchange(handlerException, nullptr));
}

// Must run inside a catch block, where current_exception has something to return. Parse is not
// stopped: it reads on, and its result tells only of the XML, not of the handler's failure.
void zandrel::keepHandlerException() {
    handlerException = std::current_exception();
    registerForwarders(false);
}

// The body of a forwarder: `call`, a handler's call on the object given as user data, with
// its exception kept. Written out as a plain virtual call, so that the compiler can skip the
// call to a handler that is not overridden.
#define ZANDREL_FORWARD(call)                                                                      \
    auto& self = *static_cast<zandrel*>(userData);                                                 \
    try {                                                                                          \
        self.call;                                                                                 \
    } catch (...) {                                                                                \
        self.keepHandlerException();                                                               \
    }

// If the handler throws at the start of `<a>`, the forwarders are gone before `</a>` is read, so
// onEndElement is not called for it.
void zandrel::forwardStartElement(void* userData, const XML_Char* name, const XML_Char** atts) {
    ZANDREL_FORWARD(onStartElement(name, atts))
}

void zandrel::forwardEndElement(void* userData, const XML_Char* name) {
    ZANDREL_FORWARD(onEndElement(name))
}

void zandrel::forwardCharacterData(void* userData, const XML_Char* s, int len) {
    ZANDREL_FORWARD(onCharacterData(s, len))
}

void zandrel::forwardProcessingInstruction(void* userData, const XML_Char* target,
                                           const XML_Char* data) {
    ZANDREL_FORWARD(onProcessingInstruction(target, data))
}

void zandrel::forwardDefault(void* userData, const XML_Char* s, int len) {
    ZANDREL_FORWARD(onDefault(s, len))
}

// The base arrives null unless XML_SetBase was called, which the wrapper does not do; publicId is
// null when the declaration gives only a system identifier.
void zandrel::forwardUnparsedEntityDecl(void* userData, const XML_Char* entityName,
                                        const XML_Char* base, const XML_Char* systemId,
                                        const XML_Char* publicId, const XML_Char* notationName) {
    ZANDREL_FORWARD(onUnparsedEntityDecl(entityName, base, systemId, publicId, notationName))
}

// A notation may be declared with a public identifier alone, so systemId can be null here too.
void zandrel::forwardNotationDecl(void* userData, const XML_Char* notationName,
                                  const XML_Char* base, const XML_Char* systemId,
                                  const XML_Char* publicId) {
    ZANDREL_FORWARD(onNotationDecl(notationName, base, systemId, publicId))
}

#undef ZANDREL_FORWARD
