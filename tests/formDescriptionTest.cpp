// Building forms from descriptions: what binds, what is refused, and the click guard.
#include <QTest>

#include <optional>
#include <stdexcept>
#include <string>

#include "tests/boxWatcher.h"
#include "tests/vclTestMain.h"
#include "vcl/TBitBtn.h"
#include "vcl/TForm.h"
#include "vcl/TTreeView.h"
#include "vcl/formDescription.h"
#include "vcl/qt/qtString.h"

class TFormProbe : public TForm {
public:
    using TForm::TForm;

    TBitBtn* Button = nullptr;
    TTreeView* Tree = nullptr;

    int clicks = 0;
    TObject* sender = nullptr;
    // What the next clicks throw: an Exception or a std::exception with `message`, something
    // else, or nothing.
    enum class Failure { none, exception, standard, other } failure = Failure::none;
    std::string message;

    void ButtonClick(TObject* Sender) {
        ++clicks;
        sender = Sender;
        if (failure == Failure::exception)
            throw Exception(message);
        if (failure == Failure::standard)
            throw std::runtime_error(message);
        if (failure == Failure::other)
            throw 42;
    }
    void NotAHandler(int) {}

    static const TPublished published;
};

const TPublished TFormProbe::published{
    "TFormProbe",
    {VCL_PUBLISHED_FIELD(TFormProbe, Button), VCL_PUBLISHED_FIELD(TFormProbe, Tree)},
    {VCL_PUBLISHED_METHOD(TFormProbe, ButtonClick)}};

namespace {

const QByteArray goButton = R"("Caption": "Go", "OnClick": "ButtonClick")";

// A description of TFormProbe with a tree, a button with `buttonProperties` besides its
// place, an image list, and `extraComponents`.
QByteArray probe(const QByteArray& buttonProperties = goButton,
                 const QByteArray& extraComponents = "") {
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

void load(TFormProbe& form, const QByteArray& description) {
    loadFormDescription(form, TFormProbe::published,
                        std::string_view(description.constData(), std::size_t(description.size())),
                        "PROBE");
}

} // namespace

class FormDescriptionTest : public QObject {
    Q_OBJECT

private slots:
    void bindsComponentsPropertiesAndHandlers() {
        TFormProbe form(nullptr);
        load(form, probe(R"("Caption": "Go", "OnClick": "ButtonClick", "Kind": "bkRetry")"));
        QCOMPARE(form.objectName(), QStringLiteral("Probe"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Probe"));
        QVERIFY(form.Button && form.Tree);
        QCOMPARE(form.Button->objectName(), QStringLiteral("Button"));
        QCOMPARE(form.Button->geometry(), QRect(50, 5, 75, 25));
        QCOMPARE(form.Tree->geometry(), QRect(1, 2, 30, 40));
        QCOMPARE(form.Button->text(), QStringLiteral("Go"));
        QCOMPARE(form.Button->Kind(), bkRetry);
        QVERIFY(!form.Button->icon().isNull());
        QCOMPARE(form.Tree->Images, form.findChild<TImageList*>(QStringLiteral("List")));
        QCOMPARE(form.Button->nextInFocusChain(), form.Tree);

        QTest::mouseClick(form.Button, Qt::LeftButton);
        QCOMPARE(form.clicks, 1);
        QCOMPARE(form.sender, form.Button);
    }

    // The form's font as the description gives it, which the controls take; where the family
    // is missing, the platform's sans-serif stands in.
    void theFontComesFromTheDescription_data() {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("styles");
        const int platformPixels = QApplication::font().pixelSize();
        QTest::newRow("none") << QByteArray() << platformPixels << "";
        QTest::newRow("height") << QByteArray(R"({"Height": -13})") << 13 << "";
        QTest::newRow("regular") << QByteArray(R"({"Height": -11, "Style": []})") << 11 << "";
        QTest::newRow("bold and underlined")
            << QByteArray(R"({"Style": ["fsUnderline", "fsBold"]})") << platformPixels << "bu";
        QTest::newRow("every style")
            << QByteArray(R"({"Style": ["fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"]})")
            << platformPixels << "bius";
        QTest::newRow("italic and struck out")
            << QByteArray(R"({"Style": ["fsItalic", "fsStrikeOut"]})") << platformPixels << "is";
    }

    void theFontComesFromTheDescription() {
        QFETCH(QByteArray, font);
        QFETCH(int, pixels);
        QFETCH(QString, styles);
        TFormProbe form(nullptr);
        QByteArray description = probe();
        if (!font.isEmpty())
            description.replace(R"("Caption": "Probe")", R"("Caption": "Probe", "Font": )" + font);
        load(form, description);
        for (QWidget* widget : std::initializer_list<QWidget*>{&form, form.Button, form.Tree}) {
            const QFont shown = widget->font();
            QCOMPARE(shown.pixelSize(), pixels);
            QString has;
            for (const auto& [letter, on] : {std::pair{'b', shown.bold()},
                                             {'i', shown.italic()},
                                             {'u', shown.underline()},
                                             {'s', shown.strikeOut()}})
                if (on)
                    has += QLatin1Char(letter);
            QCOMPARE(has, styles);
        }
        QCOMPARE(form.Font()->Height, -qMax(pixels, 0));
    }

    void aMissingFamilyFallsBackToSansSerif() {
        TFormProbe form(nullptr);
        load(form, probe().replace(R"("Caption": "Probe")",
                                   R"("Caption": "Probe", "Font": {"Name": "No Such Family"})"));
        QCOMPARE(form.Button->font().families(), QStringList{QStringLiteral("No Such Family")});
        QCOMPARE(form.Button->font().styleHint(), QFont::SansSerif);
    }

    // A click is a press and a release on the button; a press dragged off it does nothing.
    void theButtonActsOnAClickNotAPress() {
        TFormProbe form(nullptr);
        load(form, probe());
        form.show();
        QTest::mousePress(form.Button, Qt::LeftButton);
        QCOMPARE(form.clicks, 0);
        QTest::mouseRelease(form.Button, Qt::LeftButton);
        QCOMPARE(form.clicks, 1);

        const QPoint off(-10, -10);
        QTest::mousePress(form.Button, Qt::LeftButton);
        QTest::mouseMove(form.Button, off);
        QTest::mouseRelease(form.Button, Qt::LeftButton, {}, off);
        QCOMPARE(form.clicks, 1);
    }

    void refusesBadDescriptions_data() {
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<QString>("message");
        QTest::newRow("damaged") << QByteArray(R"({"name": "Probe", )")
                                 << "Form description PROBE is damaged at offset";
        QTest::newRow("empty") << QByteArray() << "Form description PROBE is damaged";
        QTest::newRow("not an object") << QByteArray("[]") << "is damaged: it is not an object";
        QTest::newRow("other class") << QByteArray(R"({"class": "TFormOther"})")
                                     << "describes class TFormOther, not TFormProbe";
        QTest::newRow("unknown class")
            << probe(goButton, R"(, {"name": "Memo1", "class": "TMemo"})")
            << "names unknown class TMemo for Memo1";
        QTest::newRow("unknown key")
            << QByteArray(R"({"name": "Probe", "class": "TFormProbe", "component": []})")
            << "has unknown key component";
        QTest::newRow("unknown key of a component")
            << probe(goButton, R"(, {"name": "Other", "class": "TOpenDialog", "propertes": {}})")
            << "has unknown key propertes in Other";
        QTest::newRow("components that are no list")
            << QByteArray(R"({"name": "Probe", "class": "TFormProbe", "components": {}})")
            << "is damaged: its components is not a list: {}";
        QTest::newRow("component that is no object")
            << probe(goButton, ", 3") << "has a component that is not an object: 3";
        QTest::newRow("field without its component")
            << QByteArray(R"({"name": "Probe", "class": "TFormProbe",
                              "components": [{"name": "Tree", "class": "TTreeView"}]})")
            << "has no component for the field Button";
        QTest::newRow("nameless component")
            << probe(goButton, R"(, {"class": "TBitBtn"})") << "has a component without a name";
        QTest::newRow("two of a name")
            << probe(goButton, R"(, {"name": "Tree", "class": "TTreeView"})")
            << "has two components named Tree";
        QTest::newRow("field of another type")
            << QByteArray(R"({"name": "Probe", "class": "TFormProbe",
                              "components": [{"name": "Tree", "class": "TBitBtn"}]})")
            << "cannot store Tree (TBitBtn) in the field of that name";
        QTest::newRow("unknown property")
            << probe(R"("Colour": 1)") << "sets unknown property Colour of Button (TBitBtn)";
        QTest::newRow("control place on a non-visual component")
            << probe(goButton, R"(, {"name": "Other", "class": "TOpenDialog",
                               "properties": {"Width": 3}})")
            << "sets unknown property Width of Other (TOpenDialog)";
        QTest::newRow("text for a number")
            << probe(R"("Left": "wide")") << "sets Left of Button (TBitBtn) to an invalid value";
        QTest::newRow("place beyond an int") << probe(R"("Left": 2147483648)")
                                             << "sets Left of Button (TBitBtn) to an invalid value";
        QTest::newRow("place beyond 64 bits signed")
            << probe(R"("Left": 18446744073709551615)")
            << "sets Left of Button (TBitBtn) to an invalid value";
        QTest::newRow("fraction for a control's place")
            << probe(R"("Left": 10.5)") << "sets Left of Button (TBitBtn) to an invalid value";
        QTest::newRow("fraction for the form's place")
            << probe().replace(R"("Width": 200)", R"("Width": 200.5)")
            << "sets Width of Probe (TFormProbe) to an invalid value";
        QTest::newRow("fraction for a designer place")
            << probe().replace(R"("Left": 9)", R"("Left": 9.5)")
            << "sets Left of List (TImageList) to an invalid value";
        QTest::newRow("object for a component")
            << probe().replace(R"("Images": "List")", R"("Images": {"Width": 1})")
            << "sets Images of Tree (TTreeView) to an invalid value";
        QTest::newRow("component of another class")
            << probe().replace(R"("Images": "List")", R"("Images": "Button")")
            << "sets Images of Tree (TTreeView) to an invalid value";
        QTest::newRow("unknown font style")
            << probe().replace(R"("Caption": "Probe")",
                               R"("Caption": "Probe", "Font": {"Style": ["fsBold", "fsShadow"]})")
            << "sets Style of Font (TFont): Unknown font style fsShadow";
        QTest::newRow("unknown kind")
            << probe(R"("Kind": "bkBogus")") << "sets Kind of Button (TBitBtn) to an invalid value";
        QTest::newRow("unknown handler") << probe(R"("OnClick": "Missing")")
                                         << "names unknown method Missing(TObject*) of Probe";
        QTest::newRow("method that is no handler")
            << probe(R"("OnClick": "NotAHandler")")
            << "names unknown method NotAHandler(TObject*) of Probe";
        QTest::newRow("missing component")
            << probe().replace(R"("Images": "List")", R"("Images": "Nowhere")")
            << "refers to missing component Nowhere in Images of Tree (TTreeView)";
        QTest::newRow("missing image strip")
            << probe().replace("IMAGELIST", "NONE")
            << "sets Bitmap of List (TImageList): Image strip NONE is missing";
        QTest::newRow("image strip of a picture and a half")
            << probe().replace("IMAGELIST", "ODDSTRIP")
            << "Image strip ODDSTRIP is missing or not a row of 16 x 16 pictures";
    }

    void refusesBadDescriptions() {
        QFETCH(QByteArray, description);
        QFETCH(QString, message);
        TFormProbe form(nullptr);
        try {
            load(form, description);
            QFAIL("no exception");
        } catch (const Exception& exception) {
            const QString text = toQString(exception.Message);
            QVERIFY2(text.startsWith(QStringLiteral("Form description PROBE ")), qPrintable(text));
            QVERIFY2(text.contains(message), qPrintable(text));
        }
    }

    void missingDescriptionIsReported() {
        TFormProbe form(nullptr);
        try {
            form.Load(TFormProbe::published);
            QFAIL("no exception");
        } catch (const Exception& exception) {
            QCOMPARE(toQString(exception.Message),
                     QStringLiteral("Form description TFORMPROBE not found"));
        }
    }

    void clickFailuresAreShownAndTheLoopGoesOn_data() {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QByteArray>("thrown");
        QTest::addColumn<QString>("message");
        QTest::newRow("Exception")
            << int(TFormProbe::Failure::exception) << QByteArray("<b>not bold</b> in &lt;here&gt;")
            << "<b>not bold</b> in &lt;here&gt;";
        QTest::newRow("std::exception") << int(TFormProbe::Failure::standard)
                                        << QByteArray("<i>standard</i>") << "<i>standard</i>";
        const QString nonAscii = QStringLiteral("Gr\u00f6\u00dfe 20 \u20ac, \u65e5\u672c");
        QTest::newRow("Exception outside ASCII")
            << int(TFormProbe::Failure::exception) << nonAscii.toUtf8() << nonAscii;
        QTest::newRow("std::exception outside ASCII")
            << int(TFormProbe::Failure::standard) << nonAscii.toUtf8() << nonAscii;
        QTest::newRow("no std::exception")
            << int(TFormProbe::Failure::other) << QByteArray() << "Unknown exception";
    }

    void clickFailuresAreShownAndTheLoopGoesOn() {
        QFETCH(int, failure);
        QFETCH(QByteArray, thrown);
        QFETCH(QString, message);
        Application->SetTitle("Probe title");
        TFormProbe form(nullptr);
        load(form, probe());
        form.show();
        form.failure = TFormProbe::Failure(failure);
        form.message = thrown.toStdString();
        BoxWatcher watcher;
        QTest::mouseClick(form.Button, Qt::LeftButton);
        QTest::mouseClick(form.Button, Qt::LeftButton);
        QCOMPARE(form.clicks, 2);
        QCOMPARE(watcher.boxes.size(), 2);
        for (const BoxWatcher::Box& box : watcher.boxes) {
            QCOMPARE(box.title, QStringLiteral("Probe title"));
            QCOMPARE(box.text, message);
            QCOMPARE(box.format, Qt::PlainText);
        }
        QVERIFY(form.isVisible());
    }
};

VCL_TEST_MAIN(FormDescriptionTest)
#include "formDescriptionTest.moc"
