#include "Shared/components/HeadingLabel.h"

#include <QAccessibleWidget>

namespace {

class HeadingAccessible : public QAccessibleWidget
{
public:
    explicit HeadingAccessible(HeadingLabel *label) : QAccessibleWidget(label, QAccessible::Heading) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name) {
            const QString name = widget()->accessibleName();
            return name.isEmpty() ? static_cast<const QLabel *>(widget())->text() : name;
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface *headingFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String(HeadingLabel::staticMetaObject.className()) && object && object->isWidgetType())
        return new HeadingAccessible(static_cast<HeadingLabel *>(object));
    return nullptr;
}

} // namespace

HeadingLabel::HeadingLabel(QWidget *parent) : QLabel(parent)
{
    static const bool installed = [] {
        QAccessible::installFactory(headingFactory);
        return true;
    }();
    Q_UNUSED(installed);
    setTextInteractionFlags(Qt::NoTextInteraction);
}
