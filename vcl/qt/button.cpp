#include <QIcon>

#include "vcl/TBitBtn.h"
#include "vcl/qt/peers.h"
#include "vcl/qt/resourcePicture.h"

namespace {

using namespace vcl;

class Button final : public QPushButton, public ButtonPeer, public qt::Window {
public:
    Button(TBitBtn& button, QWidget* parent) : QPushButton(parent), Window{button} {
        setAutoDefault(false);
        QObject::connect(this, &QPushButton::clicked, this, [&button] { button.Click(); });
    }

    void place(int left, int top, int width, int height) override {
        setGeometry(left, top, width, height);
    }
    void setAccessibleName(const AnsiString& name) override {
        QWidget::setAccessibleName(toQString(name));
    }
    void setCaption(const AnsiString& caption) override { setText(toQString(caption)); }

    void setKind(TBitBtnKind kind) override {
        QIcon glyph;
        if (kind == bkRetry) {
            glyph.addPixmap(resourcePicture(QStringLiteral(":/glyphs/retry-16.png")));
            glyph.addPixmap(resourcePicture(QStringLiteral(":/glyphs/retry-32.png")));
        }
        setIcon(glyph);
    }
};

} // namespace

std::unique_ptr<ButtonPeer> qt::Backend::button(TBitBtn& button, ControlPeer* parent) {
    return std::make_unique<Button>(button, widget(parent));
}
