// The program's entry: the application object, its title, the main form, the message loop.
#include "vcl/WinMain.h"
#include "ui/zandrelExample.h"
#include "vcl/TApplication.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    try {
        Application->Initialize();
        Application->SetTitle("Sample zandrel application");
        Application->CreateForm<TFormMain>(&FormMain);
        Application->Run();
    } catch (Exception& exception) {
        Application->ShowException(exception);
    }
    return 0;
}
