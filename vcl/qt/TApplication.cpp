/*
 * Ties the program's life to Qt: construction publishes the global application, Run shows the main
 * form and stays in Qt's message loop, and destruction takes the components down before the
 * platform part goes.
 */
#include "vcl/TApplication.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>

#include "vcl/qt/native.h"
#include "vcl/qt/qtString.h"
#include "vcl/qt/resourcePicture.h"

TApplication::TApplication(int& argc, char** argv)
    : TComponent(nullptr), platform(std::make_unique<Native>(argc, argv)) {
    Application = this;
}

// The forms first, while Qt still runs.
TApplication::~TApplication() {
    DestroyComponents();
    // Cleared only after the components are gone, so that their destructors still find the
    // application.
    Application = nullptr;
}

void TApplication::Initialize() {
    const QPixmap icon = resourcePicture(QStringLiteral(":/MAINICON"));
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
    if (platform->platformTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&platform->platformTexts);
}

void TApplication::SetTitle(const AnsiString& value) {
    title = value;
    // Not the display name: Qt would append that to every window title.
    QApplication::setApplicationName(toQString(value));
}

void TApplication::Run() {
    // Without a form there is no window whose closing could end the loop, so the loop is not
    // entered.
    if (!mainForm)
        return;
    vcl::qt::widget(*mainForm).show();
    QApplication::exec();
}

void TApplication::ShowException(const Exception& exception) {
    QMessageBox box(QMessageBox::Critical, toQString(title), toQString(exception.Message),
                    QMessageBox::Ok, QApplication::activeWindow());
    // Otherwise Qt guesses the format, and a message holding angle brackets could be rendered as
    // rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
