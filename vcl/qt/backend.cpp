// The backend itself, and the platform's services that no peer gives.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QResource>
#include <QString>

#include "vcl/qt/peers.h"

namespace vcl {

Backend& backend() {
    static qt::Backend qtBackend;
    return qtBackend;
}

// The layer stores descriptions uncompressed: their bytes are the resource's data.
std::string_view qt::Backend::programResource(const std::string& name) {
    const QResource resource(QStringLiteral(":/") + QString::fromStdString(name));
    if (!resource.isValid())
        return {};
    return {reinterpret_cast<const char*>(resource.data()), std::size_t(resource.size())};
}

// Qt lays windows out in device-independent pixels, 96 to the inch, and scales the whole
// for denser screens itself.
int qt::Backend::screenPixelsPerInch() {
    return 96;
}

EntryArguments qt::Backend::startEntry(const char* desktopFileName) {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopFileName));
    const QByteArray commandLine = QCoreApplication::arguments().mid(1).join(u' ').toLocal8Bit();
    // No module handles here: the instance is null. SW_SHOWDEFAULT, as the platform's
    // entry is told when its starter names no other.
    return {nullptr, commandLine.toStdString(), 10};
}

} // namespace vcl
