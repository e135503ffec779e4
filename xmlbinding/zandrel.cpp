#include <zandrel/zandrel.h>

#include <utility>

#include "xmlbinding/parserLibrary.h"

zandrel::zandrel() {
    libraryHandle = openLibrary(parserLibrary);
    if (!libraryHandle)
        return;

#define ZANDREL_LOOK_UP(name)                                                                      \
    name = reinterpret_cast<decltype(name)>(findFunction(libraryHandle, "XML_" #name));
    ZANDREL_ENTRY_POINTS(ZANDREL_LOOK_UP)
#undef ZANDREL_LOOK_UP

#define ZANDREL_FOUND(name) &&name
    if (!(true ZANDREL_ENTRY_POINTS(ZANDREL_FOUND)))
        return;
#undef ZANDREL_FOUND

    parserHandle = ParserCreate(nullptr);
    if (!parserHandle)
        return;

    SetUserData(parserHandle, this);
    registerForwarders(true);
}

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

zandrel::~zandrel() {
    if (parserHandle)
        ParserFree(parserHandle);
}

void zandrel::rethrowHandlerException() {
    if (!handlerException)
        return;
    registerForwarders(true);
    std::rethrow_exception(std::exchange(handlerException, nullptr));
}

void zandrel::keepHandlerException() {
    handlerException = std::current_exception();
    registerForwarders(false);
}

void zandrel::forwardStartElement(void* userData, const XML_Char* name, const XML_Char** atts) {
    dispatch<&zandrel::onStartElement>(userData, name, atts);
}

void zandrel::forwardEndElement(void* userData, const XML_Char* name) {
    dispatch<&zandrel::onEndElement>(userData, name);
}

void zandrel::forwardCharacterData(void* userData, const XML_Char* s, int len) {
    dispatch<&zandrel::onCharacterData>(userData, s, len);
}

void zandrel::forwardProcessingInstruction(void* userData, const XML_Char* target,
                                           const XML_Char* data) {
    dispatch<&zandrel::onProcessingInstruction>(userData, target, data);
}

void zandrel::forwardDefault(void* userData, const XML_Char* s, int len) {
    dispatch<&zandrel::onDefault>(userData, s, len);
}

void zandrel::forwardUnparsedEntityDecl(void* userData, const XML_Char* entityName,
                                        const XML_Char* base, const XML_Char* systemId,
                                        const XML_Char* publicId, const XML_Char* notationName) {
    dispatch<&zandrel::onUnparsedEntityDecl>(userData, entityName, base, systemId, publicId,
                                             notationName);
}

void zandrel::forwardNotationDecl(void* userData, const XML_Char* notationName,
                                  const XML_Char* base, const XML_Char* systemId,
                                  const XML_Char* publicId) {
    dispatch<&zandrel::onNotationDecl>(userData, notationName, base, systemId, publicId);
}
