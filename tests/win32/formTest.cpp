// Forms on the Win32 backend: the frame, the icons and the taskbar entry's ownership, the
// windows, glyphs and fonts that go with their controls, the pointer, the button's face and
// glyph, the pictures' mask, the font mapper's stand-in for a missing family, and a layout
// for another screen density.
#include <doctest/doctest.h>

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>

#include "tests/formDriver.h"
#include "tests/probeForm.h"
#include "vcl/TApplication.h"
#include "vcl/win32/peers.h"

// The probe, described for a denser screen than this one.
class TFormDense : public TFormProbe {
public:
    using TFormProbe::TFormProbe;
    static const TPublished published;
};

const TPublished TFormDense::published{
    "TFormDense",
    {VCL_PUBLISHED_FIELD(TFormDense, Button), VCL_PUBLISHED_FIELD(TFormDense, Tree)},
    {}};

// A window of its own: a frame that its edges resize, the title bar's usual buttons.
TEST_CASE("aFormHasASizeableFrame") {
    Application->Initialize();
    TFormProbe form(nullptr);
    form.Load(TFormProbe::published);
    const LONG style = GetWindowLongW(vcl::win32::handle(form), GWL_STYLE);
    REQUIRE_EQ(style & WS_OVERLAPPEDWINDOW, WS_OVERLAPPEDWINDOW);
}

// The form and the taskbar entry, the application's window, show the program's icon, big
// and small: not the platform's generic one. The entry owns the form, also once the
// application is initialised again.
TEST_CASE("theFormAndTheTaskbarEntryShowTheProgramsIcon") {
    Application->Initialize();
    TFormProbe form(nullptr);
    for (HWND window : {vcl::win32::handle(form), vcl::win32::applicationWindow()}) {
        REQUIRE(GetClassLongPtrW(window, GCLP_HICON) != 0);
        REQUIRE(GetClassLongPtrW(window, GCLP_HICONSM) != 0);
    }
    Application->Initialize();
    REQUIRE_EQ(GetWindow(vcl::win32::handle(form), GW_OWNER), vcl::win32::applicationWindow());
}

// A control's window goes with it: a button taken off its form, and the form itself.
TEST_CASE("aControlsWindowGoesWithIt") {
    auto form = std::make_unique<TFormProbe>(nullptr);
    form->Load(TFormProbe::published);
    HWND window = vcl::win32::handle(*form);
    HWND button = vcl::win32::handle(*form->Button);
    formDriver::show(*form);
    delete form->Button;
    CHECK_FALSE(IsWindow(button));
    CHECK(IsWindowVisible(window));
    form.reset();
    CHECK_FALSE(IsWindow(window));
}

// Over the form's own face the pointer is the arrow, whatever it was where it came from.
TEST_CASE("thePointerOverAFormIsTheArrow") {
    TFormProbe form(nullptr);
    form.Load(TFormProbe::published);
    HWND window = vcl::win32::handle(form);
    SetCursor(LoadCursorW(nullptr, IDC_IBEAM)); // as over a text
    // As the platform asks a window for its pointer when the pointer moves over it.
    SendMessageW(window, WM_SETCURSOR, WPARAM(window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    REQUIRE_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW));
}

// A button draws its own edge: no frame of the window around it, its face fills its place.
TEST_CASE("aButtonsFaceFillsItsPlace") {
    TFormProbe form(nullptr);
    form.Load(TFormProbe::published);
    RECT face;
    GetClientRect(vcl::win32::handle(*form.Button), &face);
    REQUIRE_EQ(formDriver::place(*form.Button), "50,5 75x25");
    REQUIRE_EQ(std::to_string(face.right) + "x" + std::to_string(face.bottom), "75x25");
}

// The glyph of a button of kind bkRetry, drawn for 16 px, is shown at those 16 px; it goes
// when another takes its place and with its button.
TEST_CASE("aButtonsGlyphIsShownAtItsOwnSizeAndGoesWithIt") {
    auto form = std::make_unique<TFormProbe>(nullptr);
    form->Load(TFormProbe::published);
    auto glyph = [&form] {
        return reinterpret_cast<HICON>(
            SendMessageW(vcl::win32::handle(*form->Button), BM_GETIMAGE, IMAGE_ICON, 0));
    };
    // "WIDTHxHEIGHT" of an icon, or "gone" for a destroyed one.
    auto size = [](HICON icon) -> std::string {
        ICONINFO info{};
        if (!GetIconInfo(icon, &info))
            return "gone";
        BITMAP picture{};
        GetObjectW(info.hbmColor, sizeof picture, &picture);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
        return std::to_string(picture.bmWidth) + "x" + std::to_string(picture.bmHeight);
    };
    HICON first = glyph();
    REQUIRE_EQ(size(first), "16x16");
    form->Button->SetKind(bkRetry);
    HICON second = glyph();
    REQUIRE_EQ(size(second), "16x16");
    CHECK_EQ(size(first), "gone");
    form.reset();
    CHECK_EQ(size(second), "gone");
}

// The pictures come with a mask, so that their magenta parts are drawn transparent: drawn
// on white, the first picture's corner is white, the first pixel of its outline (3, 1) black.
TEST_CASE("thePicturesHaveAMask") {
    TFormProbe form(nullptr);
    form.Load(TFormProbe::published);
    HIMAGELIST pictures = vcl::win32::imageList(*form.Tree->Images);
    IMAGEINFO picture{};
    REQUIRE(ImageList_GetImageInfo(pictures, 0, &picture));
    REQUIRE(picture.hbmMask != nullptr);
    HDC screen = GetDC(nullptr);
    HDC drawing = CreateCompatibleDC(screen);
    HBITMAP page = CreateCompatibleBitmap(screen, 16, 16);
    ReleaseDC(nullptr, screen);
    HGDIOBJ before = SelectObject(drawing, page);
    const RECT all{0, 0, 16, 16};
    FillRect(drawing, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    ImageList_Draw(pictures, 0, drawing, 0, 0, ILD_NORMAL);
    const COLORREF corner = GetPixel(drawing, 0, 0), outline = GetPixel(drawing, 3, 1);
    SelectObject(drawing, before);
    DeleteObject(page);
    DeleteDC(drawing);
    CHECK_EQ(corner, RGB(255, 255, 255));
    CHECK_EQ(outline, RGB(0, 0, 0));
}

// A form's font goes when another takes its place, and with the form.
TEST_CASE("aFormsFontGoesWhenReplacedAndWithTheForm") {
    auto form = std::make_unique<TFormProbe>(nullptr);
    form->Load(TFormProbe::published);
    auto font = [&form] {
        return reinterpret_cast<HFONT>(
            SendMessageW(vcl::win32::handle(*form->Button), WM_GETFONT, 0, 0));
    };
    HFONT first = font();
    REQUIRE_EQ(GetObjectType(first), DWORD(OBJ_FONT));
    form->Font()->Height = -15;
    form->Font()->Changed();
    HFONT second = font();
    REQUIRE_EQ(formDriver::font(*form->Button).substr(0, 5), "15 px");
    CHECK_EQ(GetObjectType(first), DWORD(0));
    form.reset();
    CHECK_EQ(GetObjectType(second), DWORD(0));
}

// Where the family is missing, the font mapper's sans-serif stand-in is drawn.
TEST_CASE("aMissingFamilyIsDrawnInASansSerifStandIn") {
    Application->Initialize();
    TFormProbe form(nullptr);
    form.Load(TFormProbe::published);
    REQUIRE_EQ(formDriver::font(*form.Button), "13 px No Such Family bold");
    LOGFONTW font{};
    GetObjectW(
        reinterpret_cast<HFONT>(SendMessageW(vcl::win32::handle(*form.Button), WM_GETFONT, 0, 0)),
        sizeof font, &font);
    REQUIRE_EQ(font.lfPitchAndFamily & 0xF0, FF_SWISS);
}

// A layout made for 120 pixels per inch, shown on this screen of 96: sizes, places and the
// font scale by 96 / 120; the window stays where it was put.
TEST_CASE("aLayoutForAnotherDensityIsScaledToTheScreens") {
    TFormDense form(nullptr);
    form.Load(TFormDense::published);
    // Its controls' windows are there once it is loaded, though its description sets nothing
    // on them that needs one (as the drivers below do, by asking for them).
    int children = 0;
    for (HWND child = GetWindow(vcl::win32::handle(form), GW_CHILD); child;
         child = GetWindow(child, GW_HWNDNEXT))
        ++children;
    REQUIRE_EQ(children, 2);
    REQUIRE_EQ(form.PixelsPerInch, 96);
    REQUIRE_EQ(formDriver::outerPlace(form), "100,50 160x80");
    REQUIRE_EQ(formDriver::place(*form.Tree), "8,4 24x32");
    REQUIRE_EQ(formDriver::place(*form.Button), "40,4 60x20");
    REQUIRE_EQ(formDriver::font(*form.Button).substr(0, 5), "12 px");
}
