#include "Shared/components/Accessibility.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QMetaObject>
#include <QWidget>

namespace {

constexpr char roleProperty[] = "quorlinAccessibleRole";
constexpr char selectedProperty[] = "quorlinAccessibleSelected";

bool offersActivate(const QWidget *widget) { return widget->metaObject()->indexOfMethod("activate()") >= 0; }

// A painted control: its role (a button unless set otherwise), its checked and selected states,
// and a press action that clicks it as the pointer would.
class ControlAccessible : public QAccessibleWidget
{
public:
    ControlAccessible(QWidget *widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QAccessible::Role role() const override
    {
        const QVariant role = widget()->property(roleProperty);
        return role.isValid() ? QAccessible::Role(role.toInt()) : QAccessibleWidget::role();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (const auto *button = qobject_cast<const QAbstractButton *>(widget())) {
            state.checkable = button->isCheckable();
            state.checked = button->isCheckable() && button->isChecked();
            state.pressed = button->isDown();
        }
        const QVariant selected = widget()->property(selectedProperty);
        if (selected.isValid()) {
            state.selectable = true;
            state.selected = selected.toBool();
        }
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            if (!name.isEmpty())
                return name;
            if (const auto *button = qobject_cast<const QAbstractButton *>(widget()))
                return button->text();
            return name;
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (!widget()->isEnabled())
            return names;
        const auto *button = qobject_cast<const QAbstractButton *>(widget());
        if (button && button->isCheckable())
            names.prepend(toggleAction());
        else if (button || offersActivate(widget()))
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString &name) override
    {
        if (name != pressAction() && name != toggleAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        if (!widget()->isEnabled())
            return;
        if (auto *button = qobject_cast<QAbstractButton *>(widget()))
            button->click();
        else
            QMetaObject::invokeMethod(widget(), "activate");
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        if (name == pressAction() || name == toggleAction())
            return {QStringLiteral("Space"), QStringLiteral("Return")};
        return QAccessibleWidget::keyBindingsForAction(name);
    }
};

QAccessibleInterface *controlFactory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (widget->property(roleProperty).isValid())
        return new ControlAccessible(widget, QAccessible::Client);
    // The base classes of the painted buttons: everything drawn on them is a button.
    if (className == u"TactileCardButton" || className == u"WarmSwitch")
        return new ControlAccessible(widget, QAccessible::Button);
    return nullptr;
}

} // namespace

namespace Accessibility {

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void setRole(QWidget *widget, QAccessible::Role role)
{
    install();
    widget->setProperty(roleProperty, int(role));
}

void setSelected(QWidget *widget, bool selected)
{
    const QVariant now = widget->property(selectedProperty);
    if (now.isValid() && now.toBool() == selected)
        return;
    widget->setProperty(selectedProperty, selected);
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent event(widget, changed);
    QAccessible::updateAccessibility(&event);
}

void setName(QWidget *widget, const QString &name)
{
    if (widget->accessibleName() != name)
        widget->setAccessibleName(name);
}

void setDescription(QWidget *widget, const QString &description)
{
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

void announce(QWidget *source, const QString &message, bool wasShowing)
{
    setName(source, message);
    if (message.isEmpty())
        return;
    QAccessibleEvent alert(source, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    if (wasShowing && source->isVisible()) {
        QAccessibleEvent shown(source, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

} // namespace Accessibility
