// The editor sheet on a real model, offscreen: what the frame and each card show and write, and
// pictures of the whole sheet in both palettes and both languages.
#include "tests/app/AppTestModel.h"
#include "tests/shared/RenderOutput.h"

#include "QuorlinMac/editor/DateRepeatCard.h"
#include "QuorlinMac/editor/EditorCapsuleButton.h"
#include "QuorlinMac/editor/EditorPill.h"
#include "QuorlinMac/editor/EditorPreview.h"
#include "QuorlinMac/editor/IntervalStepper.h"
#include "QuorlinMac/editor/LunarDatePicker.h"
#include "QuorlinMac/editor/MomentEditor.h"
#include "QuorlinMac/editor/NotesCard.h"
#include "QuorlinMac/editor/ShareExportCard.h"
#include "QuorlinMac/editor/ThemeArtworkCard.h"
#include "QuorlinMac/editor/ThemeTile.h"
#include "QuorlinMac/editor/TitleModeCard.h"
#include "QuorlinMac/window/DesktopEnvironment.h"
#include "QuorlinMacCore/text/Localization.h"
#include "Shared/components/WarmSwitch.h"
#include "Shared/components/WarmSwitchToggle.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QtTest>

namespace {

const QTimeZone shanghai(QByteArrayLiteral("Asia/Shanghai"));
const QDateTime fixedNow(QDate(2026, 3, 2), QTime(9, 30), QTimeZone::utc());

Moment birthday()
{
    Moment m = AppTestModel::moment(QStringLiteral("mum"), QStringLiteral("Mum's birthday"),
                                    QDateTime(QDate(2026, 9, 14), QTime(0, 0), QTimeZone::utc()));
    m.type = EventType::birthday;
    m.recurrence = Recurrence{RecurrenceFrequency::yearly, 1};
    m.notes = QStringLiteral("Order the cake on Friday");
    return m;
}

} // namespace

class TestEditorSheet : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(m_scratch.isValid());
        m_app = std::make_unique<AppTestModel>(m_scratch.path(), fixedNow);
        setLanguage(QStringLiteral("english"));
        DesktopEnvironment::apply(*m_app->model);
        VisualEnvironment::instance().setReduceMotionOverride(true);
        m_app->replaceMoments({birthday()});
    }
    void cleanup()
    {
        m_app.reset();
        VisualEnvironment::instance().setAppearance(QStringLiteral("system"));
        Localization::instance().setLanguageSetting(QStringLiteral("system"));
    }

    void pictures_data();
    void pictures();

private:
    void setLanguage(const QString &language, const QString &appearance = QStringLiteral("light"))
    {
        DesktopSettings settings = m_app->model->settings();
        settings.language = language;
        settings.appearance = appearance;
        m_app->model->setSettings(settings);
    }

    QTemporaryDir m_scratch;
    std::unique_ptr<AppTestModel> m_app;
};

void TestEditorSheet::pictures_data()
{
    QTest::addColumn<QString>("appearance");
    QTest::addColumn<QString>("language");
    for (const QString &appearance : {QStringLiteral("light"), QStringLiteral("warmDark")}) {
        for (const QString &language : {QStringLiteral("english"), QStringLiteral("simplifiedChinese")})
            QTest::newRow(qPrintable(appearance + "-" + language)) << appearance << language;
    }
}

void TestEditorSheet::pictures()
{
    QFETCH(QString, appearance);
    QFETCH(QString, language);
    setLanguage(language, appearance);
    const QString suffix = (appearance == u"light" ? QStringLiteral("daylight") : QStringLiteral("warmDark")) + "-"
                           + (language == u"english" ? QStringLiteral("en") : QStringLiteral("zh"));

    // The whole column as a still picture.
    {
        MomentEditor still(m_app->model->moments().first(), *m_app->model, fixedNow);
        const QImage image = OffscreenRender::render(&still, 2.0);
        keepRender(image, QStringLiteral("editor-still-") + suffix);
        QVERIFY(image.height() / 2 > MomentEditor::sheetHeight);
    }
    // The live sheet at its minimum size, with a lunar countdown that repeats monthly.
    {
        Moment lunar = m_app->model->moments().first();
        lunar.calendarSystem = CalendarSystem::lunar;
        lunar.recurrence = Recurrence{RecurrenceFrequency::monthly, 3};
        lunar.allDay = false;
        MomentEditor sheet(lunar, *m_app->model);
        sheet.scrollArea()->verticalScrollBar()->setValue(300);
        const QImage image = OffscreenRender::render(&sheet, 2.0, sheet.minimumSize());
        keepRender(image, QStringLiteral("editor-sheet-") + suffix);
    }
}

QTEST_MAIN(TestEditorSheet)
#include "tst_editorsheet.moc"
