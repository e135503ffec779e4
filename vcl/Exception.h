#pragma once

#include <QString>

#include <exception>

// The base of the exceptions that the message loop and ShowException report to the user.
class Exception : public std::exception {
public:
    explicit Exception(const QString& message) : Message(message), bytes(message.toUtf8()) {}

    const char* what() const noexcept override { return bytes.constData(); }

    const QString Message;

private:
    const QByteArray bytes;
};
