#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>

#include "vcl/qt/peers.h"
#include "vcl/qt/resourcePicture.h"

namespace {

using namespace vcl;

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

class Application final : public ApplicationPeer {
public:
    Application(int& argc, char** argv) : application(argc, argv) {}

    void initialize(const AnsiString&) override {
        const QPixmap icon = resourcePicture(QStringLiteral(":/MAINICON"));
        if (!icon.isNull())
            QApplication::setWindowIcon(icon);
        if (platformTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(&platformTexts);
    }

    // Not the display name: Qt would append that to every window title.
    void setTitle(const AnsiString& title) override {
        QApplication::setApplicationName(toQString(title));
    }

    void run(FormPeer& mainForm) override {
        qt::widget(&mainForm)->show();
        QApplication::exec();
    }

    void showException(const AnsiString& title, const AnsiString& message) override {
        QMessageBox box(QMessageBox::Critical, toQString(title), toQString(message),
                        QMessageBox::Ok, QApplication::activeWindow());
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

private:
    QApplication application;
    QTranslator platformTexts;
};

} // namespace

std::unique_ptr<ApplicationPeer> qt::Backend::application(int& argc, char** argv) {
    requireDisplay(argc ? argv[0] : "program");
    return std::make_unique<Application>(argc, argv);
}
