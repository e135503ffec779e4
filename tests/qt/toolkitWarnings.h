#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

#include <stdexcept>
#include <utility>

// Notes every warning and critical message the toolkit prints while this lives, on any
// thread, and passes each message on to the handler before it (Qt Test's log, or the
// terminal); a fatal message ends the program anyway. One at a time: the toolkit has a single
// handler. Not noted: a platform's notes that it cannot do what a display does (the offscreen
// one the tests run on cannot raise a window or grab the keyboard).
class ToolkitWarnings {
public:
    ToolkitWarnings() {
        QMutexLocker lock(&mutex);
        if (current)
            throw std::logic_error("toolkit warnings are already noted");
        current = this;
        previous = qInstallMessageHandler(note);
    }
    // Gives the handler back, unless another has taken its place meanwhile (Qt Test gives
    // back its own as its run ends): that one stays.
    ~ToolkitWarnings() {
        QMutexLocker lock(&mutex);
        if (const QtMessageHandler installed = qInstallMessageHandler(previous); installed != note)
            qInstallMessageHandler(installed);
        current = nullptr;
    }
    ToolkitWarnings(const ToolkitWarnings&) = delete;
    ToolkitWarnings& operator=(const ToolkitWarnings&) = delete;

    // The messages noted since the last call, each after the one before and a "; "; empty
    // when there were none.
    QString take() {
        QMutexLocker lock(&mutex);
        return std::exchange(messages, {}).join(QStringLiteral("; "));
    }

private:
    static void note(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        QtMessageHandler passOn = nullptr;
        {
            QMutexLocker lock(&mutex);
            if (current && (type == QtWarningMsg || type == QtCriticalMsg) &&
                !message.startsWith(QLatin1String("This plugin does not support ")))
                current->messages << message;
            passOn = previous;
        }
        passOn(type, context, message);
    }

    // The handler's state, which a message on another thread may reach as this goes.
    static inline QMutex mutex;
    static inline ToolkitWarnings* current = nullptr;
    static inline QtMessageHandler previous = nullptr;
    QStringList messages;
};
