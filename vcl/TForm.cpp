#include "vcl/TForm.h"

#include <QFile>
#include <QTimer>

#include "vcl/Exception.h"
#include "vcl/formDescription.h"

TForm::TForm(TComponent* Owner)
    : QWidget(qobject_cast<QWidget*>(Owner), Qt::Window), outerSize(size()) {}

void TForm::Load() {
    const QString name = QString::fromLatin1(metaObject()->className()).toUpper();
    QFile file(QStringLiteral(":/forms/%1.json").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Form description %1 not found").arg(name));
    loadFormDescription(*this, file.readAll(), name);
}

void TForm::SetWidth(int value) {
    outerSize.setWidth(value);
    fitFrame();
}

void TForm::SetHeight(int value) {
    outerSize.setHeight(value);
    fitFrame();
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window manager adds its frame after the window is mapped.
    QTimer::singleShot(0, this, &TForm::fitFrame);
}

void TForm::fitFrame() {
    resize(outerSize - (frameGeometry().size() - size()));
}
