#include "tests/shared/RenderOutput.h"

#include "Shared/symbols/SystemSymbols.h"
#include "Shared/text/Typography.h"

#include <QFile>
#include <QFontInfo>
#include <QGridLayout>
#include <QSet>

class TestSymbols : public QObject
{
    Q_OBJECT
private slots:
    void tableNamesEverySymbolOnce();
    void everySymbolRendersTinted();
    void weightPicksTheSvg_data();
    void weightPicksTheSvg();
    void unknownSymbolDrawsNothing();
    void fontsResolveToTheShippedFaces_data();
    void fontsResolveToTheShippedFaces();
    void digitsTakeFixedCells();
    void symbolSheet();
};

void TestSymbols::tableNamesEverySymbolOnce()
{
    QSet<QString> names;
    for (const SystemSymbols::Entry &entry : SystemSymbols::table()) {
        QVERIFY2(!names.contains(entry.name), qPrintable("twice: " + entry.name));
        names.insert(entry.name);
    }
    // The names the interface draws.
    for (const char *name : {"pin",
                             "pin.fill",
                             "pin.slash",
                             "pin.slash.fill",
                             "sparkles",
                             "calendar",
                             "hourglass",
                             "clock.arrow.circlepath",
                             "square.and.arrow.up",
                             "pencil",
                             "trash",
                             "link",
                             "xmark",
                             "chevron.right",
                             "globe.europe.africa",
                             "calendar.badge.clock",
                             "person.2",
                             "plus",
                             "plus.circle.fill",
                             "magnifyingglass",
                             "trophy.fill",
                             "theatermasks.fill",
                             "film.fill",
                             "cpu.fill",
                             "building.columns.fill",
                             "checkmark.circle.fill",
                             "lock.fill",
                             "icloud.fill"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
}

void TestSymbols::everySymbolRendersTinted()
{
    const QColor tint(0xE3, 0x4C, 0x27);
    for (const SystemSymbols::Entry &entry : SystemSymbols::table()) {
        for (QFont::Weight weight : {QFont::Normal, QFont::Bold}) {
            const QString path = SystemSymbols::resourcePath(entry.name, weight);
            QVERIFY2(QFile::exists(path), qPrintable(entry.name + " → " + path));
            QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                QPainter p(&image);
                SystemSymbols::paint(p, image.rect(), entry.name, tint, weight);
            }
            int inked = 0;
            bool exact = false;
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 48; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.alpha() > 0)
                        ++inked;
                    if (c.alpha() == 255 && c.rgb() == tint.rgb())
                        exact = true;
                }
            QVERIFY2(inked > 40, qPrintable(entry.name));
            QVERIFY2(exact, qPrintable(entry.name + " is not drawn in its tint"));
        }
    }
}

void TestSymbols::weightPicksTheSvg_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("path");
    QTest::newRow("outline regular") << "pin" << int(QFont::Normal) << ":/phosphor/regular/push-pin.svg";
    QTest::newRow("outline medium") << "pin" << int(QFont::Medium) << ":/phosphor/regular/push-pin.svg";
    QTest::newRow("outline semibold") << "pin" << int(QFont::DemiBold) << ":/phosphor/bold/push-pin.svg";
    QTest::newRow("outline bold") << "pin" << int(QFont::Bold) << ":/phosphor/bold/push-pin.svg";
    QTest::newRow("fill at any weight") << "pin.fill" << int(QFont::Normal) << ":/phosphor/fill/push-pin.svg";
    QTest::newRow("fill bold") << "pin.slash.fill" << int(QFont::Bold) << ":/phosphor/fill/push-pin-slash.svg";
    QTest::newRow("unknown") << "pin.circle" << int(QFont::Bold) << "";
}

void TestSymbols::weightPicksTheSvg()
{
    QFETCH(QString, name);
    QFETCH(int, weight);
    QFETCH(QString, path);
    QCOMPARE(SystemSymbols::resourcePath(name, QFont::Weight(weight)), path);
}

void TestSymbols::unknownSymbolDrawsNothing()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        SystemSymbols::paint(p, image.rect(), u"no.such.symbol", Qt::black);
    }
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            QCOMPARE(image.pixelColor(x, y).alpha(), 0);
}

void TestSymbols::fontsResolveToTheShippedFaces_data()
{
    QTest::addColumn<int>("design");
    QTest::addColumn<QString>("family");
    QTest::newRow("system") << int(FontDesign::standard) << "Inter";
    QTest::newRow("rounded") << int(FontDesign::rounded) << "Quicksand";
    QTest::newRow("monospaced") << int(FontDesign::monospaced) << "Noto Sans Mono CJK SC";
}

void TestSymbols::fontsResolveToTheShippedFaces()
{
    QFETCH(int, design);
    QFETCH(QString, family);
    const QFont font = Typography::font(TextStyle::headline, std::nullopt, FontDesign(design));
    QCOMPARE(QFontInfo(font).family(), family);
    QCOMPARE(font.pixelSize(), 13);
    QCOMPARE(font.weight(), QFont::Bold);
    QVERIFY(font.families().contains(QStringLiteral("Noto Sans CJK SC")) || design == int(FontDesign::monospaced));
    QCOMPARE(Typography::font(TextStyle::caption2).pixelSize(), 10);
    QCOMPARE(Typography::font(TextStyle::title, QFont::ExtraBold).weight(), QFont::ExtraBold);
}

void TestSymbols::digitsTakeFixedCells()
{
    const QFont font = Typography::system(20, QFont::Bold, FontDesign::rounded);
    const double ones = Typography::monospacedDigitsWidth(font, u"111");
    QCOMPARE(ones, Typography::monospacedDigitsWidth(font, u"808"));
    QCOMPARE(ones, 3 * Typography::digitCellWidth(font));
    QVERIFY(QFontMetricsF(font).horizontalAdvance(QStringLiteral("111"))
            < QFontMetricsF(font).horizontalAdvance(QStringLiteral("888")));
    // Other characters keep their own width.
    QCOMPARE(Typography::monospacedDigitsWidth(font, u"1 d"),
             Typography::digitCellWidth(font) + QFontMetricsF(font).horizontalAdvance(QStringLiteral(" d")));

    // Drawn: "1" sits centred in its cell, so a one starts further right than at its natural place.
    QImage image(200, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setPen(Qt::black);
        Typography::drawMonospacedDigits(p, QRectF(0, 0, 200, 40), Qt::AlignLeft | Qt::AlignVCenter, font, u"1");
    }
    int firstInk = -1;
    for (int x = 0; x < 200 && firstInk < 0; ++x)
        for (int y = 0; y < 40; ++y)
            if (image.pixelColor(x, y).lightness() < 128) {
                firstInk = x;
                break;
            }
    QVERIFY(firstInk > 1);
    QVERIFY(firstInk < Typography::digitCellWidth(font));
}

void TestSymbols::symbolSheet()
{
    Backdrop sheet(Qt::white);
    auto *grid = new QGridLayout(&sheet);
    int i = 0;
    class Glyph : public QWidget
    {
    public:
        explicit Glyph(QString name) : m_name(std::move(name)) { setFixedSize(28, 28); }
        QString name() const { return m_name; }

    protected:
        void paintEvent(QPaintEvent *) override
        {
            QPainter p(this);
            SystemSymbols::paintGlyph(p, QRectF(rect()).center(), 18, m_name, QColor(0x2A, 0x22, 0x30), QFont::Bold);
        }

    private:
        QString m_name;
    };
    QList<Glyph *> glyphs;
    for (const SystemSymbols::Entry &entry : SystemSymbols::table()) {
        glyphs << new Glyph(entry.name);
        grid->addWidget(glyphs.last(), i / 12, i % 12);
        ++i;
    }
    const QImage image = OffscreenRender::render(&sheet, 2.0);
    keepRender(image, QStringLiteral("symbols"));
    // Every name in the table draws a glyph of its own size in its cell.
    for (const Glyph *glyph : glyphs) {
        const QRectF cell = PictureChecks::areaOf(glyph, &sheet);
        const int ink = PictureChecks::inkPixels(image, cell, Qt::white);
        QVERIFY2(ink >= 60, qPrintable(QStringLiteral("%1: %2 ink pixels").arg(glyph->name()).arg(ink)));
        QUORLIN_VERIFY_NO_INK(image, QRectF(cell.topLeft(), QSizeF(cell.width(), 1)), Qt::white);
    }
}

QTEST_MAIN(TestSymbols)
#include "tst_symbols.moc"
