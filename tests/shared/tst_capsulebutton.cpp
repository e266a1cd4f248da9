// The one capsule button: what it tells assistive technology, the room it keeps while busy, the
// look it draws for its state, and the focus ring that keyboard focus shows.
#include "tests/shared/RenderOutput.h"

#include "QuorlinMacCore/text/Localization.h"
#include "Shared/components/CapsuleButton.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QHBoxLayout>
#include <QtTest>

namespace {

// Leading alignment and fixed padding settle where the text starts, so a test can pick a pixel of
// bare face beside it. Text and leading box are left for each test to add.
CapsuleLook plainLook()
{
    CapsuleLook look;
    look.font = Typography::font(TextStyle::caption, QFont::Bold, FontDesign::rounded);
    look.ink = Qt::black;
    look.fill = QColor(0xE0, 0x40, 0x20);
    look.align = CapsuleLook::Align::leading;
    look.padH = 12;
    look.padV = 6;
    return look;
}

// Resizes the button to its current size hint before grabbing, so two pictures of the same content
// have the same size and can be compared point by point.
QImage drawn(CapsuleButton &button)
{
    button.resize(button.sizeHint());
    return button.grab().toImage();
}

} // namespace

class TestCapsuleButton : public QObject
{
    Q_OBJECT
private slots:
    // The language is shared state, so it is set before each test and row; the expected English
    // names would otherwise depend on the machine.
    void init() { Localization::instance().setLanguageSetting(QStringLiteral("english")); }
    void cleanup() { Localization::instance().setLanguageSetting(QStringLiteral("system")); }

    void namesFollowTextCountAndLanguage_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::newRow("caption") << "caption"
                                 << "english"
                                 << "Reset";
        QTest::newRow("count is part of the name") << "count"
                                                   << "english"
                                                   << "Sports, 4";
        QTest::newRow("title key in English") << "key"
                                              << "english"
                                              << "In progress";
        // The empty name tells the slot to look the translation up at run time, so a reworded
        // translation does not break this row.
        QTest::newRow("title key follows the language")
            << "key"
            << "simplifiedChinese" << QString(); // the Chinese form, whatever it is
    }
    void namesFollowTextCountAndLanguage()
    {
        QFETCH(QString, how);
        QFETCH(QString, language);
        QFETCH(QString, name);
        CapsuleButton button;
        button.setLook(plainLook());
        if (how == u"caption")
            button.setCaption(QStringLiteral("Reset"));
        else if (how == u"count")
            button.setContent(QStringLiteral("sparkles"), QStringLiteral("Sports"), 4);
        else
            button.setTitleKey(QStringLiteral("In progress"));
        // Changed only after the button has its content, so a name worked out once in setTitleKey
        // and kept would fail the Chinese row.
        Localization::instance().setLanguageSetting(language);
        if (name.isEmpty()) {
            name = Text::key(u"In progress");
            // Without this check a missing translation would fall back to the key on both sides
            // and the row would prove nothing.
            QVERIFY(name != u"In progress");
        }
        QCOMPARE(button.accessibleName(), name);
        // The title leaves the count out: "Sports" plus ", 4" makes the spoken name. The other
        // rows have no count and add nothing.
        QCOMPARE(button.title() + (button.count() ? QStringLiteral(", 4") : QString()), name);
    }

    // A busy button puts a spinner in its leading box; a look without a symbol makes room for it.
    void busyKeepsRoomForTheSpinner()
    {
        CapsuleButton button;
        CapsuleLook look = plainLook();
        look.leadSide = 14;
        look.gap = 6;
        look.text = QStringLiteral("Sync");
        button.setLook(look);
        // Measured with leadSide and gap already set, since an empty leading box must take no
        // width at rest.
        const int resting = button.sizeHint().width();
        button.setLoading(true);
        QVERIFY(button.isLoading());
        // The box of 14 and the gap of 6 make the busy button 20 wider.
        QCOMPARE(button.sizeHint().width(), resting + 14 + 6);
        // The spinner is only a picture, so the description has to carry the busy state to
        // assistive technology.
        QCOMPARE(button.accessibleDescription(), Text::key(u"In progress"));
        button.setLoading(false);
        QCOMPARE(button.sizeHint().width(), resting);
        // A description left behind would keep announcing a finished button as busy.
        QVERIFY(button.accessibleDescription().isEmpty());
    }

    // The restyle sees the state: the disabled and dimmed looks are drawn, not only stored.
    void drawsTheLookOfItsState_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("dimmed");
        QTest::addColumn<QColor>("face");
        QTest::newRow("enabled") << true << false << QColor(0xE0, 0x40, 0x20);
        QTest::newRow("disabled") << false << false << QColor(0x20, 0x40, 0xE0);
        // Alpha 128 over white gives about (239, 159, 143). The restyle's opacity of 0.5 differs
        // from 128/255 by less than the comparison's tolerance.
        QTest::newRow("dimmed over white") << true << true << over(QColor(0xE0, 0x40, 0x20, 128), Qt::white);
    }
    void drawsTheLookOfItsState()
    {
        QFETCH(bool, enabled);
        QFETCH(bool, dimmed);
        QFETCH(QColor, face);
        QWidget backdrop;
        // The dimmed face lets the parent show through, so the parent must paint a known white for
        // the mixed colour to be predictable.
        backdrop.setAutoFillBackground(true);
        QPalette white = backdrop.palette();
        white.setColor(QPalette::Window, Qt::white);
        backdrop.setPalette(white);
        auto *layout = new QHBoxLayout(&backdrop);
        // With no margins and the backdrop sized to the hint, the button starts at the origin and
        // its coordinates are also those of the picture.
        layout->setContentsMargins(0, 0, 0, 0);
        auto *button = new CapsuleButton(0.96);
        layout->addWidget(button);
        CapsuleLook look = plainLook();
        look.text = QStringLiteral("Go");
        button->setLook(look);
        button->setRestyle([](CapsuleLook &l, const CapsuleButton::State &state) {
            if (!state.enabled)
                l.fill = QColor(0x20, 0x40, 0xE0);
            l.opacity = state.dimmed ? 0.5 : 1;
        });
        // Both states are set after the look and the restyle, so a change of state must itself
        // lead to a restyled look.
        button->setEnabled(enabled);
        button->setDimmed(dimmed);
        backdrop.resize(button->sizeHint());
        const QImage image = backdrop.grab().toImage();
        // Inside the face, left of the text.
        const QPointF inside(look.margin + 7, button->sizeHint().height() / 2.0);
        // The text starts 12 past the margin, the padding, so a point 7 past it lies on bare face.
        QUORLIN_COMPARE_COLOUR(at(image, inside), face);
    }

    // Keyboard focus draws the ring in the margin around the face; pointer focus does not.
    void keyboardFocusShowsTheRing()
    {
        QWidget window;
        auto *layout = new QHBoxLayout(&window);
        // A window that becomes active can give focus to the first widget in its tab order. This
        // button takes that place, so the one under test starts without focus.
        auto *other = new CapsuleButton(0.96);
        auto *button = new CapsuleButton(0.96);
        for (CapsuleButton *capsule : {other, button}) {
            CapsuleLook look = plainLook();
            look.text = QStringLiteral("Go");
            capsule->setLook(look);
            layout->addWidget(capsule);
        }
        // Under this policy a click does not move focus to the button, so pointer use cannot bring
        // up the ring.
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
        window.show();
        window.activateWindow();
        // Activation is asynchronous, and a widget gets keyboard focus only in an active window.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QImage resting = drawn(*button);
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->showsFocusRing());
        const QImage focused = drawn(*button);
        // Half way down and 1.5 units from the left edge the point lies in the margin, where
        // nothing but the ring changes. The test compares with the resting picture, so it does not
        // depend on the ring's colour.
        const QPointF ring(1.5, button->height() / 2.0);
        QVERIFY(at(focused, ring) != at(resting, ring));
    }
};

QTEST_MAIN(TestCapsuleButton)
#include "tst_capsulebutton.moc"
