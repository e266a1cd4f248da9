/*
 * Checks how hex text turns into colours and that the two design palettes hold exactly the
 * expected values. Each text from the table goes through Color::quorlinHexValue() to a 32-bit
 * number, and through Color::quorlinHex() to an opaque colour made of its low 24 bits. The tests
 * share no state and may run in any order.
 */
#include "Shared/tokens/Color.h"
#include "Shared/tokens/DesignTokens.h"
#include "Shared/tokens/SurfacePalette.h"

#include <QTest>

class TestDesignTokens : public QObject
{
    Q_OBJECT
private slots:
    void hexValue_data();
    void hexValue();
    void hexColourIsOpaqueSrgb();
    void palettesAreExact();
    void surfacePaletteFollowsScheme();
};

// Number signs are dropped at both ends, then one plus or minus may come before the hex digits,
// and the result must fit 32 bits. Text that breaks these rules gives 0x74665F instead of an
// error.
void TestDesignTokens::hexValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("value");
    QTest::newRow("#FF6A45") << "#FF6A45" << 0xFF6A45u;
    QTest::newRow("no number sign") << "FF6A45" << 0xFF6A45u;
    QTest::newRow("signs on both ends") << "##FF6A45#" << 0xFF6A45u;
    QTest::newRow("lower case") << "#ff6a45" << 0xFF6A45u;
    QTest::newRow("empty") << "" << 0x74665Fu;
    QTest::newRow("lone #") << "#" << 0x74665Fu;
    QTest::newRow("only #s") << "###" << 0x74665Fu;
    QTest::newRow("0x prefix") << "0xFF6A45" << 0x74665Fu;
    QTest::newRow("non-hex digit") << "#GG0000" << 0x74665Fu;
    QTest::newRow("nine digits overflow") << "123456789" << 0x74665Fu;
    QTest::newRow("plus sign") << "+FF6A45" << 0xFF6A45u;
    // A minus is accepted only where the result is still zero; "-1" in the next row has no
    // unsigned value and falls back.
    QTest::newRow("minus zero") << "-0" << 0u;
    QTest::newRow("minus non-zero") << "-1" << 0x74665Fu;
    QTest::newRow("sign alone") << "+" << 0x74665Fu;
    QTest::newRow("two signs") << "+-1" << 0x74665Fu;
    QTest::newRow("eight digits keep value") << "FFFF6A45" << 0xFFFF6A45u;
    QTest::newRow("largest 32-bit") << "FFFFFFFF" << 0xFFFFFFFFu;
    // Read as a plain number, so red is 0x00, green 0x0F and blue 0xFF, not white.
    QTest::newRow("short form not expanded") << "#FFF" << 0x000FFFu;
    QTest::newRow("# in the middle") << "#FF#6A45" << 0x74665Fu;
    QTest::newRow("inner space") << "#FF 6A45" << 0x74665Fu;
    QTest::newRow("leading space") << " #FF6A45" << 0x74665Fu;
    // The size of the value decides, not the count of digits: these 15 digits fit, while the nine
    // of "123456789" need more than 32 bits.
    QTest::newRow("leading zeros beyond eight digits") << "000000000FF6A45" << 0xFF6A45u;
}

void TestDesignTokens::hexValue()
{
    QFETCH(QString, text);
    QFETCH(quint32, value);
    QCOMPARE(Color::quorlinHexValue(text), value);
    // Only the low three bytes become colour. For 0xFFFF6A45 red is 0xFF, green 0x6A and blue
    // 0x45; the top byte is dropped and does not turn into alpha.
    const QColor colour = Color::quorlinHex(text);
    QCOMPARE(colour.red(), int((value >> 16) & 0xFF));
    QCOMPARE(colour.green(), int((value >> 8) & 0xFF));
    QCOMPARE(colour.blue(), int(value & 0xFF));
    QCOMPARE(colour.alpha(), 255);
}

void TestDesignTokens::hexColourIsOpaqueSrgb()
{
    const QColor colour = Color::quorlinHex(u"#FF6A45");
    QVERIFY(colour == colour.toRgb()); // already in the RGB model: equality compares the model too
    QCOMPARE(colour, QColor(255, 106, 69));
    QCOMPARE(Color::quorlinHex(u"FFFF6A45"), Color::quorlinHex(u"FF6A45"));
    QCOMPARE(Color::quorlinHex(u"-0"), QColor(0, 0, 0));
}

void TestDesignTokens::palettesAreExact()
{
    // The values are matched to the fields by position, so reordering the fields of Palette means
    // reordering both lists here.
    const DesignTokens::Palette daylight{"#FFF9F3", "#FFFFFF", "#FFF0E6", "#2A2230", "#74665F", "#F3E2D6", "#FF6A45",
                                         "#C23A18", "#FFFFFF", "#FFE9DE", "#C23A18", "#C93A26", "#FFE8C9", "#99460A",
                                         "#FFDDD6", "#B02F1C", "#FFE2D4", "#F3D9CC", "#635F5A"};
    const DesignTokens::Palette warmDark{"#1C1917", "#26211E", "#211C19", "#F6EFE9", "#ADA29A", "#3B332E", "#FF6A45",
                                         "#CC3D1B", "#FFFFFF", "#43291F", "#FF9A80", "#C93A26", "#4A3521", "#F7B672",
                                         "#4F2720", "#FF9A80", "#4E342B", "#120E0C", "#BCB4AB"};
    QCOMPARE(DesignTokens::daylight(), daylight);
    QCOMPARE(DesignTokens::warmDark(), warmDark);
    // Guards the two comparisons above: an equality that accepted everything would fail here.
    QVERIFY(!(DesignTokens::daylight() == DesignTokens::warmDark()));

    const auto &d = DesignTokens::daylight();
    const auto &w = DesignTokens::warmDark();
    // These three are the same in both schemes, so changing one in a single palette fails here
    // too.
    QCOMPARE(d.accent, w.accent);
    QCOMPARE(d.onAccent, w.onAccent);
    QCOMPARE(d.danger, w.danger);
    // The dark palette uses one colour for both soft texts. The light one must keep them apart, as
    // #C23A18 and #B02F1C.
    QCOMPARE(w.onAccentSoft, QStringLiteral("#FF9A80"));
    QCOMPARE(w.onDangerSoft, QStringLiteral("#FF9A80"));
    QVERIFY(d.onAccentSoft != d.onDangerSoft);
    // The light palette's muted ink is also the colour unreadable hex text gives.
    QCOMPARE(Color::quorlinHexValue(d.muted), Color::fallbackHexValue);

    QCOMPARE(DesignTokens::radius.sm, 14.0);
    QCOMPARE(DesignTokens::radius.md, 24.0);
    QCOMPARE(DesignTokens::radius.lg, 34.0);
    QCOMPARE(DesignTokens::radius.pill, 999.0);
    const QColor frost = Color::fromRGB(DesignTokens::frostRGB);
    QCOMPARE(frost, QColor(70, 48, 36));
    const QColor pill = Color::fromRGBA(DesignTokens::heroPillRGBA);
    // QColor::rgb() ignores alpha, so the channels are compared here and the opacity on the next
    // line. The tolerance there allows for alpha stored in 8 bits: 0.46 x 255 = 117.3, and 117 /
    // 255 is about 0.4588.
    QCOMPARE(pill.rgb(), QColor(56, 36, 26).rgb());
    QVERIFY(qAbs(pill.alphaF() - 0.46) < 0.003);
    QCOMPARE(Color::fromRGB(DesignTokens::elevationRGB), QColor(120, 72, 52));
}

void TestDesignTokens::surfacePaletteFollowsScheme()
{
    QCOMPARE(SurfacePalette{ColorScheme::dark}.bg(), QColor(0x1C, 0x19, 0x17));
    QCOMPARE(SurfacePalette{ColorScheme::light}.bg(), QColor(0xFF, 0xF9, 0xF3));
    QCOMPARE(SurfacePalette{ColorScheme::dark}.ink(), QColor(0xF6, 0xEF, 0xE9));
    QCOMPARE(SurfacePalette{ColorScheme::light}.tabInactive(), QColor(0x63, 0x5F, 0x5A));
    // Compares addresses: palette() must refer to the one shared palette, not to an equal copy.
    QCOMPARE(&SurfacePalette{ColorScheme::dark}.palette(), &DesignTokens::warmDark());
}

// Colours and numbers need no window system, so this runs without a GUI application.
QTEST_GUILESS_MAIN(TestDesignTokens)
#include "tst_designtokens.moc"
