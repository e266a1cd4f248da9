#pragma once

#include "Shared/components/TactileCardButton.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

// The capsule controls of the Explore screens (chips, segments, the region button, "Add Region",
// the follow button): a symbol, a title and an optional count on a filled capsule with an inner
// border. The owner sets the colours for the state; the control keeps no selection of its own.
class ExploreCapsule : public TactileCardButton
{
    Q_OBJECT
public:
    struct Look {
        QColor text;
        QColor fill;
        QColor border = Qt::transparent;
        QColor trailingSymbolColor; // the trailing symbol (region button's chevron)
        QFont font;
        QFont countFont;
        double symbolSize = 11;
        double paddingX = 11;
        double paddingY = 6;
        double spacing = 5;
        double radius = -1; // a capsule; else the corner radius of a rounded rectangle
    };

    explicit ExploreCapsule(double pressedScale = 0.96, QWidget *parent = nullptr);

    void setContent(const QString &symbol, const QString &title, std::optional<int> count = std::nullopt,
                    const QString &trailingSymbol = {});
    void setLook(const Look &look);
    // The leading symbol in its own colour (the region button's globe).
    void setSymbolColor(const QColor &color);
    // Selected chips and segments tell assistive technology so.
    void setSelectedState(bool selected);

    QString title() const { return m_title; }
    std::optional<int> count() const { return m_count; }
    bool isSelectedState() const { return m_selected; }
    const Look &look() const { return m_look; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintLabel(QPainter &painter, const QRectF &face) override;
    RingShape focusRingShape() const override;

private:
    void updateName();

    QString m_symbol;
    QString m_title;
    std::optional<int> m_count;
    QString m_trailing;
    QColor m_symbolColor;
    bool m_selected = false;
    Look m_look;
};
