#pragma once

// The Qt backend's parts of the layer's classes, which the backend and its tests use.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QTranslator>
#include <QTreeWidget>
#include <QWidget>

#include <map>
#include <utility>
#include <vector>

#include "vcl/TApplication.h"
#include "vcl/TBitBtn.h"
#include "vcl/TImageList.h"
#include "vcl/TTreeView.h"
#include "vcl/TWinControl.h"

// A control's window is a widget, of the kind its class makes, which is this too.
struct TWinControl::Native {
    virtual ~Native() = default;
    virtual QWidget& widget() = 0;
    // Gives the widget its control's place and size.
    virtual void place(int left, int top, int width, int height) {
        widget().setGeometry(left, top, width, height);
    }

    // The control whose window it is.
    TWinControl* control = nullptr;
};

struct TImageList::Native {
    // The picture at `index`; a null one for an index out of range.
    QPixmap image(int index) const;
    // Shows picture `normal`, and picture `selected` while selected; a missing one shows
    // nothing. Made once for each pair: trees ask for it on every paint.
    const QIcon& icon(int normal, int selected) const;

    std::vector<QPixmap> images;
    mutable std::map<std::pair<int, int>, QIcon> icons;
};

struct TApplication::Native {
    Native(int& argc, char** argv) : application(argc, argv) {}

    QApplication application;
    QTranslator platformTexts;
};

namespace vcl::qt {

inline QWidget& widget(const TWinControl& control) {
    return control.native().widget();
}
inline QPushButton& button(const TBitBtn& button) {
    return static_cast<QPushButton&>(widget(button));
}
inline QTreeWidget& tree(const TTreeView& tree) {
    return static_cast<QTreeWidget&>(widget(tree));
}

// The widget that the controls of `owner` go on: its own where it is a control, none
// otherwise.
QWidget* parentFor(const TComponent* owner);

// The control whose widget `widget` is; null for any other widget.
TWinControl* controlOf(QWidget* widget);

} // namespace vcl::qt
