#include "Shared/text/TextInk.h"

#include <QPalette>
#include <QWidget>

namespace TextInk {

void set(QWidget *widget, const QColor &colour)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::WindowText, colour);
    colours.setColor(QPalette::Text, colour);
    widget->setPalette(colours);
}

} // namespace TextInk
