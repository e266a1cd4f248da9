#pragma once

#include <QSplitter>

// A splitter whose handles are a plain line in the palette's line colour.
class LineSplitter : public QSplitter
{
public:
    explicit LineSplitter(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    QSplitterHandle *createHandle() override;
};
