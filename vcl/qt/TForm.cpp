#include "vcl/qt/TForm.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFile>

#include <cstdlib>
#include <string>

#include "vcl/Exception.h"
#include "vcl/formDescription.h"
#include "vcl/qt/TWinControl.h"
#include "vcl/qt/qtString.h"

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
    formFont.OnChange = [this] { applyFont(); };
}

void TForm::Load(const TPublished& published) {
    const std::string name = published.DescriptionName();
    QFile file(QStringLiteral(":/") + QString::fromStdString(name));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception("Form description " + name + " not found");
    const QByteArray description = file.readAll();
    loadFormDescription(*this, published,
                        std::string_view(description.constData(), std::size_t(description.size())),
                        name);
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

void TForm::SetCaption(const AnsiString& value) {
    setWindowTitle(toQString(value));
}

// A widget joins the end of the focus chain when it gets its parent, so re-parenting the
// controls in tab order gives the chain that order (QWidget::setTabOrder cannot move the
// first widget of a chain in Qt 6.4).
// A control taken off the form and put back comes last in its focus chain, with the
// widgets inside it. Meanwhile it waits on a widget with the form's font: on one with
// another font, it would measure itself again in that one, and again when it is back.
void TForm::SetTabOrder(const std::vector<TWinControl*>& controls) {
    QWidget shelf;
    shelf.setFont(font());
    for (TWinControl* control : controls) {
        control->widget.setParent(&shelf);
        control->widget.setParent(this);
    }
}

void TForm::applyFont() {
    QFont applied = font();
    if (!formFont.Name.IsEmpty()) {
        applied.setFamilies({toQString(formFont.Name)});
        applied.setStyleHint(QFont::SansSerif);
    }
    if (formFont.Height)
        applied.setPixelSize(std::abs(formFont.Height));
    applied.setBold(formFont.Style[fsBold]);
    applied.setItalic(formFont.Style[fsItalic]);
    applied.setUnderline(formFont.Style[fsUnderline]);
    applied.setStrikeOut(formFont.Style[fsStrikeOut]);
    setFont(applied);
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
