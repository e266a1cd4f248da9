#pragma once

#include "Shared/tokens/SurfacePalette.h"

#include <QWidget>

class HeadingLabel;
class QLabel;
class QVBoxLayout;

// A section card of the family page: a header row (symbol and title, read as a heading) over
// its content, on the palette's card colour inside a thin line, corner radius 24.
class FamilyCard : public QWidget
{
    Q_OBJECT
public:
    // `titleKey` is a localisation key, `symbol` a system symbol name.
    FamilyCard(QString titleKey, QString symbol, QWidget *parent = nullptr);

    QVBoxLayout *body() const { return m_body; }
    HeadingLabel *heading() const { return m_heading; }
    void setPalette(SurfacePalette palette);
    void retitle();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_titleKey;
    QString m_symbol;
    SurfacePalette m_palette;
    QLabel *m_icon;
    HeadingLabel *m_heading;
    QVBoxLayout *m_body;
};
