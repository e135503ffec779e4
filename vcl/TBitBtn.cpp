#include "vcl/TBitBtn.h"

#include <QIcon>

#include "vcl/TApplication.h"

TBitBtn::TBitBtn(TComponent* Owner) : QPushButton(qobject_cast<QWidget*>(Owner)) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick)
            Application->HandleEvent([this] { OnClick(this); });
    });
}

void TBitBtn::SetKind(TBitBtnKind value) {
    kind = value;
    QIcon glyph;
    if (kind == bkRetry) {
        glyph.addFile(QStringLiteral(":/glyphs/retry-16.png"));
        glyph.addFile(QStringLiteral(":/glyphs/retry-32.png"));
    }
    setIcon(glyph);
}
