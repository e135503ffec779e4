#pragma once

#include <exception>

#include "vcl/AnsiString.h"

// The base of the exceptions that the message loop and ShowException report to the user.
class Exception : public std::exception {
public:
    explicit Exception(const AnsiString& Msg) : Message(Msg) {}

    const char* what() const noexcept override { return Message.c_str(); }

    // What the user is told, in UTF-8.
    const AnsiString Message;
};
