#include <QAccessibleWidget>
#include <QEvent>

#include <cstdlib>

#include "vcl/TFont.h"
#include "vcl/TForm.h"
#include "vcl/qt/peers.h"

namespace {

using namespace vcl;
using vcl::qt::widget;

// A form's window. It takes the outer geometry, frame included, once: when the window
// manager first reports a frame around the window in its normal state (it may have moved
// the window meanwhile). From then on the window manager and the user place it;
// maximizing, full screen and minimizing are theirs, and restoring gives back this normal
// geometry.
class FormWidget final : public QWidget, public FormPeer, public qt::Window {
public:
    FormWidget(TForm& form, QWidget* parent) : QWidget(parent, Qt::Window), Window{form} {}

    void place(int left, int top, int width, int height) override {
        move(left, top);
        resize(QSize(width, height) - frame);
    }
    void setAccessibleName(const AnsiString& name) override {
        QWidget::setAccessibleName(toQString(name));
    }

    void setCaption(const AnsiString& caption) override { setWindowTitle(toQString(caption)); }
    void setFont(const TFont& font) override;
    void setTabOrder(const std::vector<ControlPeer*>& controls) override;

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
        place(control.Left(), control.Top(), control.Width(), control.Height());
    }

    QSize frame{0, 0};
    bool framed = false;
};

// Over the window's own font, which is the platform's until it is first set.
void FormWidget::setFont(const TFont& font) {
    QFont applied = QWidget::font();
    if (!font.Name.IsEmpty()) {
        applied.setFamilies({toQString(font.Name)});
        applied.setStyleHint(QFont::SansSerif);
    }
    if (font.Height)
        applied.setPixelSize(std::abs(font.Height));
    applied.setBold(font.Style[fsBold]);
    applied.setItalic(font.Style[fsItalic]);
    applied.setUnderline(font.Style[fsUnderline]);
    applied.setStrikeOut(font.Style[fsStrikeOut]);
    QWidget::setFont(applied);
}

// A widget joins the end of the focus chain when it gets its parent, so re-parenting the
// controls in tab order gives the chain that order (QWidget::setTabOrder cannot move the
// first widget of a chain in Qt 6.4).
// A control taken off the form and put back comes last in its focus chain, with the
// widgets inside it. Meanwhile it waits on a widget with the form's font: on one with
// another font, it would measure itself again in that one, and again when it is back.
void FormWidget::setTabOrder(const std::vector<ControlPeer*>& controls) {
    QWidget shelf;
    shelf.setFont(QWidget::font());
    for (ControlPeer* control : controls) {
        QWidget& shown = *widget(control);
        shown.setParent(&shelf);
        shown.setParent(this);
    }
}

// To assistive technology a form is a window named by its caption; Qt would take a plain
// widget for a part of some other window.
QAccessibleInterface* accessibleForm(const QString&, QObject* object) {
    auto* form = dynamic_cast<FormWidget*>(object);
    return form ? new QAccessibleWidget(form, QAccessible::Window) : nullptr;
}

} // namespace

// A form owned by a control is a window of that control's.
std::unique_ptr<FormPeer> qt::Backend::form(TForm& form, ControlPeer* owner) {
    static const bool accessible = (QAccessible::installFactory(accessibleForm), true);
    Q_UNUSED(accessible);
    return std::make_unique<FormWidget>(form, widget(owner));
}
