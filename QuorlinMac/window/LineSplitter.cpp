#include "QuorlinMac/window/LineSplitter.h"

#include "Shared/tokens/VisualEnvironment.h"

#include <QPainter>

namespace {

class LineHandle : public QSplitterHandle
{
public:
    LineHandle(Qt::Orientation orientation, QSplitter *parent) : QSplitterHandle(orientation, parent)
    {
        connect(&VisualEnvironment::instance(), &VisualEnvironment::colorSchemeChanged, this,
                qOverload<>(&QWidget::update));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter(this).fillRect(rect(), VisualEnvironment::instance().palette().line());
    }
};

} // namespace

LineSplitter::LineSplitter(Qt::Orientation orientation, QWidget *parent) : QSplitter(orientation, parent) {}

QSplitterHandle *LineSplitter::createHandle() { return new LineHandle(orientation(), this); }
