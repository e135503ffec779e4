// Forms built from descriptions on the Qt backend: what binds to which widget, the font as
// Qt takes it, a click that the mouse leaves.
#include <QTest>

#include <optional>
#include <stdexcept>
#include <string>

#include "tests/probeForm.h"
#include "tests/vclTestMain.h"
#include "vcl/formDescription.h"

namespace {

// Handed out as a QByteArray rather than a string so that a test can patch the text with replace()
// before loading it.
QByteArray probeBytes(const std::string& buttonProperties = goButton) {
    return QByteArray::fromStdString(probe(buttonProperties));
}

// The view points into `description` and takes its length from size(), so the bytes have to live
// until loadFormDescription returns; a temporary passed as the argument does.
void load(TFormProbe& form, const QByteArray& description) {
    loadFormDescription(form, TFormProbe::published,
                        std::string_view(description.constData(), std::size_t(description.size())),
                        "PROBE");
}

} // namespace

// Qt Test runs each private slot as a test of its own. Every slot builds a fresh form, so click
// counts start from 0 and no test depends on another. The class is defined in a .cpp file, which
// is why its moc output is included at the end.
class FormDescriptionTest : public QObject {
    Q_OBJECT

private slots:
    void bindsComponentsPropertiesAndHandlers() {
        TFormProbe form(nullptr);
        load(form, probeBytes(R"("Caption": "Go", "OnClick": "ButtonClick", "Kind": "bkRetry")"));
        QCOMPARE(form.objectName(), QStringLiteral("Probe"));
        QCOMPARE(form.windowTitle(), QStringLiteral("Probe"));
        QVERIFY(form.Button && form.Tree);
        QCOMPARE(form.Button->objectName(), QStringLiteral("Button"));
        QCOMPARE(form.Button->geometry(), QRect(50, 5, 75, 25));
        QCOMPARE(form.Tree->geometry(), QRect(1, 2, 30, 40));
        QCOMPARE(form.Button->text(), QStringLiteral("Go"));
        QCOMPARE(form.Button->Kind(), bkRetry);
        QVERIFY(!form.Button->icon().isNull());
        // findChild looks only among the form's own descendants, so a match also shows that the
        // form is the list's ancestor.
        QCOMPARE(form.Tree->Images, form.findChild<TImageList*>(QStringLiteral("List")));
        QCOMPARE(form.Button->nextInFocusChain(), form.Tree);

        // The press and release are delivered before mouseClick returns, so the count and the
        // sender can be read at once.
        QTest::mouseClick(form.Button, Qt::LeftButton);
        QCOMPARE(form.clicks, 1);
        QCOMPARE(form.sender, form.Button);
    }

    // Without a font in the description, the form and its controls keep the platform's.
    void withoutAFontThePlatformsIsKept() {
        TFormProbe form(nullptr);
        load(form, probeBytes());
        // The element type is spelled out because the three pointers differ in type and could not
        // be deduced as one list.
        for (QWidget* widget : std::initializer_list<QWidget*>{&form, form.Button, form.Tree})
            QCOMPARE(widget->font(), QApplication::font());
        QCOMPARE(form.Font()->Height, 0);
    }

    void aMissingFamilyFallsBackToSansSerif() {
        TFormProbe form(nullptr);
        // replace() edits the temporary in place and returns it, and the temporary lives to the
        // end of this call.
        load(form,
             probeBytes().replace(R"("Caption": "Probe")",
                                  R"("Caption": "Probe", "Font": {"Name": "No Such Family"})"));
        // families() gives the names asked for, not the font found for them, so the missing name
        // is still there; the style hint guides Qt's choice of a substitute.
        QCOMPARE(form.Button->font().families(), QStringList{QStringLiteral("No Such Family")});
        QCOMPARE(form.Button->font().styleHint(), QFont::SansSerif);
    }

    // A click is a press and a release on the button; a press dragged off it does nothing.
    void theButtonActsOnAClickNotAPress() {
        TFormProbe form(nullptr);
        load(form, probeBytes());
        form.show();
        QTest::mousePress(form.Button, Qt::LeftButton);
        QCOMPARE(form.clicks, 0);
        QTest::mouseRelease(form.Button, Qt::LeftButton);
        QCOMPARE(form.clicks, 1);

        // Mouse positions are relative to the button's top left corner, so this point is outside
        // it whatever its size. The count then stays at the 1 left by the first click.
        const QPoint off(-10, -10);
        QTest::mousePress(form.Button, Qt::LeftButton);
        QTest::mouseMove(form.Button, off);
        QTest::mouseRelease(form.Button, Qt::LeftButton, {}, off);
        QCOMPARE(form.clicks, 1);
    }
};

VCL_TEST_MAIN(FormDescriptionTest)
#include "formDescriptionTest.moc"
