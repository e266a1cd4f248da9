#pragma once

#include <QWidget>

class QAbstractButton;

// A row of pills on a `sunken` capsule, 3 points inside it and 4 apart.
class EditorPillGroup : public QWidget
{
    Q_OBJECT
public:
    explicit EditorPillGroup(QWidget *parent = nullptr);
    void addPill(QAbstractButton *pill);

protected:
    void paintEvent(QPaintEvent *event) override;
};
