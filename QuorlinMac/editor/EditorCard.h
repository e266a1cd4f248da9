#pragma once

#include "Shared/tokens/SurfacePalette.h"

#include <QVBoxLayout>
#include <QWidget>

#include <functional>

class CapsuleButton;
class HeadingLabel;

// The frame every editing card of the sheet shares: a header of symbol and title (read as a
// heading), an optional trailing action with a chevron, then the card's content; on a `card`
// rounded rectangle with a `line` border, spanning the column.
class EditorCard : public QWidget
{
    Q_OBJECT
public:
    // `titleKey` and `trailingTitleKey` are localisation keys; the trailing button shows only
    // when both its title and its action are given.
    EditorCard(QString titleKey, QString symbol, QString trailingTitleKey = {},
               std::function<void()> trailingAction = {}, QWidget *parent = nullptr);

    // The content column (leading aligned, 11 apart, under the header).
    QVBoxLayout *content() const { return m_content; }
    CapsuleButton *trailingButton() const { return m_trailing; }
    HeadingLabel *heading() const { return m_heading; }

    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_titleKey;
    QString m_symbol;
    QString m_trailingTitleKey;
    HeadingLabel *m_heading;
    QWidget *m_icon;
    CapsuleButton *m_trailing = nullptr;
    QVBoxLayout *m_content;
};
