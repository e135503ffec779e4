/* A stand-in for the parser library that records what its callers do. Every function it
 * has records its name, XML_Parse also what it was given; fakeExpatCalls() tells which were
 * called, fakeExpatReset() forgets them. Given bytes that start with "</", XML_Parse reports
 * the end of an element "e" that never started, as expat itself never does. Built three times: as
 * is, with FAKE_EXPAT_NULL_PARSER its XML_ParserCreate fails, with FAKE_EXPAT_NO_PARSER_FREE it
 * lacks XML_ParserFree. */
#include <expat.h>
#include <stdio.h>
#include <string.h>

static char calls[8192];
static void* user;
static XML_EndElementHandler endElement;

static void record(const char* name) {
    strncat(calls, name, sizeof calls - strlen(calls) - 1);
    strncat(calls, ",", sizeof calls - strlen(calls) - 1);
}

const char* fakeExpatCalls(void) {
    return calls;
}

void fakeExpatReset(void) {
    calls[0] = 0;
}

XML_Parser XMLCALL XML_ParserCreate(const XML_Char* encoding) {
    (void)encoding;
    record("XML_ParserCreate");
#ifdef FAKE_EXPAT_NULL_PARSER
    return NULL;
#else
    static int dummyParser;
    return (XML_Parser)&dummyParser;
#endif
}

void XMLCALL XML_SetUserData(XML_Parser parser, void* userData) {
    (void)parser;
    user = userData;
    record("XML_SetUserData");
}

void XMLCALL XML_SetElementHandler(XML_Parser parser, XML_StartElementHandler start,
                                   XML_EndElementHandler end) {
    (void)parser, (void)start;
    endElement = end;
    record("XML_SetElementHandler");
}

void XMLCALL XML_SetCharacterDataHandler(XML_Parser parser, XML_CharacterDataHandler handler) {
    (void)parser, (void)handler;
    record("XML_SetCharacterDataHandler");
}

void XMLCALL XML_SetProcessingInstructionHandler(XML_Parser parser,
                                                 XML_ProcessingInstructionHandler handler) {
    (void)parser, (void)handler;
    record("XML_SetProcessingInstructionHandler");
}

void XMLCALL XML_SetDefaultHandler(XML_Parser parser, XML_DefaultHandler handler) {
    (void)parser, (void)handler;
    record("XML_SetDefaultHandler");
}

void XMLCALL XML_SetUnparsedEntityDeclHandler(XML_Parser parser,
                                              XML_UnparsedEntityDeclHandler handler) {
    (void)parser, (void)handler;
    record("XML_SetUnparsedEntityDeclHandler");
}

void XMLCALL XML_SetNotationDeclHandler(XML_Parser parser, XML_NotationDeclHandler handler) {
    (void)parser, (void)handler;
    record("XML_SetNotationDeclHandler");
}

enum XML_Status XMLCALL XML_Parse(XML_Parser parser, const char* s, int len, int isFinal) {
    char call[1024];
    (void)parser;
    snprintf(call, sizeof call, "XML_Parse(%d,%d,%.*s)", len, isFinal, len < 900 ? len : 900, s);
    record(call);
    if (len >= 2 && s[0] == '<' && s[1] == '/' && endElement)
        endElement(user, "e");
    return XML_STATUS_OK;
}

#ifndef FAKE_EXPAT_NO_PARSER_FREE
void XMLCALL XML_ParserFree(XML_Parser parser) {
    (void)parser;
    record("XML_ParserFree");
}
#endif
