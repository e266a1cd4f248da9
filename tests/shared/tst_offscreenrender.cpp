#include "Shared/render/OffscreenRender.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

namespace {

class Square : public QWidget
{
public:
    QSize sizeHint() const override { return {40, 30}; }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::red);
        p.fillRect(QRectF(10, 10, 0.5, 0.5), Qt::blue); // only visible at ratio 2
    }
};

} // namespace

class TestOffscreenRender : public QObject
{
    Q_OBJECT
private slots:
    void rendersAtDevicePixelRatio();
    void laysOutChildrenBeforeRendering();
    void savesPngAndKeepsOldFileOnFailure();
};

void TestOffscreenRender::rendersAtDevicePixelRatio()
{
    Square square;
    const QImage image = OffscreenRender::render(&square, 2.0);
    QCOMPARE(image.size(), QSize(80, 60));
    QCOMPARE(image.devicePixelRatio(), 2.0);
    QCOMPARE(image.deviceIndependentSize(), QSizeF(40, 30));
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::red));
    QCOMPARE(image.pixelColor(20, 20), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(21, 21), QColor(Qt::red));

    const QImage resized = OffscreenRender::render(&square, 1.0, QSize(12, 8));
    QCOMPARE(resized.size(), QSize(12, 8));
}

void TestOffscreenRender::laysOutChildrenBeforeRendering()
{
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new Square);
    layout->addWidget(new Square);
    const QImage image = OffscreenRender::render(&page, 1.0, QSize(40, 60));
    QCOMPARE(image.pixelColor(5, 55), QColor(Qt::red));
}

void TestOffscreenRender::savesPngAndKeepsOldFileOnFailure()
{
    QTemporaryDir dir;
    Square square;
    const QImage image = OffscreenRender::render(&square, 2.0);
    const QString path = dir.filePath("square.png");
    QString error;
    QVERIFY2(OffscreenRender::savePng(image, path, &error), qPrintable(error));
    QImage read(path);
    QCOMPARE(read.size(), QSize(80, 60));
    QVERIFY(!OffscreenRender::savePng(image, dir.filePath("missing/folder/square.png"), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!OffscreenRender::savePng(QImage(), path, &error));
    QCOMPARE(QImage(path).size(), QSize(80, 60));
}

QTEST_MAIN(TestOffscreenRender)
#include "tst_offscreenrender.moc"
