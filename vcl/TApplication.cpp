#include "vcl/TApplication.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>

TApplication* Application = nullptr;

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    Application = this;
}

TApplication::~TApplication() {
    forms.clear();
    Application = nullptr;
}

void TApplication::Initialize() {
    QPixmap icon(QStringLiteral(":/MAINICON.xpm"));
    if (!icon.isNull())
        setWindowIcon(icon);
    if (platformTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&platformTexts);
}

void TApplication::SetTitle(const QString& value) {
    title = value;
    // Not the display name: Qt would append that to every window title.
    setApplicationName(value);
}

void TApplication::Run() {
    if (!mainForm)
        return;
    mainForm->show();
    exec();
}

void TApplication::ShowException(const Exception& exception) {
    QMessageBox box(QMessageBox::Critical, title, exception.Message, QMessageBox::Ok,
                    activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void TApplication::HandleEvent(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const Exception& exception) {
        ShowException(exception);
    } catch (const std::exception& exception) {
        ShowException(Exception(QString::fromLocal8Bit(exception.what())));
    } catch (...) {
        ShowException(Exception(QStringLiteral("Unknown exception")));
    }
}
