#pragma once

#include <expat.h>

// Registers on `parser` a callback that does nothing for each kind of event besides
// elements, as the wrapper registers one for each: character data, processing
// instructions, the default, unparsed entities and notations.
inline void registerEmptyCallbacks(XML_Parser parser) {
    XML_SetCharacterDataHandler(parser, [](void*, const XML_Char*, int) {});
    XML_SetProcessingInstructionHandler(parser, [](void*, const XML_Char*, const XML_Char*) {});
    XML_SetDefaultHandler(parser, [](void*, const XML_Char*, int) {});
    XML_SetUnparsedEntityDeclHandler(parser,
                                     [](void*, const XML_Char*, const XML_Char*, const XML_Char*,
                                        const XML_Char*, const XML_Char*) {});
    XML_SetNotationDeclHandler(
        parser, [](void*, const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*) {});
}
