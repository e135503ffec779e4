// Forms built from descriptions on the Qt backend: what binds to which widget, the font as
// Qt takes it, a click that the mouse leaves.
#include <QTest>

#include <optional>
#include <stdexcept>
#include <string>

#include "tests/probeForm.h"
#include "tests/qt/vclTestMain.h"
#include "vcl/formDescription.h"
#include "vcl/qt/peers.h"
#include "vcl/qt/treeWidget.h"

namespace {

QByteArray probeBytes(const std::string& buttonProperties = goButton) {
    return QByteArray::fromStdString(probe(buttonProperties));
}

void load(TFormProbe& form, const QByteArray& description) {
    loadFormDescription(form, TFormProbe::published,
                        std::string_view(description.constData(), std::size_t(description.size())),
                        "PROBE");
}

// The component of `owner` named `name`; null when it has none.
TComponent* component(const TComponent& owner, const char* name) {
    for (int i = 0; i < owner.ComponentCount(); ++i)
        if (owner.Components(i)->Name == name)
            return owner.Components(i);
    return nullptr;
}

} // namespace

using vcl::qt::button;
using vcl::qt::widget;

class FormDescriptionTest : public QObject {
    Q_OBJECT

private slots:
    void bindsComponentsPropertiesAndHandlers() {
        TFormProbe form(nullptr);
        load(form, probeBytes(R"("Caption": "Go", "OnClick": "ButtonClick", "Kind": "bkRetry")"));
        QCOMPARE(form.Name, AnsiString("Probe"));
        QCOMPARE(widget(form).windowTitle(), QStringLiteral("Probe"));
        QVERIFY(form.Button && form.Tree);
        QCOMPARE(form.Button->Name, AnsiString("Button"));
        QCOMPARE(widget(*form.Button).geometry(), QRect(50, 5, 75, 25));
        QCOMPARE(widget(*form.Tree).geometry(), QRect(1, 2, 30, 40));
        QCOMPARE(button(*form.Button).text(), QStringLiteral("Go"));
        QCOMPARE(form.Button->Kind(), bkRetry);
        QVERIFY(!button(*form.Button).icon().isNull());
        QCOMPARE(form.Tree->Images, dynamic_cast<TImageList*>(component(form, "List")));
        QCOMPARE(widget(*form.Button).nextInFocusChain(), &widget(*form.Tree));

        QTest::mouseClick(&button(*form.Button), Qt::LeftButton);
        QCOMPARE(form.clicks, 1);
        QCOMPARE(form.sender, static_cast<TObject*>(form.Button));
    }

    // A tree given no images shows its nodes without pictures.
    void aTreeWithoutImagesShowsNoPictures() {
        TFormProbe form(nullptr);
        load(form, probeBytes().replace(R"(, "Images": "List")", ""));
        TTreeNode* node = form.Tree->Items().AddChild(nullptr, "a");
        QVERIFY(vcl::qt::item(*node).data(0, Qt::DecorationRole).isNull());
    }

    // Without a font in the description, the form and its controls keep the platform's.
    void withoutAFontThePlatformsIsKept() {
        TFormProbe form(nullptr);
        load(form, probeBytes());
        for (QWidget* widget : std::initializer_list<QWidget*>{&widget(form), &widget(*form.Button),
                                                               &widget(*form.Tree)})
            QCOMPARE(widget->font(), QApplication::font());
        QCOMPARE(form.Font()->Height, 0);
    }

    void aMissingFamilyFallsBackToSansSerif() {
        TFormProbe form(nullptr);
        load(form,
             probeBytes().replace(R"("Caption": "Probe")",
                                  R"("Caption": "Probe", "Font": {"Name": "No Such Family"})"));
        QCOMPARE(widget(*form.Button).font().families(),
                 QStringList{QStringLiteral("No Such Family")});
        QCOMPARE(widget(*form.Button).font().styleHint(), QFont::SansSerif);
    }

    // A click is a press and a release on the button; a press dragged off it does nothing.
    void theButtonActsOnAClickNotAPress() {
        TFormProbe form(nullptr);
        load(form, probeBytes());
        widget(form).show();
        QTest::mousePress(&button(*form.Button), Qt::LeftButton);
        QCOMPARE(form.clicks, 0);
        QTest::mouseRelease(&button(*form.Button), Qt::LeftButton);
        QCOMPARE(form.clicks, 1);

        const QPoint off(-10, -10);
        QTest::mousePress(&button(*form.Button), Qt::LeftButton);
        QTest::mouseMove(&button(*form.Button), off);
        QTest::mouseRelease(&button(*form.Button), Qt::LeftButton, {}, off);
        QCOMPARE(form.clicks, 1);
    }
};

VCL_TEST_MAIN(FormDescriptionTest)
#include "formDescriptionTest.moc"
