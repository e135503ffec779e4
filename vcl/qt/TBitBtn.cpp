#include "vcl/qt/TBitBtn.h"

#include <QIcon>

#include "vcl/qt/TApplication.h"
#include "vcl/qt/qtString.h"
#include "vcl/qt/resourcePicture.h"

TBitBtn::TBitBtn(TComponent* Owner)
    : QPushButton(qobject_cast<QWidget*>(Owner)), TWinControl(static_cast<QWidget&>(*this)) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            Application->HandleEvent([this] { OnClick(this); });
    });
}

void TBitBtn::SetCaption(const AnsiString& value) {
    setText(toQString(value));
}

void TBitBtn::SetKind(TBitBtnKind value) {
    kind = value;
    QIcon glyph;
    if (kind == bkRetry) {
        glyph.addPixmap(resourcePicture(QStringLiteral(":/glyphs/retry-16.png")));
        glyph.addPixmap(resourcePicture(QStringLiteral(":/glyphs/retry-32.png")));
    }
    setIcon(glyph);
}
