#pragma once

#include <memory>

#include "vcl/AnsiString.h"
#include "vcl/TComponent.h"

// A component with a window of its own. A control owned by a control is a child window of
// its owner's, placed and sized relative to the owner's client area; a form is a window on
// the screen. The window is the backend's part of the control (its Native), which each
// control class makes for itself; it goes after the components the control owns.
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

    // The control's window as its backend has it; only the backend and its tests look in.
    struct Native;
    Native& native() const { return *window; }

protected:
    // Takes `window`, made by the backend for this control, as its window.
    TWinControl(TComponent* Owner, std::unique_ptr<Native> window);

    // Scales the controls it owns by M / D.
    void ScaleControls(int M, int D);

    // From HoldPlacing to PlaceHeld, the places and sizes given to it and to the controls it
    // owns are kept, and PlaceHeld gives each window its last one: every move of a window
    // costs the platform a round of messages, and a form being built moves each several times.
    void HoldPlacing() { placingHeld = true; }
    void PlaceHeld();

private:
    // Gives the window the control's place and size.
    void placeWindow();
    // Whether it, or a control that owns it, holds placing.
    bool placingHeldHere() const;

    std::unique_ptr<Native> window;
    bool placingHeld = false;
    struct {
        int left = 0, top = 0, width = 0, height = 0;
    } place;
};
