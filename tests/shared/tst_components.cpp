/*
 * Builds the shared buttons, switches, card button and focus ring, then checks their geometry,
 * texts, state and drawn pixels. A typical test takes a row from its _data function, sets the
 * appearance, reads the palette, puts a widget on a Backdrop, renders it offscreen at scale 2.0
 * and samples the image at logical points. Appearance, language and reduced motion live in the
 * VisualEnvironment and Localization singletons, which every test shares, so init() sets them and
 * cleanup() hands them back. The appearance has to be set before the palette is read, since
 * expected colours are worked out from that palette. Where a change is animated,
 * finishAnimations() comes before exact values are compared.
 */
#include "tests/shared/RenderOutput.h"

#include "QuorlinMacCore/text/Localization.h"
#include "Shared/art/SceneArt.h"
#include "Shared/components/FocusRing.h"
#include "Shared/components/FrostedCircleButton.h"
#include "Shared/components/QuickPinButton.h"
#include "Shared/components/QuickShareButton.h"
#include "Shared/components/TactileCardButton.h"
#include "Shared/components/WarmSwitch.h"
#include "Shared/components/WarmSwitchToggle.h"
#include "Shared/text/Typography.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/DesignTokens.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Opaque, so that the result of a translucent fill painted over it can be calculated exactly with
// over().
const QColor heroBackdrop(0x7A, 0x5A, 0x48);

// pin and pinned are the same class with a different flag. Data rows store the value as int and
// the test casts it back.
enum class Kind { pin, pinned, share, frosted };

// Reads the current ink for card surfaces, so the appearance must be set before the call. The
// result is owned by the unique_ptr and is also a child of parent, so it must be destroyed before
// parent does; otherwise both would delete it.
std::unique_ptr<RoundIconButton> makeButton(Kind kind, bool hero, double size, QWidget *parent)
{
    const RoundButtonSurface surface =
        hero ? RoundButtonSurface::hero() : RoundButtonSurface::card(VisualEnvironment::instance().palette().ink());
    switch (kind) {
    case Kind::pin: return std::make_unique<QuickPinButton>(false, surface, size, parent);
    case Kind::pinned: return std::make_unique<QuickPinButton>(true, surface, size, parent);
    case Kind::share: return std::make_unique<QuickShareButton>(surface, size, parent);
    // Leaves the switch so that the final return covers this kind. The frosted button takes no
    // surface, so hero has no effect on it here.
    case Kind::frosted: break;
    }
    return std::make_unique<FrostedCircleButton>(QStringLiteral("pencil"), QStringLiteral("Edit Moment"), size, parent);
}

// True as soon as one device pixel in the area is near the colour. The area is given in logical
// points and must lie inside the image, because the loops do not clamp it.
bool containsColour(const QImage &image, const QRectF &logical, const QColor &colour, int tolerance)
{
    const double dpr = image.devicePixelRatio();
    // Position and size are both multiplied by the ratio, then rounded to whole pixels: at 2.0 a
    // side of 20.4 points becomes 40.8 and ends up about 41 pixels long.
    const QRect pixels = QRectF(logical.topLeft() * dpr, logical.size() * dpr).toRect();
    // QRect::bottom() and right() name the last pixel inside the rect, hence <= in both loops.
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (near(image.pixelColor(x, y), colour, tolerance))
                return true;
    return false;
}

// For row names and picture names only. The light scheme is "daylight" here, while setAppearance()
// is given "light" for it.
QString schemeName(ColorScheme scheme)
{
    return scheme == ColorScheme::dark ? QStringLiteral("warmDark") : QStringLiteral("daylight");
}

} // namespace

// Qt Test runs each private slot as a test, except init() and cleanup(), which it calls around
// every data row, and the _data slots, which fill the table for the test of the same name.
class TestComponents : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void roundButtons_data();
    void roundButtons();
    void hoverGrowsUnlessMotionIsReduced_data();
    void hoverGrowsUnlessMotionIsReduced();
    void pressScalesOnlyInsideTheCircle();
    void pinButtonStates_data();
    void pinButtonStates();
    void textsFollowTheLanguage();
    void switchDrawsItsValue_data();
    void switchDrawsItsValue();
    void switchRowLayout();
    void tactileCardScalesAndDarkensItsLabel();
    void contactSheet_data();
    void contactSheet();
    void focusRingFollowsHowFocusCameWithChildrenPresent();
};

// Fixes everything the expected values depend on, so results do not change with the settings of
// the machine: motion on, light appearance, English texts.
void TestComponents::init()
{
    VisualEnvironment::instance().setReduceMotionOverride(false);
    VisualEnvironment::instance().setAppearance(QStringLiteral("light"));
    Localization::instance().setLanguageSetting(QStringLiteral("english"));
}

// Also runs after a failed row, so an appearance, language or motion override set halfway through
// a test does not reach the next one.
void TestComponents::cleanup()
{
    VisualEnvironment::instance().setReduceMotionOverride(std::nullopt);
    VisualEnvironment::instance().setAppearance(QStringLiteral("system"));
    Localization::instance().setLanguageSetting(QStringLiteral("system"));
}

// Two schemes, two hover states and six button variants give 24 rows. Frosted rows set hero to
// true only to get the hero backdrop. Each row name also becomes part of a picture name, as in
// "roundbutton-pin-card-hovered-warmDark".
void TestComponents::roundButtons_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("hero");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<int>("scheme");
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        for (bool hovered : {false, true}) {
            const char *state = hovered ? "hovered" : "resting";
            // Kept in a variable because constData() points into it and is used by all the addRow
            // calls below.
            const QByteArray s = schemeName(scheme).toLatin1();
            QTest::addRow("pin card %s %s", state, s.constData()) << int(Kind::pin) << false << hovered << int(scheme);
            QTest::addRow("pin hero %s %s", state, s.constData()) << int(Kind::pin) << true << hovered << int(scheme);
            QTest::addRow("pinned card %s %s", state, s.constData())
                << int(Kind::pinned) << false << hovered << int(scheme);
            QTest::addRow("share card %s %s", state, s.constData())
                << int(Kind::share) << false << hovered << int(scheme);
            QTest::addRow("share hero %s %s", state, s.constData())
                << int(Kind::share) << true << hovered << int(scheme);
            QTest::addRow("frosted %s %s", state, s.constData())
                << int(Kind::frosted) << true << hovered << int(scheme);
        }
    }
}

// Checks geometry first, then three places in the picture: the fill below the icon, the icon
// itself and the widget's corner. Except for the pinned gradient, expected colours come from the
// button's own look(), so this proves that the painting agrees with look(), not that look() holds
// particular values.
void TestComponents::roundButtons()
{
    QFETCH(int, kind);
    QFETCH(bool, hero);
    QFETCH(bool, hovered);
    QFETCH(int, scheme);
    VisualEnvironment::instance().setAppearance(ColorScheme(scheme) == ColorScheme::dark ? QStringLiteral("warmDark")
                                                                                         : QStringLiteral("light"));
    // Read after setAppearance(), otherwise the card and ink would belong to the light scheme in
    // the dark rows.
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    const QColor backdrop = hero ? heroBackdrop : palette.card();
    const double d = 34;

    // Declared before the button so that it is destroyed after it. The button then takes itself
    // off its parent's child list and is deleted once.
    Backdrop host(backdrop);
    auto button = makeButton(Kind(kind), hero, d, &host);
    // With false as second argument the hover state counts in full at once, so hoverScale() and
    // the render below need no finishAnimations().
    button->setHovered(hovered, false);
    host.resize(button->size());

    // The circle keeps its diameter in the middle of a margin that holds the shadow and growth.
    QCOMPARE(button->circleRect().size(), QSizeF(d, d));
    QCOMPARE(button->size(), QSize(int(d) + 2 * button->overflowMargin(), int(d) + 2 * button->overflowMargin()));
    // For d = 34 this is 1.7 + 12 + 2 = 15.7. The first term is half of the 10 % growth, because
    // the circle grows equally on both sides.
    QVERIFY(button->overflowMargin() >= d * 0.05 + 8 * 1.5 + 2);
    // A hovered circle of 34 points is drawn 37.4 wide at 1.1, or 36.72 wide for the frosted
    // button at 1.08.
    QCOMPARE(button->hoverScale(), hovered ? (Kind(kind) == Kind::frosted ? 1.08 : 1.1) : 1.0);

    const QImage image = OffscreenRender::render(&host, 2.0);
    QCOMPARE(image.size(), button->size() * 2);
    keepRender(image,
               QStringLiteral("roundbutton-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));

    // look() takes the hover progress, here one of its two ends: 0 for resting, 1 for hovered.
    const RoundIconButton::Look look = button->look(hovered ? 1.0 : 0.0);
    const double scale = button->hoverScale();
    const QPointF centre = button->circleRect().center();
    // 13.26 points below the centre: inside the radius of 17, yet below the square searched for
    // the icon, which reaches only 10.2 points down.
    const QPointF sample = centre + QPointF(0, d * 0.39);
    QColor expectedFill;
    // The gradient is scaled together with the circle, so a fixed sample point meets another part
    // of it when hovered. At rest t is 0.5 + 0.39 = 0.89; at scale 1.1 it is 0.5 + 0.39 / 1.1,
    // about 0.855.
    if (Kind(kind) == Kind::pinned) {
        // The vertical gradient, at the sample's place in the unscaled circle.
        const double t = 0.5 + 0.39 / scale;
        // The bool serves as mixing weight: false gives 0 and so the first, resting colour, true
        // gives 1 and the second, hovered one.
        const QColor top = Color::mix(Color::quorlinHex(u"#FF754F"), Color::quorlinHex(u"#EB5832"), hovered);
        const QColor bottom = Color::mix(Color::quorlinHex(u"#E34C27"), Color::quorlinHex(u"#C93B19"), hovered);
        expectedFill = Color::mix(top, bottom, t);
    } else {
        // Blended in painting order, the fill over the backdrop and then the overlay over that.
        // The other order would give a different colour where both are translucent.
        expectedFill = over(look.fill.color(), backdrop);
        if (look.overlay.alpha() > 0)
            expectedFill = over(look.overlay, expectedFill);
    }
    QUORLIN_COMPARE_COLOUR(at(image, sample), expectedFill);

    // The icon is drawn in its colour near the centre.
    const QColor icon = over(look.icon, expectedFill);
    // One pixel within the tolerance is enough, since the symbol may be thin, rotated and smoothed
    // at its edges.
    QVERIFY2(containsColour(image, QRectF(centre - QPointF(d * 0.3, d * 0.3), QSizeF(d * 0.6, d * 0.6)), icon, 14),
             qPrintable("no icon pixel of " + icon.name()));
    // Well outside the circle only the backdrop (and a faint shadow) remains.
    QUORLIN_COMPARE_COLOUR(at(image, QPointF(1, 1)), backdrop);
}

void TestComponents::hoverGrowsUnlessMotionIsReduced_data()
{
    QTest::addColumn<bool>("reduceMotion");
    QTest::newRow("motion") << false;
    QTest::newRow("reduce motion") << true;
}

// The override is in place before the button is hovered. Reduced motion must take away the growth
// and nothing else, so the last check on the fill is the same for both rows.
void TestComponents::hoverGrowsUnlessMotionIsReduced()
{
    QFETCH(bool, reduceMotion);
    VisualEnvironment::instance().setReduceMotionOverride(reduceMotion);
    const QColor card = VisualEnvironment::instance().palette().card();
    Backdrop host(card);
    // A diameter of 100 makes the growth 5 points on each side, which leaves room to sample
    // between the two circles. At 34 points it would be only 1.7.
    QuickShareButton button(RoundButtonSurface::card(VisualEnvironment::instance().palette().ink()), 100, &host);
    host.resize(button.size());
    button.setHovered(true, false);
    const QImage image = OffscreenRender::render(&host, 2.0);
    keepRender(image,
               QStringLiteral("share-hovered-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
    // Outside the resting circle (radius 50), inside the grown one (radius 55) and its border.
    const QPointF justOutside = button.circleRect().center() - QPointF(52, 0);
    // The card surface's hover fill is translucent, so the colour seen is 18 % of the accent over
    // the card.
    const QColor hoverFill = over(Color::withOpacity(Color::quorlinHex(u"#FF754F"), 0.18), card);
    if (reduceMotion) {
        QCOMPARE(button.hoverScale(), 1.0);
        // Looser than an exact comparison, because the button's shadow may tint the card this
        // close to the circle.
        QVERIFY(near(at(image, justOutside), card, 12));
    } else {
        QCOMPARE(button.hoverScale(), 1.1);
        QUORLIN_COMPARE_COLOUR(at(image, justOutside), hoverFill);
    }
    // Colours change in both cases: the fill at the centre-bottom is the hover fill.
    QUORLIN_COMPARE_COLOUR(at(image, button.circleRect().center() + QPointF(0, 40)), hoverFill);
}

// Follows one refused press and one accepted press through to the release.
void TestComponents::pressScalesOnlyInsideTheCircle()
{
    FrostedCircleButton button(QStringLiteral("pencil"), QStringLiteral("Edit Moment"), 34);
    button.resize(button.size());
    int clicks = 0;
    connect(&button, &QAbstractButton::clicked, this, [&] { ++clicks; });

    // A corner of the widget lies outside the circular hit shape.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(2, 2));
    // The refused press leaves the button up, so the release that follows has nothing to complete
    // and the click count stays at 0.
    QVERIFY(!button.isDown());
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(clicks, 0);

    const QPoint centre = button.circleRect().center().toPoint();
    QTest::mousePress(&button, Qt::LeftButton, {}, centre);
    QVERIFY(button.isDown());
    // Jumps to the end of the press animation. Without it the scale and brightness would still be
    // on their way and could not be compared exactly.
    button.finishAnimations();
    QCOMPARE(button.currentScale(), 0.88);
    QCOMPARE(button.currentBrightness(), -0.02);
    // Switched on while the button is held down: the scale goes from 0.88 to 1.0 without a new
    // press or another finishAnimations().
    VisualEnvironment::instance().setReduceMotionOverride(true);
    QCOMPARE(button.currentScale(), 1.0);
    VisualEnvironment::instance().setReduceMotionOverride(false);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, centre);
    // Exactly one click from two press and release pairs, which confirms that the corner press
    // added none.
    QCOMPARE(clicks, 1);
    button.finishAnimations();
    QCOMPARE(button.currentScale(), 1.0);
    QCOMPARE(button.currentBrightness(), 0.0);
}

// Hovering changes the symbol in both states but never the texts, which depend on pinned alone.
// Unpinned buttons have a tooltip that differs from the accessible name; for pinned ones the two
// are equal.
void TestComponents::pinButtonStates_data()
{
    QTest::addColumn<bool>("pinned");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("accessible");
    QTest::newRow("unpinned") << false << false << "pin" << 12.0 << "Pin to Top"
                              << "Pin Moment";
    QTest::newRow("unpinned hovered") << false << true << "pin.fill" << -8.0 << "Pin to Top"
                                      << "Pin Moment";
    QTest::newRow("pinned") << true << false << "pin.fill" << 0.0 << "Unpin Moment"
                            << "Unpin Moment";
    QTest::newRow("pinned hovered") << true << true << "pin.slash.fill" << 0.0 << "Unpin Moment"
                                    << "Unpin Moment";
}

// Needs no render, since look() already tells what would be painted. The hover progress passed to
// it has to match the state given to setHovered().
void TestComponents::pinButtonStates()
{
    QFETCH(bool, pinned);
    QFETCH(bool, hovered);
    QFETCH(QString, symbol);
    QFETCH(double, rotation);
    QFETCH(QString, help);
    QFETCH(QString, accessible);
    QuickPinButton button(pinned, RoundButtonSurface::hero(), 30);
    button.setHovered(hovered, false);
    const RoundIconButton::Look look = button.look(hovered ? 1 : 0);
    QCOMPARE(look.symbol, symbol);
    QCOMPARE(look.iconRotation, rotation);
    QCOMPARE(look.iconSize, 13.0); // 30 x 0.43 = 12.9
    QCOMPARE(button.toolTip(), help);
    QCOMPARE(button.accessibleName(), accessible);
    // Unpinned buttons are left out: this rule about keeping colours is stated for pinned ones
    // only.
    if (pinned) {
        // Hovering a pinned button keeps its border and icon colours.
        const RoundIconButton::Look resting = button.look(0);
        QCOMPARE(look.border, resting.border);
        QCOMPARE(look.icon, resting.icon);
    }
    // 34 x 0.41 = 13.94, which rounds up to 14.
    QCOMPARE(RoundIconButton::roundedPointSize(34 * 0.41), 14);
    QCOMPARE(RoundIconButton::roundedPointSize(25 * 0.42), 11); // 10.5 rounds away from zero
}

// The widgets are made once, in English, and must change their texts in place when the language
// setting changes. Creating them after the switch would not test that.
void TestComponents::textsFollowTheLanguage()
{
    QuickShareButton share(RoundButtonSurface::hero(), 34);
    FrostedCircleButton edit(QStringLiteral("pencil"), QStringLiteral("Edit Moment"), 34);
    WarmSwitch toggle;
    QCOMPARE(share.toolTip(), QStringLiteral("Share Moment"));
    QCOMPARE(toggle.accessibleName(), QStringLiteral("Off"));
    Localization::instance().setLanguageSetting(QStringLiteral("simplifiedChinese"));
    QCOMPARE(share.toolTip(), QStringLiteral("分享时刻"));
    QCOMPARE(edit.accessibleName(), QStringLiteral("编辑时刻"));
    QCOMPARE(toggle.accessibleName(), QStringLiteral("关"));
    // Toggled after the language change, so the name for the new state must come from the new
    // language as well.
    toggle.setChecked(true);
    QCOMPARE(toggle.accessibleName(), QStringLiteral("开"));
}

void TestComponents::switchDrawsItsValue_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<int>("scheme");
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QByteArray s = schemeName(scheme).toLatin1();
        QTest::addRow("off %s", s.constData()) << false << int(scheme);
        QTest::addRow("on %s", s.constData()) << true << int(scheme);
    }
}

// The on rows get there through a real mouse click, which covers input, animation and painting
// together. The off rows draw the switch as constructed.
void TestComponents::switchDrawsItsValue()
{
    QFETCH(bool, on);
    QFETCH(int, scheme);
    VisualEnvironment::instance().setAppearance(ColorScheme(scheme) == ColorScheme::dark ? QStringLiteral("warmDark")
                                                                                         : QStringLiteral("light"));
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    Backdrop host(palette.card());
    WarmSwitch toggle(&host);
    host.resize(toggle.size());
    QCOMPARE(toggle.size(), QSize(40, 22));
    if (on) {
        QTest::mouseClick(&toggle, Qt::LeftButton, {}, QPoint(20, 11));
        QVERIFY(toggle.isChecked());
        // No event loop has run since the click, so the knob cannot have arrived yet.
        // finishAnimations() then puts it in its final place for the geometry and colour checks.
        QVERIFY(toggle.knobProgress() < 1.0); // sliding
        toggle.finishAnimations();
    }
    // The knob is 18 wide and keeps 2 points from the edge, so its x when on is 40 - 2 - 18 = 20.
    // Its centre is then at 29, and at 2 + 9 = 11 when off, which is where its white is sampled
    // below.
    QCOMPARE(toggle.knobRect(), on ? QRectF(20, 2, 18, 18) : QRectF(2, 2, 18, 18));
    const QImage image = OffscreenRender::render(&host, 2.0);
    keepRender(image, QStringLiteral("switch-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-')));
    // The on track is opaque and the same in both schemes. The off track is 18 % ink over the
    // card, so it follows the palette.
    const QColor track =
        on ? Color::quorlinHex(u"#FF6A45") : over(Color::withOpacity(palette.ink(), 0.18), palette.card());
    // Track beside the knob, then the knob's white middle.
    QUORLIN_COMPARE_COLOUR(at(image, on ? QPointF(10, 11) : QPointF(30, 11)), track);
    QUORLIN_COMPARE_COLOUR(at(image, on ? QPointF(29, 11) : QPointF(11, 11)), QColor(Qt::white));
    // The capsule's corners stay the card's.
    QUORLIN_COMPARE_COLOUR(at(image, QPointF(0.5, 0.5)), palette.card());
    QCOMPARE(toggle.accessibleName(), on ? QStringLiteral("On") : QStringLiteral("Off"));
}

// Goes through both schemes in one loop instead of data rows, so a failure in the first ends the
// test before the second.
void TestComponents::switchRowLayout()
{
    for (ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        VisualEnvironment::instance().setAppearance(scheme == ColorScheme::dark ? QStringLiteral("warmDark")
                                                                                : QStringLiteral("light"));
        const SurfacePalette palette = VisualEnvironment::instance().palette();
        Backdrop host(palette.card());
        // The layout belongs to host, and addWidget() makes both rows its children, so host
        // deletes everything at the end of each pass.
        auto *column = new QVBoxLayout(&host);
        column->setContentsMargins(12, 12, 12, 12);
        auto *compact = new WarmSwitchToggle(QStringLiteral("Pin on Add"));
        auto *wide = new WarmSwitchToggle(QStringLiteral("Pin on Add"), true);
        wide->setOn(true);
        // Ends the slide so that the picture shows the track in its final colour.
        wide->switchButton()->finishAnimations();
        // The alignment keeps this row at its own width. The next one is added without it and
        // fills the column.
        column->addWidget(compact, 0, Qt::AlignLeft);
        column->addWidget(wide);
        // The geometry checks come after this call, because the rows get their final places when
        // host is laid out at 320 x 90.
        const QImage image = OffscreenRender::render(&host, 2.0, QSize(320, 90));
        keepRender(image, QStringLiteral("switchrow-%1").arg(schemeName(scheme)));

        // Compact: label, 10 points, switch. Full width: the switch at the trailing edge.
        QCOMPARE(compact->switchButton()->x(), compact->label()->geometry().right() + 1 + 10);
        // The column's two margins of 12 leave 296 points.
        QCOMPARE(wide->width(), 320 - 24);
        // QRect::right() is x + width - 1, so a switch that touches the trailing edge ends at 295
        // in a row 296 wide. The gap computed on the next line subtracts 1 for the same reason.
        QCOMPARE(wide->switchButton()->geometry().right(), wide->width() - 1);
        QVERIFY(wide->switchButton()->x() - wide->label()->geometry().right() - 1 >= 8 + 10);
        QCOMPARE(compact->label()->palette().color(QPalette::WindowText), palette.ink());
        QCOMPARE(compact->label()->text(), QStringLiteral("Pin on Add"));
        // Both labels are drawn in ink; the wide row's switch is on, the compact one's off.
        const auto area = [&host](QWidget *w) { return PictureChecks::areaOf(w, &host); };
        for (WarmSwitchToggle *row : {compact, wide})
            QVERIFY2(PictureChecks::pixelsOf(image, area(row->label()), palette.ink(), 40) > 20,
                     qPrintable(schemeName(scheme)));
        const QColor onTrack = Color::quorlinHex(u"#FF6A45");
        // The accent must cover a good part of the switch that is on and be wholly absent from the
        // one that is off, so a mix-up of the two states fails either way.
        QVERIFY(PictureChecks::pixelsOf(image, area(wide->switchButton()), onTrack, 10) > 100);
        QCOMPARE(PictureChecks::pixelsOf(image, area(compact->switchButton()), onTrack, 10), 0);
    }
}

// Compares three states of one button: at rest, pressed, and pressed with reduced motion. The
// image is a snapshot, so it is rendered again after each change.
void TestComponents::tactileCardScalesAndDarkensItsLabel()
{
    const QColor behind(40, 40, 40);
    const QColor card(255, 255, 255);
    const QColor chip(0x33, 0x99, 0x66);
    Backdrop host(behind);
    // 0.95 is the scale while pressed. The button is declared after host and so is destroyed
    // before it.
    TactileCardButton button(0.95, &host);
    // A face with nested layouts, as cards have.
    auto *face = new Backdrop(card);
    auto *column = new QVBoxLayout(face);
    column->setContentsMargins(10, 10, 10, 10);
    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    auto *left = new Backdrop(chip);
    // With the face's margins of 10 the chip starts at (10, 10), so the point (15, 15) used below
    // lies on it.
    left->setFixedSize(40, 20);
    rowLayout->addWidget(left);
    rowLayout->addStretch();
    column->addWidget(row);
    column->addStretch();
    button.setLabelWidget(face);
    button.setGeometry(0, 0, 200, 100);
    host.resize(200, 100);
    int clicks = 0;
    connect(&button, &QAbstractButton::clicked, this, [&] { ++clicks; });

    QImage image = OffscreenRender::render(&host, 2.0);
    QUORLIN_COMPARE_COLOUR(at(image, QPointF(2, 2)), card);
    QUORLIN_COMPARE_COLOUR(at(image, QPointF(15, 15)), chip); // the nested layout is laid out

    // Presses land on the button even over the label's children.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(15, 15));
    QVERIFY(button.isDown());
    // At 0.95 about the centre (100, 50) the face covers x from 5 to 195 and y from 2.5 to 97.5,
    // so (2, 2) falls outside it. White loses 2 % of 255, about 5, and becomes 250.
    button.finishAnimations();
    QCOMPARE(button.currentScale(), 0.95);
    image = OffscreenRender::render(&host, 2.0);
    keepRender(image, QStringLiteral("tactile-pressed"));
    // Scaled about the centre: the corner shows what lies behind; the face is 2 % darker.
    QUORLIN_COMPARE_COLOUR(at(image, QPointF(2, 2)), behind);
    QUORLIN_COMPARE_COLOUR(at(image, QPointF(100, 50)), QColor(250, 250, 250));

    VisualEnvironment::instance().setReduceMotionOverride(true);
    image = OffscreenRender::render(&host, 2.0);
    QUORLIN_COMPARE_COLOUR(at(image, QPointF(2, 2)), QColor(250, 250, 250)); // no scale, still darker
    // Completes the press begun before the two renders. The button stayed down all that time, so
    // this gives the single click.
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(15, 15));
    QCOMPARE(clicks, 1);
    button.finishAnimations();
    image = OffscreenRender::render(&host, 2.0);
    QUORLIN_COMPARE_COLOUR(at(image, QPointF(100, 50)), card);
}

// The row name labels the picture and the value goes to setAppearance(), which is why "daylight"
// stands beside "light".
void TestComponents::contactSheet_data()
{
    QTest::addColumn<QString>("appearance");
    QTest::newRow("daylight") << "light";
    QTest::newRow("warmDark") << "warmDark";
}

// Every component on its surfaces, in one picture per palette, for people to look at.
void TestComponents::contactSheet()
{
    QFETCH(QString, appearance);
    VisualEnvironment::instance().setAppearance(appearance);
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    // Everything below is created with new and reaches this sheet through layouts or parents, so
    // the sheet on the stack deletes it all.
    Backdrop sheet(palette.bg());
    auto *column = new QVBoxLayout(&sheet);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(14);

    auto *cardRow = new Backdrop(palette.card());
    auto *cardLayout = new QHBoxLayout(cardRow);
    cardLayout->setContentsMargins(8, 8, 8, 8);
    const QColor ink = palette.ink();
    // Has to stay the first item of the row: itemAt(0) is used further down as the resting
    // counterpart of hoveredPin.
    cardLayout->addWidget(new QuickPinButton(false, RoundButtonSurface::card(ink), 34));
    auto *hoveredPin = new QuickPinButton(false, RoundButtonSurface::card(ink), 34);
    hoveredPin->setHovered(true, false);
    cardLayout->addWidget(hoveredPin);
    cardLayout->addWidget(new QuickPinButton(true, RoundButtonSurface::card(ink), 34));
    auto *hoveredPinned = new QuickPinButton(true, RoundButtonSurface::card(ink), 34);
    hoveredPinned->setHovered(true, false);
    cardLayout->addWidget(hoveredPinned);
    cardLayout->addWidget(new QuickShareButton(RoundButtonSurface::card(ink), 34));
    auto *toggle = new WarmSwitchToggle(QStringLiteral("Pin on Add"));
    cardLayout->addWidget(toggle);
    auto *onToggle = new WarmSwitchToggle(QStringLiteral("Pin on Add"));
    onToggle->setOn(true);
    // Without this the picture could catch the knob halfway and differ from run to run.
    onToggle->switchButton()->finishAnimations();
    cardLayout->addWidget(onToggle);
    cardLayout->addStretch();
    column->addWidget(cardRow);

    auto *hero = new SceneArt(QStringLiteral("birthday"), QStringLiteral("clay"), true);
    hero->setMinimumHeight(120);
    auto *heroLayout = new QHBoxLayout(hero);
    heroLayout->addStretch();
    heroLayout->addWidget(new QuickShareButton(RoundButtonSurface::hero(), 34));
    heroLayout->addWidget(new QuickPinButton(false, RoundButtonSurface::hero(), 34));
    heroLayout->addWidget(new FrostedCircleButton(QStringLiteral("pencil"), QStringLiteral("Edit Moment"), 34));
    auto *hoveredFrost = new FrostedCircleButton(QStringLiteral("pencil"), QStringLiteral("Edit Moment"), 34);
    hoveredFrost->setHovered(true, false);
    heroLayout->addWidget(hoveredFrost);
    column->addWidget(hero);

    auto *label = new QLabel(QStringLiteral("Quorlin 时刻 · 2026 🎂"));
    label->setFont(Typography::system(22, QFont::Bold, FontDesign::rounded));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, palette.ink());
    label->setPalette(colours);
    column->addWidget(label);

    const QImage image = OffscreenRender::render(&sheet, 2.0, QSize(720, 340));
    QCOMPARE(image.size(), QSize(1440, 680));
    keepRender(image, QStringLiteral("components-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
    QUORLIN_COMPARE_COLOUR(at(image, QPointF(3, 3)), palette.bg());
    // Every button and switch draws its symbol or knob; hovered ones look apart from resting ones.
    const auto area = [&sheet](const QWidget *w) { return PictureChecks::areaOf(w, &sheet); };
    // Direct children only, so a switch row counts as one control and its label and switch are not
    // checked separately.
    for (const QWidget *control : cardRow->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        QUORLIN_VERIFY_INK(image, area(control), palette.card(), 100);
    // The art behind these buttons has no single background colour to compare with, so this asks
    // for detail in the area instead of ink on a known colour.
    for (const QWidget *control : hero->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        QUORLIN_VERIFY_DETAIL(image, area(control), 100);
    // Same class, surface and size, differing only in hover, so the two cut-outs can be compared
    // pixel by pixel.
    const QImage resting = image.copy(PictureChecks::devicePixels(image, area(cardLayout->itemAt(0)->widget())));
    const QImage hovering = image.copy(PictureChecks::devicePixels(image, area(hoveredPin)));
    QUORLIN_VERIFY_DIFFERENT(resting, hovering, QRectF(), 50);
    // The label's Latin, Chinese and emoji glyphs are all drawn.
    QVERIFY(PictureChecks::pixelsOf(image, area(label), palette.ink(), 40) > 300);
}

// Checks that the ring depends on how the focus was gained and on what happens afterwards, not on
// focus alone.
void TestComponents::focusRingFollowsHowFocusCameWithChildrenPresent()
{
    // A widget that already owns child objects (its layout here) is tracked like any other.
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *control = new QWidget;
    // Gives control a child object before track() is called, which is the case this test is about.
    new QHBoxLayout(control);
    control->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(control);
    auto *other = new QWidget;
    other->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(other);
    FocusRing::track(control);
    window.show();
    window.activateWindow();
    // Keyboard focus is only held in an active window, so hasFocus() could not become true without
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Focus goes to the other widget first, so that control then really gains it, with the mouse
    // as reason. Setting focus on a widget that already has it would bring no such change.
    other->setFocus(Qt::TabFocusReason);
    control->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(control->hasFocus());
    QVERIFY(!FocusRing::shows(control)); // a click gives no ring
    // Shift types nothing and does not move the focus, so the ring can only come from a key having
    // been pressed.
    QTest::keyClick(control, Qt::Key_Shift);
    QVERIFY(FocusRing::shows(control)); // a key afterwards does
}

// Creates a QApplication, which widgets need. The moc include after it is required because the
// Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestComponents)
#include "tst_components.moc"
