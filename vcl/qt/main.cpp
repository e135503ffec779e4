// The runtime's start-up: the application object first, then the program's entry.
#include "vcl/TApplication.h"
#include "vcl/WinMain.h"
#include "vcl/desktopFileName.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopFileName));
    QByteArray commandLine = QCoreApplication::arguments().mid(1).join(u' ').toLocal8Bit();
    // There are no module handles here: both instances are null.
    return WinMain(nullptr, nullptr, commandLine.data(), SW_SHOWDEFAULT);
}
