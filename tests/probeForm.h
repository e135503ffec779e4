#pragma once

#include <stdexcept>
#include <string>

#include "vcl/Exception.h"
#include "vcl/TBitBtn.h"
#include "vcl/TForm.h"
#include "vcl/TPublished.h"
#include "vcl/TTreeView.h"

// A form of the tests' own: a button whose clicks it counts, and that throws what it is told
// to, and a tree; and descriptions of it.
class TFormProbe : public TForm {
public:
    using TForm::TForm;

    TBitBtn* Button = nullptr;
    TTreeView* Tree = nullptr;

    int clicks = 0;
    TObject* sender = nullptr;
    // What the next clicks throw: an Exception or a std::exception with `message`, a
    // std::exception whose what() is null, something else, or nothing.
    enum class Failure { none, exception, standard, nullMessage, other } failure = Failure::none;
    std::string message;

    void ButtonClick(TObject* Sender) {
        ++clicks;
        sender = Sender;
        if (failure == Failure::exception)
            throw Exception(message);
        if (failure == Failure::standard)
            throw std::runtime_error(message);
        if (failure == Failure::nullMessage)
            throw NullMessage();
        if (failure == Failure::other)
            throw 42;
    }
    void NotAHandler(int) {}

    struct NullMessage : std::exception {
        const char* what() const noexcept override { return nullptr; }
    };

    static const TPublished published;
};

inline const TPublished TFormProbe::published{
    "TFormProbe",
    {VCL_PUBLISHED_FIELD(TFormProbe, Button), VCL_PUBLISHED_FIELD(TFormProbe, Tree)},
    {VCL_PUBLISHED_METHOD(TFormProbe, ButtonClick)}};

inline const std::string goButton = R"("Caption": "Go", "OnClick": "ButtonClick")";

// A description of TFormProbe with a tree, a button with `buttonProperties` besides its
// place, an image list, and `extraComponents`.
inline std::string probe(const std::string& buttonProperties = goButton,
                         const std::string& extraComponents = "") {
    return R"({"name": "Probe", "class": "TFormProbe",
               "properties": {"Caption": "Probe", "Width": 200, "Height": 100},
               "components": [
                 {"name": "Tree", "class": "TTreeView",
                  "properties": {"Left": 1, "Top": 2, "Width": 30, "Height": 40,
                                 "TabOrder": 1, "Images": "List"}},
                 {"name": "Button", "class": "TBitBtn",
                  "properties": {"Left": 50, "Top": 5, "Width": 75, "Height": 25,
                                 "TabOrder": 0, )" +
           buttonProperties + R"(}},
                 {"name": "List", "class": "TImageList",
                  "properties": {"Left": 9, "Top": 9, "Bitmap": "IMAGELIST"}})" +
           extraComponents + "]}";
}
