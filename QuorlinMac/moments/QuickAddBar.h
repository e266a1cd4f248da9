#pragma once

#include "QuorlinMacCore/model/CivilCalendar.h"
#include "QuorlinMacCore/model/Moment.h"
#include "Shared/tokens/SurfacePalette.h"

#include <QDateTime>
#include <QLocale>
#include <QWidget>

#include <functional>
#include <optional>

class QCalendarWidget;
class QLineEdit;
class TactileCardButton;

// The one-line entry of the moments page. While the user types it shows what the quick-add parser
// understood (sparkles and a capsule with the next date); when no date is understood a date picker
// supplies one. It never adds a moment itself: Return and "Add" call the page's submit routine, which
// reads the bar's text, date and pin choice and the line as parsed at its last edit (so what is
// added is what the capsule showed; the line is parsed once per edit, never while painting).
class QuickAddBar : public QWidget
{
    Q_OBJECT
public:
    using Parser = std::function<std::optional<Moment>(const QString &, const QDateTime &, const CivilCalendar &)>;
    using Clock = std::function<QDateTime()>;

    QuickAddBar(SurfacePalette palette, const QLocale &locale, std::optional<QDateTime> renderDate,
                std::function<void()> onSubmit, QWidget *parent = nullptr);

    enum class DateSlot { parsedCapsule, renderCapsule, picker };
    struct Preview {
        std::optional<Moment> parsed;
        QString symbol; // "sparkles" when understood, else "plus.circle.fill"
        DateSlot slot = DateSlot::picker;
        std::optional<QDate> shownDate; // the capsule's date
        bool hasText = false;           // "Add" is enabled
    };
    // What the bar shows for a line: parsed from the trimmed text at `now` (the render date when
    // static) in `calendar`.
    static Preview preview(const QString &text, const QDateTime &now, bool staticRender, const CivilCalendar &calendar,
                           const Parser &parser);
    static Preview preview(const QString &text, const QDateTime &now, bool staticRender, const CivilCalendar &calendar);

    struct Border {
        QColor color;
        double width = 1;
        bool operator==(const Border &) const = default;
    };
    // Focus wins over hover.
    static Border border(bool focused, bool hovered, SurfacePalette palette);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QDate date() const { return m_date; }
    void setDate(QDate date);
    bool pinOnAdd() const { return m_pinOnAdd; }
    void setPinOnAdd(bool pin);
    void setParser(Parser parser);
    // The instant lines are read at (the system clock unless set).
    void setClock(Clock clock);
    void setCalendar(const CivilCalendar &calendar);
    void setLocale(const QLocale &locale);
    void setSurfacePalette(SurfacePalette palette);

    // The line as parsed at its last edit.
    const Preview &currentPreview() const { return m_preview; }
    bool isFocused() const { return m_focused; }
    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered);
    QLineEdit *textField() const { return m_field; }
    // The compact date picker: a capsule with the picked date that opens a calendar.
    TactileCardButton *datePicker() const { return m_picker; }
    // The open calendar, if any.
    QCalendarWidget *calendarPopup() const { return m_popupCalendar; }
    void openCalendar();
    TactileCardButton *pinToggle() const { return m_pinToggle; }
    TactileCardButton *addButton() const { return m_add; }
    // The text of the date capsule ("" while the picker shows).
    QString capsuleText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void titleChanged(const QString &title);
    void dateChanged(QDate date);
    void pinOnAddChanged(bool pin);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reparse();
    void refresh();
    void updateTexts();
    void relayout();
    void prefetchSymbols() const;
    QRectF capsuleRect() const;
    QDateTime now() const;

    SurfacePalette m_palette;
    QLocale m_locale;
    std::optional<QDateTime> m_renderDate;
    std::function<void()> m_onSubmit;
    Parser m_parser;
    Clock m_clock;
    CivilCalendar m_calendar = CivilCalendar::system();
    Preview m_preview;

    QString m_title;
    QDate m_date;
    bool m_pinOnAdd = false;
    bool m_focused = false;
    bool m_hovered = false;

    QLineEdit *m_field = nullptr;
    TactileCardButton *m_picker = nullptr;
    QCalendarWidget *m_popupCalendar = nullptr;
    TactileCardButton *m_pinToggle;
    TactileCardButton *m_add;
};
