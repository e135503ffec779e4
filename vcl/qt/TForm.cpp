#include "vcl/TForm.h"

#include <QAccessibleWidget>
#include <QEvent>

#include <cstdlib>

#include "vcl/qt/native.h"
#include "vcl/qt/qtString.h"

namespace {

// A form's window. It takes the outer geometry, frame included, once: when the window
// manager first reports a frame around the window in its normal state (it may have moved
// the window meanwhile). From then on the window manager and the user place it;
// maximizing, full screen and minimizing are theirs, and restoring gives back this normal
// geometry.
class FormWidget : public QWidget, public TWinControl::Native {
public:
    explicit FormWidget(QWidget* parent) : QWidget(parent, Qt::Window) {}

    QWidget& widget() override { return *this; }

    void place(int left, int top, int width, int height) override {
        move(left, top);
        resize(QSize(width, height) - frame);
    }

protected:
    bool event(QEvent* event) override {
        if (!framed && (event->type() == QEvent::Show || event->type() == QEvent::Move))
            fitFrame();
        return QWidget::event(event);
    }

private:
    void fitFrame() {
        const QSize reported = frameGeometry().size() - size();
        if (reported.isNull() || windowState() != Qt::WindowNoState)
            return;
        framed = true;
        frame = reported;
        place(control->Left(), control->Top(), control->Width(), control->Height());
    }

    QSize frame{0, 0};
    bool framed = false;
};

// To assistive technology a form is a window named by its caption; Qt would take a plain
// widget for a part of some other window.
QAccessibleInterface* accessibleForm(const QString&, QObject* object) {
    auto* form = dynamic_cast<FormWidget*>(object);
    return form ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

} // namespace

// A form owned by a control is a window of that control's.
TForm::TForm(TComponent* Owner)
    : TWinControl(Owner, std::make_unique<FormWidget>(vcl::qt::parentFor(Owner))) {
    static const bool accessible = (QAccessible::installFactory(accessibleForm), true);
    Q_UNUSED(accessible);
    formFont.OnChange = [this] { applyFont(); };
}

void TForm::SetCaption(const AnsiString& value) {
    vcl::qt::widget(*this).setWindowTitle(toQString(value));
}

// A widget joins the end of the focus chain when it gets its parent, so re-parenting the
// controls in tab order gives the chain that order (QWidget::setTabOrder cannot move the
// first widget of a chain in Qt 6.4).
// A control taken off the form and put back comes last in its focus chain, with the
// widgets inside it. Meanwhile it waits on a widget with the form's font: on one with
// another font, it would measure itself again in that one, and again when it is back.
void TForm::SetTabOrder(const std::vector<TWinControl*>& controls) {
    QWidget& form = vcl::qt::widget(*this);
    QWidget shelf;
    shelf.setFont(form.font());
    for (TWinControl* control : controls) {
        QWidget& widget = vcl::qt::widget(*control);
        widget.setParent(&shelf);
        widget.setParent(&form);
    }
}

void TForm::applyFont() {
    QWidget& form = vcl::qt::widget(*this);
    QFont applied = form.font();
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
    form.setFont(applied);
}
