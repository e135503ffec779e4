#include "vcl/TApplication.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

#include "vcl/qt/native.h"
#include "vcl/qt/qtString.h"
#include "vcl/qt/resourcePicture.h"

namespace {

// Qt finds no display where none is named, and then aborts with the advice to reinstall the
// program; such a start ends here with a word on what is missing instead.
void requireDisplay(const char* program) {
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        std::fprintf(
            stderr,
            "%s: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset)\n",
            program);
        std::exit(1);
    }
}

} // namespace

TApplication::TApplication(int& argc, char** argv)
    : TComponent(nullptr),
      platform((requireDisplay(argc ? argv[0] : "program"), std::make_unique<Native>(argc, argv))) {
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
