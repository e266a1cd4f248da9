#pragma once

#include <QWidget>

// A date tool's icon ("tool-<toolID>-<style>"), scaled to fit.
class ToolArtIcon : public QWidget
{
    Q_OBJECT
public:
    ToolArtIcon(const QString &toolID, const QString &style, QWidget *parent = nullptr);

    QString toolID() const { return m_toolID; }
    QString style() const { return m_style; }
    void setStyle(const QString &style);
    QString imageName() const;

    QSize sizeHint() const override { return {48, 48}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_toolID;
    QString m_style;
};
