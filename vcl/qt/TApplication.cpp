#include "vcl/qt/TApplication.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>

#include "vcl/qt/qtString.h"
#include "vcl/qt/resourcePicture.h"

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
}

TApplication::~TApplication() {
    forms.clear();
    Application = nullptr;
}

void TApplication::Initialize() {
    const QPixmap icon = resourcePicture(QStringLiteral(":/MAINICON"));
    if (!icon.isNull())
        setWindowIcon(icon);
    if (platformTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&platformTexts);
}

void TApplication::SetTitle(const AnsiString& value) {
    title = value;
    // Not the display name: Qt would append that to every window title.
    setApplicationName(toQString(value));
}

void TApplication::Run() {
    if (!mainForm)
        return;
    mainForm->show();
    exec();
}

void TApplication::ShowException(const Exception& exception) {
    QMessageBox box(QMessageBox::Critical, toQString(title), toQString(exception.Message),
                    QMessageBox::Ok, activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
