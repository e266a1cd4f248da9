/*
 * Checks that names built from a theme or art, a style and a variant lead to existing pictures,
 * and that the widgets drawing them paint as expected. The name tests compare text or look
 * pictures up; the others render widgets off screen and read pixels back, and the galleries also
 * save their sheets as PNGs. Appearance is shared state held by VisualEnvironment, so a test that
 * depends on it sets it before rendering, and cleanup puts it back afterwards.
 */
#include "tests/shared/RenderOutput.h"

#include "Shared/art/ArtIcon.h"
#include "Shared/art/ArtImage.h"
#include "Shared/art/ArtLibrary.h"
#include "Shared/art/ArtThemes.h"
#include "Shared/art/SceneArt.h"
#include "Shared/art/ToolArtIcon.h"
#include "Shared/tokens/Color.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QGridLayout>

namespace {

// Looks at alpha alone, so any colour left in a fully transparent pixel is ignored. An image
// without pixels also counts as blank.
bool isBlank(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return false;
    return true;
}

// Samples every second pixel in both directions, so the result is at most about a quarter of the
// image's pixels. b is read at a's coordinates and must be at least as large. The tolerance of 24
// per channel keeps slight shading from counting.
int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); y += 2)
        for (int x = 0; x < a.width(); x += 2)
            if (!near(a.pixelColor(x, y), b.pixelColor(x, y), 24))
                ++count;
    return count;
}

} // namespace

class TestArt : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds this slot by its name and calls it after each test function, and after each
    // row of a data-driven one.
    void cleanup();
    void imageNames_data();
    void imageNames();
    void everyThemeAndArtHasArtwork();
    void missingNamesDrawNothing_data();
    void missingNamesDrawNothing();
    void clayAndIslandDiffer();
    void darkAppearanceUsesTheDarkTint();
    void sceneFillsAndClipsByAlignment();
    void solemnIsAGradient_data();
    void solemnIsAGradient();
    void iconFitsAndCutoutHasNoBackdrop();
    void galleries_data();
    void galleries();
};

// Restoring here and not at the end of each test matters because a failing QVERIFY returns early
// and would leave its appearance to the next test.
void TestArt::cleanup() { VisualEnvironment::instance().setAppearance(QStringLiteral("system")); }

void TestArt::imageNames_data()
{
    QTest::addColumn<QString>("built");
    QTest::addColumn<QString>("name");
    // A category has no separate medium crop: the colon becomes a dash, and the flag changes
    // nothing, so this row and the next expect the same name.
    QTest::newRow("category scene ignores mediumCrop")
        << ArtLibrary::sceneImageName("category:sky", "clay", true) << "category-sky-clay";
    QTest::newRow("category scene") << ArtLibrary::sceneImageName("category:sky", "clay", false) << "category-sky-clay";
    // For other themes the crop is a picture of its own, marked by the bg- prefix.
    QTest::newRow("medium crop") << ArtLibrary::sceneImageName("birthday", "island", true) << "bg-birthday-island";
    QTest::newRow("scene") << ArtLibrary::sceneImageName("lunar-new-year", "clay", false) << "lunar-new-year-clay";
    QTest::newRow("icon") << ArtLibrary::iconImageName("trip", "clay", false) << "icon-trip-clay";
    QTest::newRow("cutout") << ArtLibrary::iconImageName("trip", "clay", true) << "cut-trip-clay";
    QTest::newRow("tool") << ArtLibrary::toolImageName("duedate", "island") << "tool-duedate-island";
    // The widgets must arrive at the same names as the library functions above, which also shows
    // that their third constructor argument reaches the name.
    QTest::newRow("SceneArt view") << SceneArt("category:sky", "clay", true).imageName() << "category-sky-clay";
    QTest::newRow("ArtIcon view") << ArtIcon("trip", "clay", true).imageName() << "cut-trip-clay";
    QTest::newRow("ToolArtIcon view") << ToolArtIcon("age", "clay").imageName() << "tool-age-clay";
}

void TestArt::imageNames()
{
    QFETCH(QString, built);
    QFETCH(QString, name);
    QCOMPARE(built, name);
}

void TestArt::everyThemeAndArtHasArtwork()
{
    // Pins the size of the list, so a theme added or lost fails here; a deliberate change needs
    // this number changed too.
    QCOMPARE(ArtThemes::themeIds().size(), 38);
    for (const QString &style : {QStringLiteral("clay"), QStringLiteral("island")}) {
        for (const QString &theme : ArtThemes::themeIds()) {
            // The solemn theme has no picture: its image name is empty and it is painted as a
            // gradient, which solemnIsAGradient checks.
            if (theme == u"solemn")
                continue;
            QVERIFY2(ArtLibrary::find(ArtLibrary::sceneImageName(theme, style, false)), qPrintable(theme));
            // The crop flag does not alter a category's name, so a second lookup would only repeat
            // the first.
            if (!theme.startsWith(u"category:"))
                QVERIFY2(ArtLibrary::find(ArtLibrary::sceneImageName(theme, style, true)), qPrintable(theme));
        }
        // Plain C strings serve both as art names and as the failure message, which QVERIFY2 takes
        // as const char *.
        for (const char *art : {"calendar", "trip", "birthday", "civic", "sky", "tech", "film", "culture"}) {
            QVERIFY2(ArtLibrary::find(ArtLibrary::iconImageName(art, style, false)), art);
            QVERIFY2(ArtLibrary::find(ArtLibrary::iconImageName(art, style, true)), art);
            QVERIFY(!ArtLibrary::motifIcon(art).isEmpty());
        }
        for (const QString &tool : ArtThemes::toolIds())
            QVERIFY2(ArtLibrary::find(ArtLibrary::toolImageName(tool, style)), qPrintable(tool));
    }
    // Clay is the one style looked up here; missingNamesDrawNothing expects that island has no
    // mascot.
    QVERIFY(ArtLibrary::find(QStringLiteral("mascot-clay")));
}

void TestArt::missingNamesDrawNothing_data()
{
    QTest::addColumn<QString>("themeID");
    QTest::addColumn<QString>("style");
    QTest::newRow("unknown theme") << "confetti-party"
                                   << "clay";
    QTest::newRow("unknown style") << "birthday"
                                   << "watercolour";
    QTest::newRow("empty style") << "birthday"
                                 << "";
    // Lookup is case sensitive: "birthday" has artwork, "Birthday" must not find it.
    QTest::newRow("theme in other case") << "Birthday"
                                         << "clay";
    QTest::newRow("unknown category") << "category:music"
                                      << "island";
}

void TestArt::missingNamesDrawNothing()
{
    QFETCH(QString, themeID);
    QFETCH(QString, style);
    SceneArt scene(themeID, style);
    QVERIFY(!ArtLibrary::find(scene.imageName()));
    QVERIFY(isBlank(OffscreenRender::render(&scene, 1.0, QSize(120, 80))));
    // The theme ID doubles as an art name here, so each row must also miss among the icons.
    // "birthday" is a real art, and in its rows it is the style that makes the lookup fail.
    ArtIcon icon(themeID, style);
    QVERIFY(isBlank(OffscreenRender::render(&icon, 1.0, QSize(40, 40))));
    // A name without its style suffix must not match either, not even for an art that exists, such
    // as icon-birthday.
    QVERIFY(!ArtLibrary::find(QStringLiteral("icon-") + themeID));
    QVERIFY(!ArtLibrary::find(QStringLiteral("tool-nothing-clay")));
    QVERIFY(!ArtLibrary::find(QStringLiteral("mascot-island")));
}

void TestArt::clayAndIslandDiffer()
{
    SceneArt clay(QStringLiteral("travel"), QStringLiteral("clay"));
    SceneArt island(QStringLiteral("travel"), QStringLiteral("island"));
    const QImage a = OffscreenRender::render(&clay, 1.0, QSize(300, 200));
    // Both renders need the same size for the comparison. Of 60000 pixels 15000 are sampled, and
    // more than 5000 of those, a third, must differ.
    const QImage b = OffscreenRender::render(&island, 1.0, QSize(300, 200));
    QVERIFY(!isBlank(a));
    QVERIFY(!isBlank(b));
    // Most of the picture differs, not just a few pixels.
    QVERIFY(differingPixels(a, b) > 300 * 200 / 4 / 3);
    // Both are painted from the theme's colours: the island's sea is near the theme's deep colour.
    const ArtColours travel = ArtThemes::colours(QStringLiteral("travel"));
    // The point lies 4 pixels from the left and bottom edges; the tolerance of 30 leaves room for
    // shading in the artwork.
    QVERIFY(near(at(b, QPointF(4, 196)), travel.deep, 30));
}

void TestArt::darkAppearanceUsesTheDarkTint()
{
    SceneArt scene(QStringLiteral("birthday"), QStringLiteral("clay"));
    // One widget is rendered twice with the appearance changed in between, so the scene must
    // follow a change made after it was built.
    VisualEnvironment::instance().setAppearance(QStringLiteral("light"));
    const QImage light = OffscreenRender::render(&scene, 1.0, QSize(300, 200));
    VisualEnvironment::instance().setAppearance(QStringLiteral("warmDark"));
    const QImage dark = OffscreenRender::render(&scene, 1.0, QSize(300, 200));
    // The ground of the picture is dark in the dark appearance and light otherwise.
    QVERIFY(at(light, QPointF(150, 8)).lightness() > 180);
    // Lightness runs from 0 to 255. The gap between the two limits, 100 and 180, means a picture
    // that ignores the appearance cannot pass both checks.
    QVERIFY(at(dark, QPointF(150, 8)).lightness() < 100);
}

void TestArt::sceneFillsAndClipsByAlignment()
{
    // A 3:2 picture in a square frame fills the height and overflows the width.
    const QRectF centred = SceneArt::fillRect({600, 400}, QRectF(0, 0, 100, 100), Qt::AlignCenter);
    // The larger of the scales 100/600 and 100/400 wins, so the picture becomes 150 by 100, and
    // the 50 extra units are split into 25 on each side.
    QCOMPARE(centred, QRectF(-25, 0, 150, 100));
    QCOMPARE(SceneArt::fillRect({600, 400}, QRectF(0, 0, 100, 100), Qt::AlignLeft | Qt::AlignVCenter).left(), 0.0);
    // Aligned right, the whole overflow hangs out on the left, from -50 to 100.
    QCOMPARE(SceneArt::fillRect({600, 400}, QRectF(0, 0, 100, 100), Qt::AlignRight).right(), 100.0);
    // Here the width decides: the scale is 300/600, the picture becomes 300 by 200, and bottom
    // alignment moves its top to 100 - 200 = -100.
    QCOMPARE(SceneArt::fillRect({600, 400}, QRectF(0, 0, 300, 100), Qt::AlignBottom), QRectF(0, -100, 300, 200));

    SceneArt scene(QStringLiteral("birthday"), QStringLiteral("clay"), false, Qt::AlignLeft);
    const QImage image = OffscreenRender::render(&scene, 2.0, QSize(100, 100));
    QCOMPARE(image.size(), QSize(200, 200));
    // At ratio 2 the 100 logical units are 200 pixels, so 199 is the last index. Opaque corners
    // show that the picture reaches all edges of the frame.
    for (QPoint corner : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 199), QPoint(199, 199)})
        QCOMPARE(image.pixelColor(corner).alpha(), 255);
}

void TestArt::solemnIsAGradient_data()
{
    QTest::addColumn<QString>("appearance");
    QTest::newRow("daylight") << "light";
    QTest::newRow("warmDark") << "warmDark";
}

void TestArt::solemnIsAGradient()
{
    QFETCH(QString, appearance);
    VisualEnvironment::instance().setAppearance(appearance);
    const bool dark = appearance == u"warmDark";
    const ArtColours solemn = ArtThemes::colours(QStringLiteral("solemn"));
    SceneArt scene(QStringLiteral("solemn"), QStringLiteral("clay"), true);
    // An empty name is the mark of a theme without a picture, even with the medium crop asked for.
    QVERIFY(scene.imageName().isEmpty());
    const QImage image = OffscreenRender::render(&scene, 1.0, QSize(200, 100));
    // The row's tag goes into the file name, so the two appearances do not overwrite each other's
    // picture.
    keepRender(image, QStringLiteral("solemn-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
    QUORLIN_COMPARE_COLOUR(image.pixelColor(0, 0), dark ? solemn.darkSoft : solemn.soft);
    // The far end of the gradient is translucent. For opaque base colours, 0.14 is an alpha of
    // about 36 and 0.22 about 56, so with 8 steps of tolerance the wrong appearance would still
    // fail.
    const QColor end = dark ? Color::withOpacity(solemn.darkText, 0.22) : Color::withOpacity(solemn.deep, 0.14);
    const QColor corner = image.pixelColor(199, 99);
    QVERIFY2(std::abs(corner.alpha() - end.alpha()) <= 8, qPrintable(QString::number(corner.alpha())));
}

void TestArt::iconFitsAndCutoutHasNoBackdrop()
{
    ArtIcon icon(QStringLiteral("trip"), QStringLiteral("clay"));
    ArtIcon cutout(QStringLiteral("trip"), QStringLiteral("clay"), true);
    // In a frame of 96 by 64 a fitted square is 64 wide and spans x from 16 to 80. The sample at x
    // = 4 therefore lies outside it, and the one at x = 48 on its centre line.
    const QImage tile = OffscreenRender::render(&icon, 2.0, QSize(96, 64));
    const QImage cut = OffscreenRender::render(&cutout, 2.0, QSize(64, 64));
    // Fitted: a square picture in a wide frame leaves the sides empty.
    QCOMPARE(at(tile, QPointF(4, 32)).alpha(), 0);
    QCOMPARE(at(tile, QPointF(48, 12)).alpha(), 255);
    // The cutout has no tile behind its motif.
    QVERIFY(at(cut, QPointF(12, 12)).alpha() < 8);
    // Needed beside the transparency check above, which an entirely empty render would pass as
    // well.
    QVERIFY(!isBlank(cut));
}

void TestArt::galleries_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("appearance");
    // The tags end up in the names of the saved sheets, so they must stay distinct.
    QTest::newRow("clay") << "clay"
                          << "light";
    QTest::newRow("island") << "island"
                            << "light";
    QTest::newRow("clay-warmDark") << "clay"
                                   << "warmDark";
    QTest::newRow("island-warmDark") << "island"
                                     << "warmDark";
}

// Every picture of a style on one sheet, for people to look at.
void TestArt::galleries()
{
    QFETCH(QString, style);
    QFETCH(QString, appearance);
    // Must come before the palette is read, or the page colour would belong to the previous
    // appearance.
    VisualEnvironment::instance().setAppearance(appearance);
    const QColor page = VisualEnvironment::instance().palette().bg();
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // The host lives on the stack and owns the layout and the widgets added to it, so the bare new
    // calls below need no delete.
    Backdrop scenes(page);
    auto *grid = new QGridLayout(&scenes);
    grid->setSpacing(6);
    int i = 0;
    for (const QString &theme : ArtThemes::themeIds()) {
        // The running index sets both crop and cell: odd scenes use the medium crop, and index 10
        // goes to row 1, column 2.
        auto *scene = new SceneArt(theme, style, i % 2 == 1);
        scene->setFixedSize(150, 100);
        grid->addWidget(scene, i / 8, i % 8);
        ++i;
    }
    const QImage sceneSheet = OffscreenRender::render(&scenes, 1.0);
    keepRender(sceneSheet, QStringLiteral("art-scenes-%1").arg(tag));
    // Each scene fills its whole cell with its own colours, never the page's.
    const auto verifyCellsFilled = [](const QImage &sheet, const QWidget &host, const QColor &page) {
        // Direct children are exactly the cells; the grid layout is no widget, and anything nested
        // inside a cell is left out.
        for (const QWidget *cell : host.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRectF area = PictureChecks::areaOf(cell, &host);
            // A failing QVERIFY2 returns from the lambda only. The failure is recorded, but the
            // caller goes on to the next sheet.
            QVERIFY2(PictureChecks::shareOf(sheet, area, page) < 0.1, qPrintable(PictureChecks::describe(area)));
        }
    };
    verifyCellsFilled(sceneSheet, scenes, page);

    // Wide crops behind hero text, at a hero's proportions.
    Backdrop heroes(page);
    auto *heroColumn = new QGridLayout(&heroes);
    i = 0;
    for (const char *theme : {"birthday", "travel", "lunar-new-year", "payday", "category:film", "solemn"}) {
        auto *scene = new SceneArt(theme, style, true);
        scene->setFixedSize(360, 150);
        heroColumn->addWidget(scene, i / 2, i % 2);
        ++i;
    }
    const QImage heroSheet = OffscreenRender::render(&heroes, 2.0);
    keepRender(heroSheet, QStringLiteral("art-heroes-%1").arg(tag));
    verifyCellsFilled(heroSheet, heroes, page);

    Backdrop icons(page);
    auto *iconGrid = new QGridLayout(&icons);
    i = 0;
    QStringList arts;
    for (const QString &theme : ArtThemes::themeIds()) {
        // Turns themes into art names: travel uses the trip icon, "category:sky" loses its
        // nine-character prefix and becomes "sky", and two themes without a motif of their own
        // share the calendar.
        const QString art = theme == u"travel"            ? QStringLiteral("trip")
            : theme.startsWith(u"category:")              ? theme.mid(9)
            : (theme == u"minimal" || theme == u"solemn") ? QStringLiteral("calendar")
                                                          : theme;
        // Several themes can map to one art, as minimal and solemn do, and each art gets one pair
        // of cells.
        if (!arts.contains(art))
            arts << art;
    }
    for (const QString &art : arts) {
        auto *a = new ArtIcon(art, style);
        a->setFixedSize(64, 64);
        // Each group of 12 arts takes two rows, tiles above and their cutouts below: index 13
        // lands in column 1 of rows 2 and 3.
        iconGrid->addWidget(a, (i / 12) * 2, i % 12);
        auto *c = new ArtIcon(art, style, true);
        c->setFixedSize(64, 64);
        iconGrid->addWidget(c, (i / 12) * 2 + 1, i % 12);
        ++i;
    }
    i = 0;
    for (const QString &tool : ArtThemes::toolIds()) {
        auto *t = new ToolArtIcon(tool, style);
        t->setFixedSize(64, 64);
        // Row 8 is free only while there are at most 48 arts, which fill rows 0 to 7. The tools
        // must also stay within ten columns, since the mascot sits in column 10.
        iconGrid->addWidget(t, 8, i++);
    }
    auto *mascot = new ArtImage(QStringLiteral("mascot-") + style);
    mascot->setFixedSize(64, 64);
    iconGrid->addWidget(mascot, 8, 10);
    const QImage sheet = OffscreenRender::render(&icons, 2.0);
    keepRender(sheet, QStringLiteral("art-icons-%1").arg(tag));
    QVERIFY(!isBlank(sheet));
    // Every icon, tool and the mascot draws inside its own cell.
    for (const QWidget *cell : icons.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (cell == mascot && !ArtLibrary::find(QStringLiteral("mascot-") + style))
            continue; // a style without a mascot leaves its cell empty
        QUORLIN_VERIFY_INK(sheet, PictureChecks::areaOf(cell, &icons), page, 400);
    }
}

// Widgets need a QApplication before the first one is built, and imageNames_data already builds
// some.
QTEST_MAIN(TestArt)
#include "tst_art.moc"
