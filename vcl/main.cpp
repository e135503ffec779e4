// The runtime's start-up: the application object first, then the program's entry, with
// what the platform hands an entry.
#include "vcl/TApplication.h"
#include "vcl/WinMain.h"
#include "vcl/backend.h"

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    vcl::EntryArguments entry = vcl::backend().startEntry(desktopFileName);
    return WinMain(entry.instance, nullptr, entry.commandLine.data(), entry.show);
}
