#pragma once

#include <QWidget>

// A one-point hairline in the palette's `line` colour.
class EditorDivider : public QWidget
{
    Q_OBJECT
public:
    explicit EditorDivider(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
