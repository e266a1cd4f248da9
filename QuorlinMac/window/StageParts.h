#pragma once

#include "model/Moment.h"
#include "shell/Destination.h"
#include "tokens/SurfacePalette.h"

#include <QDateTime>
#include <QLocale>
#include <QWidget>

#include <functional>
#include <optional>

class DesktopModel;
class QLineEdit;

// The actions a hero or card offers for one moment, already bound to it.
struct MomentActions {
    std::function<void()> onEdit, onShare, onTogglePin, onCopyLink, onDelete;
    std::function<void()> onFocusHero; // empty: not offered
};

// The building blocks the moments stage composes. Each maker returns a widget owned by the caller.
namespace StageParts {

// The quick-add field: a text line, the date used when the line holds none, and "Pin on Add".
class QuickAdd : public QWidget
{
    Q_OBJECT
public:
    virtual QString title() const = 0;
    virtual void setTitle(const QString &title) = 0;
    virtual QDateTime date() const = 0;
    virtual bool pinOnAdd() const = 0;
    virtual void setPinOnAdd(bool pin) = 0;
    virtual QLineEdit *field() const = 0;

signals:
    void submitted();

protected:
    using QWidget::QWidget;
};

QuickAdd *quickAdd(SurfacePalette palette, const QLocale &locale, const QDateTime &date,
                   std::optional<QDateTime> renderDate);
QWidget *card(const Moment &moment, const QString &title, const QString &style, const QDateTime &now,
              bool heroFocused, SurfacePalette palette, MomentActions actions);
QWidget *upNextHero(const Moment &moment, const QString &title, const QString &style, SurfacePalette palette,
                    std::optional<QDateTime> renderDate, MomentActions actions);
QWidget *pinnedDeck(const QList<Moment> &moments, DesktopModel &model, SurfacePalette palette,
                    std::optional<QDateTime> renderDate, std::function<MomentActions(const Moment &)> actions);
QWidget *shortcut(Destination destination, SurfacePalette palette, std::function<void()> action);

} // namespace StageParts
