// Forms on the Win32 backend: a description bound to its controls and their windows, the
// strips an image list refuses, and the box that shows what a click's handler raised.
#include <doctest/doctest.h>

#include <windows.h>

#include <commctrl.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/windows/wideText.h"
#include "vcl/TApplication.h"
#include "vcl/TBitBtn.h"
#include "vcl/TForm.h"
#include "vcl/TTreeView.h"
#include "vcl/formDescription.h"

class TFormProbe : public TForm {
public:
    using TForm::TForm;

    TBitBtn* Button = nullptr;
    TTreeView* Tree = nullptr;

    int clicks = 0;
    // What the next clicks throw: an Exception, or a std::exception, with `message`.
    bool standard = false;
    std::string message;

    void ButtonClick(TObject*) {
        ++clicks;
        if (standard)
            throw std::runtime_error(message);
        throw Exception(message);
    }

    static const TPublished published;
};

const TPublished TFormProbe::published{
    "TFormProbe",
    {VCL_PUBLISHED_FIELD(TFormProbe, Button), VCL_PUBLISHED_FIELD(TFormProbe, Tree)},
    {VCL_PUBLISHED_METHOD(TFormProbe, ButtonClick)}};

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

namespace {

struct Box {
    std::string title, text;
};

// Reads and dismisses every message box of the thread as a user would: notes its caption
// and text, then presses OK.
class BoxWatcher {
public:
    BoxWatcher() {
        boxes.clear();
        timer = SetTimer(nullptr, 0, 20, tick);
    }
    ~BoxWatcher() { KillTimer(nullptr, timer); }

    static std::vector<Box> boxes;

private:
    static BOOL CALLBACK dismiss(HWND window, LPARAM) {
        wchar_t name[16] = L"";
        GetClassNameW(window, name, 16);
        if (lstrcmpW(name, L"#32770") || !IsWindowVisible(window))
            return TRUE;
        wchar_t title[256] = L"", text[512] = L"";
        GetWindowTextW(window, title, 256);
        GetDlgItemTextW(window, 0xFFFF, text, 512);
        boxes.push_back({utf8(title), utf8(text)});
        SendMessageW(window, WM_COMMAND, IDOK, 0);
        return FALSE;
    }
    static void CALLBACK tick(HWND, UINT, UINT_PTR, DWORD) {
        EnumThreadWindows(GetCurrentThreadId(), dismiss, 0);
    }

    UINT_PTR timer;
};

std::vector<Box> BoxWatcher::boxes;

RECT placeOf(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

std::string describe(const RECT& place) {
    return std::to_string(place.left) + "," + std::to_string(place.top) + " " +
           std::to_string(place.right - place.left) + "x" +
           std::to_string(place.bottom - place.top);
}

std::string textOf(HWND window) {
    wchar_t text[256] = L"";
    GetWindowTextW(window, text, 256);
    return utf8(text);
}

} // namespace

TEST_CASE("bindsComponentsToTheirWindows") {
    Application->Initialize();
    TFormProbe form(nullptr);
    form.Load(TFormProbe::published);
    REQUIRE((form.Button && form.Tree));
    REQUIRE_EQ(textOf(form.Handle()), "Probe");
    RECT outer;
    GetWindowRect(form.Handle(), &outer);
    REQUIRE_EQ(outer.right - outer.left, 200);
    REQUIRE_EQ(outer.bottom - outer.top, 100);
    REQUIRE_EQ(describe(placeOf(form.Button->Handle())), "50,5 75x25");
    REQUIRE_EQ(describe(placeOf(form.Tree->Handle())), "1,2 30x40");
    REQUIRE_EQ(textOf(form.Button->Handle()), "Go");
    REQUIRE(SendMessageW(form.Button->Handle(), BM_GETIMAGE, IMAGE_ICON, 0));
    REQUIRE_EQ(SendMessageW(form.Tree->Handle(), TVM_GETINDENT, 0, 0), 19);
    REQUIRE_EQ(SendMessageW(form.Tree->Handle(), TVM_GETIMAGELIST, TVSIL_NORMAL, 0),
               LRESULT(form.Tree->Images->Handle()));
    REQUIRE_EQ(form.Tree->Images->Count(), 2);
    // Tab goes from the button to the tree, as their tab orders say.
    REQUIRE_EQ(GetNextDlgTabItem(form.Handle(), form.Button->Handle(), FALSE), form.Tree->Handle());
    // The font: its height and style, the family's name as asked, the mapper's stand-in drawn.
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(form.Button->Handle(), WM_GETFONT, 0, 0)),
               sizeof font, &font);
    REQUIRE_EQ(font.lfHeight, -13);
    REQUIRE_EQ(font.lfWeight, FW_BOLD);
    REQUIRE((!font.lfItalic && !font.lfUnderline && !font.lfStrikeOut));
    REQUIRE_EQ(utf8(font.lfFaceName), "No Such Family");
    REQUIRE_EQ(font.lfPitchAndFamily & 0xF0, FF_SWISS);
}

// A layout made for 120 pixels per inch, shown on this screen of 96: sizes, places and the
// font scale by 96 / 120; the window stays where it was put.
TEST_CASE("aLayoutForAnotherDensityIsScaledToTheScreens") {
    TFormDense form(nullptr);
    form.Load(TFormDense::published);
    REQUIRE_EQ(form.PixelsPerInch, 96);
    RECT outer;
    GetWindowRect(form.Handle(), &outer);
    REQUIRE_EQ(describe(outer), "100,50 160x80");
    REQUIRE_EQ(describe(placeOf(form.Tree->Handle())), "8,4 24x32");
    REQUIRE_EQ(describe(placeOf(form.Button->Handle())), "40,4 60x20");
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(form.Button->Handle(), WM_GETFONT, 0, 0)),
               sizeof font, &font);
    REQUIRE_EQ(font.lfHeight, -12);
}

TEST_CASE("refusesStripsThatAreNoRowOfPictures") {
    const struct {
        const char* row;
        const char* bitmap;
    } rows[] = {{"missing", "NONE"}, {"a picture and a half", "ODDSTRIP"}};
    for (const auto& row : rows) {
        INFO(std::string(row.row));
        TFormProbe form(nullptr);
        const std::string description =
            R"({"name": "Probe", "class": "TFormProbe", "components": [
                {"name": "Tree", "class": "TTreeView"}, {"name": "Button", "class": "TBitBtn"},
                {"name": "List", "class": "TImageList", "properties": {"Bitmap": ")" +
            std::string(row.bitmap) + R"("}}]})";
        std::string message;
        try {
            loadFormDescription(form, TFormProbe::published, description, "PROBE");
        } catch (const Exception& refusal) {
            message = refusal.Message.c_str();
        }
        REQUIRE_EQ(message,
                   "Form description PROBE sets Bitmap of List (TImageList): Image strip " +
                       std::string(row.bitmap) + " is missing or not a row of 16 x 16 pictures");
    }
}

TEST_CASE("clickFailuresAreShownAndTheLoopGoesOn") {
    const struct {
        const char* row;
        bool standard;
        std::string message;
    } rows[] = {
        {"Exception", false, "the tree is full"},
        {"Exception outside ASCII", false,
         "Gr\xc3\xb6\xc3\x9f"
         "e 20 \xe2\x82\xac, \xe6\x97\xa5"},
        {"std::exception outside ASCII", true,
         "Gr\xc3\xb6\xc3\x9f"
         "e 20 \xe2\x82\xac"},
    };
    Application->SetTitle("Probe title");
    TFormProbe form(nullptr);
    form.Load(TFormProbe::published);
    ShowWindow(form.Handle(), SW_SHOWNORMAL);
    for (const auto& row : rows) {
        INFO(std::string(row.row));
        form.clicks = 0;
        form.standard = row.standard;
        form.message = row.message;
        BoxWatcher watcher;
        SendMessageW(form.Button->Handle(), BM_CLICK, 0, 0);
        SendMessageW(form.Button->Handle(), BM_CLICK, 0, 0);
        REQUIRE_EQ(form.clicks, 2);
        REQUIRE_EQ(BoxWatcher::boxes.size(), std::size_t(2));
        for (const Box& box : BoxWatcher::boxes) {
            REQUIRE_EQ(box.title, "Probe title");
            REQUIRE_EQ(box.text, row.message);
        }
        REQUIRE(IsWindowVisible(form.Handle()));
    }
}
