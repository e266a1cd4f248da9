#pragma once

#include <QLabel>

// A text that assistive technology reads as a heading (page titles, section headers).
class HeadingLabel : public QLabel
{
    Q_OBJECT
public:
    explicit HeadingLabel(QWidget *parent = nullptr);
};
