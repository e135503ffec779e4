#include "vcl/TBitBtn.h"

#include <QStyle>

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
    setIcon(kind == bkRetry ? style()->standardIcon(QStyle::SP_BrowserReload) : QIcon());
}
