#pragma once

#include <QPushButton>

#include "vcl/TComponent.h"
#include "vcl/TNotifyEvent.h"

// A push button with a glyph left of its caption. It is never a default or cancel button:
// Enter and Esc do not press it; a click or Space does.
class TBitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ text WRITE setText)
    Q_PROPERTY(TBitBtnKind Kind READ Kind WRITE SetKind)
    Q_PROPERTY(TNotifyEvent OnClick READ GetOnClick WRITE SetOnClick)

public:
    // bkCustom: no glyph of its own; bkRetry: the layer's retry glyph, an arrow going round.
    enum TBitBtnKind { bkCustom, bkRetry };
    Q_ENUM(TBitBtnKind)

    explicit TBitBtn(TComponent* Owner);

    TBitBtnKind Kind() const { return kind; }
    void SetKind(TBitBtnKind value);

    // Accessors rather than a MEMBER property, which would compare handlers: std::function
    // has no `!=`.
    TNotifyEvent GetOnClick() const { return OnClick; }
    void SetOnClick(const TNotifyEvent& handler) { OnClick = handler; }

    // Runs on every click, inside the application's guard.
    TNotifyEvent OnClick;

private:
    TBitBtnKind kind = bkCustom;
};
