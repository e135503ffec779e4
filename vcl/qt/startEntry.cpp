// The program's entry, as the platform starts it; apart from the rest, since it needs the
// program's identity, which only programs define.
#include "vcl/platform.h"

#include <QGuiApplication>
#include <QString>

namespace vcl {

EntryArguments startEntry() {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopFileName));
    const QByteArray commandLine = QCoreApplication::arguments().mid(1).join(u' ').toLocal8Bit();
    // No module handles here: the instance is null. SW_SHOWDEFAULT, as the platform's
    // entry is told when its starter names no other.
    return {nullptr, commandLine.toStdString(), 10};
}

} // namespace vcl
