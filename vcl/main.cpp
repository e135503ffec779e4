// The runtime's start-up: the application object first, then the program's entry.
#include "vcl/TApplication.h"
#include "vcl/WinMain.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral(DESKTOP_FILE_NAME));
    QByteArray commandLine = QCoreApplication::arguments().mid(1).join(u' ').toLocal8Bit();
    // There are no module handles here: both instances are null.
    return WinMain(nullptr, nullptr, commandLine.data(), SW_SHOWDEFAULT);
}
