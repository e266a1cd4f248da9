#pragma once

#include <QWidget>

// Any picture of the art library by its image name (for example "mascot-clay"), scaled to fit.
class ArtImage : public QWidget
{
    Q_OBJECT
public:
    explicit ArtImage(const QString &imageName, QWidget *parent = nullptr);

    QString imageName() const { return m_imageName; }
    void setImageName(const QString &imageName);

    QSize sizeHint() const override { return {36, 36}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_imageName;
};
