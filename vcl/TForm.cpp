#include "vcl/TForm.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFile>

#include "vcl/Exception.h"
#include "vcl/formDescription.h"

namespace {

// To assistive technology a form is a window named by its caption; Qt would take a plain
// widget for a part of some other window.
QAccessibleInterface* accessibleForm(const QString&, QObject* object) {
    auto* form = qobject_cast<TForm*>(object);
    return form ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

} // namespace

TForm::TForm(TComponent* Owner)
    : QWidget(qobject_cast<QWidget*>(Owner), Qt::Window), place(pos()), outerSize(size()) {
    static const bool accessible = (QAccessible::installFactory(accessibleForm), true);
    Q_UNUSED(accessible);
}

void TForm::Load() {
    const QString name = QString::fromLatin1(metaObject()->className()).toUpper();
    QFile file(QStringLiteral(":/forms/%1.json").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Form description %1 not found").arg(name));
    loadFormDescription(*this, file.readAll(), name);
}

void TForm::SetLeft(int value) {
    place.setX(value);
    move(place);
}

void TForm::SetTop(int value) {
    place.setY(value);
    move(place);
}

void TForm::SetWidth(int value) {
    outerSize.setWidth(value);
    resize(outerSize - frame);
}

void TForm::SetHeight(int value) {
    outerSize.setHeight(value);
    resize(outerSize - frame);
}

bool TForm::event(QEvent* event) {
    if (!framed && (event->type() == QEvent::Show || event->type() == QEvent::Move))
        fitFrame();
    return QWidget::event(event);
}

void TForm::fitFrame() {
    const QSize reported = frameGeometry().size() - size();
    if (reported.isNull() || windowState() != Qt::WindowNoState)
        return;
    framed = true;
    frame = reported;
    move(place);
    resize(outerSize - frame);
}
