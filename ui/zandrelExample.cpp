#include "ui/zandrelExample.h"

TFormMain* FormMain = nullptr;

TFormMain::TFormMain(TComponent* Owner) : TForm(Owner) {}

void TFormMain::BitBtnGoClick(TObject*) {}
