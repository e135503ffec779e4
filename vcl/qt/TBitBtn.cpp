/*
 * Presents a Qt push button as a control: Qt's clicked signal leads to Click, and the kind decides
 * the glyph.
 */
#include "vcl/TBitBtn.h"

#include <QIcon>

#include "vcl/qt/native.h"
#include "vcl/qt/qtString.h"
#include "vcl/qt/resourcePicture.h"

namespace {

class Button : public QPushButton, public TWinControl::Native {
public:
    using QPushButton::QPushButton;
    QWidget& widget() override { return *this; }
};

} // namespace

TBitBtn::TBitBtn(TComponent* Owner)
    : TWinControl(Owner, std::make_unique<Button>(vcl::qt::parentFor(Owner))) {
    QPushButton& button = vcl::qt::button(*this);
    // In a dialog Qt makes push buttons auto-default, and Enter would then press this one.
    button.setAutoDefault(false);
    QObject::connect(&button, &QPushButton::clicked, &button, [this] { Click(); });
}

void TBitBtn::SetCaption(const AnsiString& value) {
    vcl::qt::button(*this).setText(toQString(value));
}

void TBitBtn::SetKind(TBitBtnKind value) {
    kind = value;
    // Stays empty for every kind but bkRetry, so changing to another kind removes the glyph.
    QIcon glyph;
    if (kind == bkRetry) {
        glyph.addPixmap(resourcePicture(QStringLiteral(":/glyphs/retry-16.png")));
        glyph.addPixmap(resourcePicture(QStringLiteral(":/glyphs/retry-32.png")));
    }
    vcl::qt::button(*this).setIcon(glyph);
}
