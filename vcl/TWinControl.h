#pragma once

#include <memory>
#include <vector>

#include "vcl/AnsiString.h"
#include "vcl/TComponent.h"

namespace vcl {
class ControlPeer;
}

// A component with a window of its own. A control owned by a control is a child window of
// its owner's, placed and sized relative to the owner's client area; a form is a window on
// the screen. A control starts at 0,0 and 0 x 0. Its window is made when the platform is
// first needed: when its owner's window is made (then after its owner's, in its owner's
// order), when it is first shown or asked for, or, on an owner whose window is made, when it
// is first changed. The window is made where the control is, and shows all that the control
// was told before; it goes after the components the control owns.
class TWinControl : public TComponent {
public:
    ~TWinControl() override;

    int Left() const { return place.left; }
    int Top() const { return place.top; }
    int Width() const { return place.width; }
    int Height() const { return place.height; }
    void SetLeft(int value) { SetBounds(value, place.top, place.width, place.height); }
    void SetTop(int value) { SetBounds(place.left, value, place.width, place.height); }
    void SetWidth(int value) { SetBounds(place.left, place.top, value, place.height); }
    void SetHeight(int value) { SetBounds(place.left, place.top, place.width, value); }
    void SetBounds(int left, int top, int width, int height);
    // Told by screen readers; never drawn.
    void SetAccessibleName(const AnsiString& value);
    // Scales its place and size, and those of the controls it owns, by M / D.
    virtual void ScaleBy(int M, int D);

    // The control's window, made now when it is not yet; only the layer, its backends and
    // their tests look in.
    vcl::ControlPeer& peer();
    bool HandleAllocated() const { return window != nullptr; }

protected:
    explicit TWinControl(TComponent* Owner);

    // Scales the controls it owns by M / D.
    void ScaleControls(int M, int D);

    // Its window, as `Peer`, the kind it makes: when made, or made now as its owner's window
    // is; else null, and what it is told is kept for the window it gets.
    template <class Peer> Peer* madeWindow() { return static_cast<Peer*>(shownWindow()); }

    // The window for this control, from the backend, on `parent`; and what it was told
    // besides its place and name, given to the window just made.
    virtual std::unique_ptr<vcl::ControlPeer> makeWindow(vcl::ControlPeer* parent) = 0;
    virtual void showState() {}
    // The controls it owns, in the order their windows are made after its own: the order
    // they were made in.
    virtual std::vector<TWinControl*> windowOrder();

private:
    vcl::ControlPeer* shownWindow();
    // Makes its window on `parent`, then those of the controls it owns.
    void create(vcl::ControlPeer* parent);
    TWinControl* ownerControl() const;

    std::unique_ptr<vcl::ControlPeer> window;
    AnsiString accessibleName;
    struct {
        int left = 0, top = 0, width = 0, height = 0;
    } place;
};
