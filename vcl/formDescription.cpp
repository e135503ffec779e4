#include "vcl/formDescription.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "vcl/Exception.h"
#include "vcl/TBitBtn.h"
#include "vcl/TForm.h"
#include "vcl/TImageList.h"
#include "vcl/TNotifyEvent.h"
#include "vcl/TOpenDialog.h"
#include "vcl/TTreeView.h"

namespace {

template <class T> QObject* create(TForm& form) {
    return new T(&form);
}

// The component classes a description can name.
const std::map<QString, QObject* (*)(TForm&)> componentClasses{
    {QStringLiteral("TBitBtn"), create<TBitBtn>},
    {QStringLiteral("TImageList"), create<TImageList>},
    {QStringLiteral("TOpenDialog"), create<TOpenDialog>},
    {QStringLiteral("TTreeView"), create<TTreeView>},
};

class Loader {
public:
    Loader(TForm& form, const QString& where) : form(form), where(where) {}

    void load(const QByteArray& description) {
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(description, &error);
        if (error.error != QJsonParseError::NoError)
            fail(QStringLiteral("is damaged at offset %1: %2")
                     .arg(error.offset)
                     .arg(error.errorString()));
        if (!document.isObject())
            fail(QStringLiteral("is damaged: it is not an object"));
        const QJsonObject root = document.object();
        const QString formClass = QString::fromLatin1(form.metaObject()->className());
        if (root.value(QStringLiteral("class")).toString() != formClass)
            fail(QStringLiteral("describes class %1, not %2")
                     .arg(root.value(QStringLiteral("class")).toString(), formClass));
        form.setObjectName(root.value(QStringLiteral("name")).toString());

        const QJsonArray components = root.value(QStringLiteral("components")).toArray();
        std::vector<std::pair<QObject*, QJsonObject>> created;
        for (const QJsonValue& value : components)
            created.emplace_back(createComponent(value.toObject()), value.toObject());

        setProperties(form, root.value(QStringLiteral("properties")).toObject());
        for (const auto& [component, componentDescription] : created)
            setProperties(*component,
                          componentDescription.value(QStringLiteral("properties")).toObject());
        applyTabOrder();
    }

private:
    [[noreturn]] void fail(const QString& what) const {
        throw Exception(QStringLiteral("Form description %1 %2").arg(where, what));
    }

    static QString describe(const QObject& object) {
        return QStringLiteral("%1 (%2)").arg(object.objectName(),
                                             QString::fromLatin1(object.metaObject()->className()));
    }

    QObject* createComponent(const QJsonObject& description) {
        const QString name = description.value(QStringLiteral("name")).toString();
        const QString className = description.value(QStringLiteral("class")).toString();
        if (name.isEmpty())
            fail(QStringLiteral("has a component without a name"));
        if (findComponent(name))
            fail(QStringLiteral("has two components named %1").arg(name));
        const auto maker = componentClasses.find(className);
        if (maker == componentClasses.end())
            fail(QStringLiteral("names unknown class %1 for %2").arg(className, name));
        QObject* component = maker->second(form);
        component->setObjectName(name);

        const int field = form.metaObject()->indexOfProperty(name.toLatin1().constData());
        if (field >= 0 &&
            !form.metaObject()->property(field).write(&form, QVariant::fromValue(component)))
            fail(QStringLiteral("cannot store %1 in the field of that name")
                     .arg(describe(*component)));
        return component;
    }

    QObject* findComponent(const QString& name) const {
        return form.findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
    }

    void setProperties(QObject& object, const QJsonObject& properties) {
        for (auto property = properties.begin(); property != properties.end(); ++property)
            setProperty(object, property.key(), property.value());
    }

    void setProperty(QObject& object, const QString& name, const QJsonValue& value) {
        const QMetaObject& meta = *object.metaObject();
        const int index = meta.indexOfProperty(name.toLatin1().constData());
        if (index < 0) {
            if (!setPlace(object, name, value))
                fail(QStringLiteral("sets unknown property %1 of %2").arg(name, describe(object)));
            return;
        }
        setKnownProperty(object, meta.property(index), value);
    }

    void setKnownProperty(QObject& object, const QMetaProperty& property, const QJsonValue& value) {
        const QString name = QString::fromLatin1(property.name());
        const QMetaType type = property.metaType();
        if (value.isObject() && (type.flags() & QMetaType::PointerToQObject)) {
            QObject* inner = property.read(&object).value<QObject*>();
            if (!inner)
                fail(QStringLiteral("sets %1 of %2, which holds nothing")
                         .arg(name, describe(object)));
            setProperties(*inner, value.toObject());
            // An object whose properties work together applies them once all are set.
            if (inner->metaObject()->indexOfMethod("Loaded()") >= 0)
                QMetaObject::invokeMethod(inner, "Loaded");
            return;
        }
        QVariant written;
        if (value.isString() && (type.flags() & QMetaType::PointerToQObject)) {
            QObject* component = findComponent(value.toString());
            if (!component)
                fail(QStringLiteral("refers to missing component %1 in %2 of %3")
                         .arg(value.toString(), name, describe(object)));
            written = QVariant::fromValue(component);
        } else if (type == QMetaType::fromType<TNotifyEvent>()) {
            written = QVariant::fromValue(handler(value.toString()));
        } else {
            written = value.toVariant();
        }
        write(object, property, written);
    }

    // The one place where a component sees a value: it may refuse it with an Exception.
    void write(QObject& object, const QMetaProperty& property, const QVariant& value) {
        const QString name = QString::fromLatin1(property.name());
        bool written;
        try {
            written = property.write(&object, value);
        } catch (const Exception& refusal) {
            fail(QStringLiteral("sets %1 of %2: %3").arg(name, describe(object), refusal.Message));
        }
        if (!written)
            fail(QStringLiteral("sets %1 of %2 to an invalid value").arg(name, describe(object)));
    }

    // The place of a component: the geometry and tab order of a control; for any other
    // component only its place in the designer, which does nothing at run time.
    bool setPlace(QObject& object, const QString& name, const QJsonValue& value) {
        auto* control = qobject_cast<QWidget*>(&object);
        const bool designerPlace = name == QLatin1String("Left") || name == QLatin1String("Top");
        const bool controlPlace = designerPlace || name == QLatin1String("Width") ||
                                  name == QLatin1String("Height") ||
                                  name == QLatin1String("TabOrder");
        if (!(control ? controlPlace : designerPlace))
            return false;
        if (!value.isDouble())
            fail(QStringLiteral("sets %1 of %2 to an invalid value").arg(name, describe(object)));
        if (!control)
            return true;
        const int number = value.toInt();
        QRect geometry = control->geometry();
        if (name == QLatin1String("Left"))
            geometry.moveLeft(number);
        else if (name == QLatin1String("Top"))
            geometry.moveTop(number);
        else if (name == QLatin1String("Width"))
            geometry.setWidth(number);
        else if (name == QLatin1String("Height"))
            geometry.setHeight(number);
        else
            tabOrder.emplace_back(number, control);
        control->setGeometry(geometry);
        return true;
    }

    TNotifyEvent handler(const QString& methodName) {
        const QMetaObject& meta = *form.metaObject();
        for (int index = 0; index < meta.methodCount(); ++index) {
            const QMetaMethod method = meta.method(index);
            if (method.name() == methodName.toLatin1() && method.parameterCount() == 1 &&
                method.parameterMetaType(0) == QMetaType::fromType<TObject*>()) {
                TForm* target = &form;
                return [target, method](TObject* Sender) {
                    method.invoke(target, Qt::DirectConnection, Q_ARG(TObject*, Sender));
                };
            }
        }
        fail(QStringLiteral("names unknown method %1(TObject*) of %2")
                 .arg(methodName, describe(form)));
    }

    // A widget joins the end of the focus chain when it gets its parent, so re-parenting
    // the controls in tab order gives the chain that order (QWidget::setTabOrder cannot
    // move the first widget of a chain in Qt 6.4).
    void applyTabOrder() {
        std::stable_sort(tabOrder.begin(), tabOrder.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [order, control] : tabOrder) {
            control->setParent(nullptr);
            control->setParent(&form);
        }
    }

    TForm& form;
    const QString where;
    std::vector<std::pair<int, QWidget*>> tabOrder;
};

} // namespace

void loadFormDescription(TForm& form, const QByteArray& description, const QString& where) {
    Loader(form, where).load(description);
}
