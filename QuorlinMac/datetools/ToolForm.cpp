#include "QuorlinMac/datetools/ToolForm.h"

#include "QuorlinMac/datetools/ToolTexts.h"
#include "QuorlinMac/datetools/ZonePicker.h"
#include "QuorlinMacCore/text/Localization.h"
#include "QuorlinMacState/DesktopModel.h"
#include "Shared/components/WarmSwitchToggle.h"
#include "Shared/text/Typography.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

const QDate firstDay(1, 1, 1);
const QDate lastDay(9999, 12, 31);

QString dateFormat()
{
    return Localization::instance().isChinese() ? QStringLiteral("yyyy年M月d日") : QStringLiteral("MMM d, yyyy");
}
QString dateTimeFormat()
{
    return Localization::instance().isChinese() ? QStringLiteral("yyyy年M月d日 HH:mm")
                                                : QStringLiteral("MMM d, yyyy  h:mm AP");
}

} // namespace

ToolForm::ToolForm(DesktopModel &model, DateCalculator calculator, QWidget *parent)
    : QWidget(parent), m_model(model), m_calculator(calculator), m_form(new QFormLayout(this))
{
    setObjectName(QStringLiteral("tool-form-") + rawValue(calculator));
    m_form->setContentsMargins(0, 0, 0, 0);
    m_form->setHorizontalSpacing(14);
    m_form->setVerticalSpacing(10);
    m_form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    const auto resolver = [](QDateTime (ToolInputs::*method)(const QDateTime &, const CivilCalendar &) const,
                             DesktopModel &m) {
        return [method, &m](const ToolInputs &inputs, const QDateTime &now) {
            return (inputs.*method)(now, m.calendar());
        };
    };

    switch (calculator) {
    case DateCalculator::daysBetween: {
        addDate(QStringLiteral("Start"), &ToolInputs::betweenStart, resolver(&ToolInputs::resolvedBetweenStart, model));
        addDate(QStringLiteral("End"), &ToolInputs::betweenEnd, resolver(&ToolInputs::resolvedBetweenEnd, model));
        m_inclusive = new WarmSwitchToggle(QStringLiteral("Include both dates"));
        m_inclusive->setObjectName(QStringLiteral("betweenInclusive"));
        m_form->addRow(m_inclusive);
        connect(m_inclusive, &WarmSwitchToggle::toggled, this,
                [this](bool on) { write([on](ToolInputs &inputs) { inputs.betweenInclusive = on; }); });
        break;
    }
    case DateCalculator::add: {
        addDate(QStringLiteral("Start"), &ToolInputs::addStart, resolver(&ToolInputs::resolvedAddStart, model));
        auto *row = new QWidget;
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        m_amount = new QSpinBox;
        m_amount->setObjectName(QStringLiteral("addAmount"));
        m_amount->setRange(-999'999'999, 999'999'999);
        m_amount->setGroupSeparatorShown(true);
        m_amount->setMaximumWidth(120);
        m_amount->setMinimumWidth(110);
        m_unit = new QComboBox;
        m_unit->setObjectName(QStringLiteral("addUnit"));
        m_unit->setMaximumWidth(200);
        for (DateTools::Unit unit : allCases<DateTools::Unit>())
            m_unit->addItem(QString(), int(unit));
        line->addWidget(m_amount);
        line->addWidget(m_unit);
        line->addStretch(1);
        addLabel(QStringLiteral("Amount"), m_amount);
        m_form->addRow(m_labels.last().first, row);
        m_unit->setAccessibleName(Text::key(u"Unit"));
        connect(m_amount, &QSpinBox::valueChanged, this,
                [this](int value) { write([value](ToolInputs &inputs) { inputs.addAmount = value; }); });
        connect(m_unit, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (index >= 0)
                write([this, index](ToolInputs &inputs) {
                    inputs.addUnit = DateTools::Unit(m_unit->itemData(index).toInt());
                });
        });
        break;
    }
    case DateCalculator::age:
        addDate(QStringLiteral("Date of birth"), &ToolInputs::ageBirth, resolver(&ToolInputs::resolvedAgeBirth, model));
        addDate(QStringLiteral("As of"), &ToolInputs::ageAsOf, resolver(&ToolInputs::resolvedAgeAsOf, model));
        break;
    case DateCalculator::pregnancy: {
        m_method = new QComboBox;
        m_method->setObjectName(QStringLiteral("pregnancyMethod"));
        m_method->setMaximumWidth(330);
        for (int code = 0; code < 4; ++code)
            m_method->addItem(QString(), code);
        m_form->addRow(addLabel(QStringLiteral("Method"), m_method), m_method);
        connect(m_method, &QComboBox::currentIndexChanged, this, [this](int index) {
            if (index >= 0)
                write([index](ToolInputs &inputs) { inputs.pregnancyMethod = index; });
        });
        addDate(QStringLiteral("Reference Date"), &ToolInputs::pregnancyRefDate,
                resolver(&ToolInputs::resolvedPregnancyRefDate, model));
        addDate(QStringLiteral("As of"), &ToolInputs::pregnancyAsOf,
                resolver(&ToolInputs::resolvedPregnancyAsOf, model));
        m_cycleRow = new QWidget;
        m_cycleRow->setMaximumWidth(300);
        auto *line = new QHBoxLayout(m_cycleRow);
        line->setContentsMargins(0, 0, 0, 0);
        m_cycleLabel = new QLabel;
        m_cycle = new QSpinBox;
        m_cycle->setObjectName(QStringLiteral("pregnancyCycleDays"));
        m_cycle->setRange(int(DateTools::minCycleDays), int(DateTools::maxCycleDays));
        m_cycleLabel->setBuddy(m_cycle);
        line->addWidget(m_cycleLabel);
        line->addWidget(m_cycle);
        line->addStretch(1);
        m_form->addRow(m_cycleRow);
        connect(m_cycle, &QSpinBox::valueChanged, this,
                [this](int value) { write([value](ToolInputs &inputs) { inputs.pregnancyCycleDays = value; }); });
        break;
    }
    case DateCalculator::baby:
        addDate(QStringLiteral("Date of birth"), &ToolInputs::babyBirth,
                resolver(&ToolInputs::resolvedBabyBirth, model));
        addDate(QStringLiteral("As of"), &ToolInputs::babyAsOf, resolver(&ToolInputs::resolvedBabyAsOf, model));
        break;
    case DateCalculator::milestones:
        addDate(QStringLiteral("Anniversary Date"), &ToolInputs::anniversaryStart,
                resolver(&ToolInputs::resolvedAnniversaryStart, model));
        addDate(QStringLiteral("As of"), &ToolInputs::anniversaryAsOf,
                resolver(&ToolInputs::resolvedAnniversaryAsOf, model));
        break;
    case DateCalculator::zones:
        addDateTime(QStringLiteral("Source time"), &ToolInputs::zoneSourceTime,
                    [](const ToolInputs &inputs, const QDateTime &now) { return inputs.resolvedZoneSourceTime(now); });
        addZone(QStringLiteral("From"), &ToolInputs::zoneFrom);
        addZone(QStringLiteral("To"), &ToolInputs::zoneTo);
        break;
    case DateCalculator::timeDifference:
        addDateTime(QStringLiteral("Start"), &ToolInputs::diffStart,
                    [](const ToolInputs &inputs, const QDateTime &now) { return inputs.resolvedDiffStart(now); });
        addDateTime(QStringLiteral("End"), &ToolInputs::diffEnd,
                    [](const ToolInputs &inputs, const QDateTime &now) { return inputs.resolvedDiffEnd(now); });
        break;
    }

    connect(&model, &DesktopModel::toolInputsChanged, this, &ToolForm::sync);
    connect(&Localization::instance(), &Localization::languageChanged, this, &ToolForm::updateTexts);
    updateTexts();
}

QLabel *ToolForm::addLabel(const QString &key, QWidget *field)
{
    auto *label = new QLabel;
    label->setBuddy(field);
    label->setFont(Typography::font(TextStyle::subheadline, QFont::DemiBold));
    m_labels.append({label, key});
    field->setProperty("labelKey", key);
    return label;
}

void ToolForm::addDate(const QString &key, DateField field, Fallback fallback)
{
    auto *edit = new QDateEdit;
    edit->setCalendarPopup(true);
    edit->setDateRange(firstDay, lastDay);
    edit->setMinimumWidth(170);
    m_form->addRow(addLabel(key, edit), edit);
    m_dates.append({edit, field, std::move(fallback)});
    connect(edit, &QDateEdit::dateChanged, this, [this, field](QDate day) {
        if (!day.isValid())
            return;
        const QDateTime start = m_model.calendar().startOfDay(day);
        write([field, start](ToolInputs &inputs) { inputs.*field = start; });
    });
}

void ToolForm::addDateTime(const QString &key, DateField field, Fallback fallback)
{
    auto *edit = new QDateTimeEdit;
    edit->setCalendarPopup(true);
    // The editor holds the wall-clock reading of the user's zone; UTC keeps it free of the
    // process zone's gaps.
    edit->setTimeSpec(Qt::UTC);
    edit->setDateRange(firstDay, lastDay);
    edit->setMinimumWidth(220);
    m_form->addRow(addLabel(key, edit), edit);
    m_dateTimes.append({edit, field, std::move(fallback)});
    connect(edit, &QDateTimeEdit::dateTimeChanged, this, [this, field](const QDateTime &wall) {
        if (!wall.isValid())
            return;
        const QDateTime instant(wall.date(), wall.time(), m_model.calendar().timeZone());
        write([field, instant](ToolInputs &inputs) { inputs.*field = instant; });
    });
}

void ToolForm::addZone(const QString &key, std::optional<QString> ToolInputs::*field)
{
    auto *picker = new ZonePicker;
    m_form->addRow(addLabel(key, picker), picker);
    m_zones.append({picker, field == &ToolInputs::zoneFrom});
    connect(picker, &ZonePicker::zonePicked, this, [this, field](const QString &identifier) {
        write([field, identifier](ToolInputs &inputs) { inputs.*field = identifier; });
    });
}

void ToolForm::write(const std::function<void(ToolInputs &)> &change)
{
    if (m_syncing)
        return;
    ToolInputs inputs = m_model.toolInputs();
    change(inputs);
    m_model.setToolInputs(inputs);
}

void ToolForm::updateTexts()
{
    for (const auto &[label, key] : std::as_const(m_labels)) {
        label->setText(Text::key(key));
        if (QWidget *buddy = label->buddy())
            buddy->setAccessibleName(Text::key(key));
    }
    for (const DateControl &control : std::as_const(m_dates))
        control.edit->setDisplayFormat(dateFormat());
    for (const DateTimeControl &control : std::as_const(m_dateTimes))
        control.edit->setDisplayFormat(dateTimeFormat());
    const QLocale locale = Localization::instance().locale();
    for (QWidget *w : findChildren<QWidget *>())
        w->setLocale(locale);
    if (m_unit) {
        const QSignalBlocker blocker(m_unit);
        for (int i = 0; i < m_unit->count(); ++i)
            m_unit->setItemText(i, ToolTexts::unitName(DateTools::Unit(m_unit->itemData(i).toInt())));
        m_unit->setAccessibleName(Text::key(u"Unit"));
    }
    if (m_method) {
        const QSignalBlocker blocker(m_method);
        const QString names[] = {Text::key(u"Last menstrual period"), Text::key(u"Conception"),
                                 Text::key(u"IVF day-3 transfer"), Text::key(u"IVF day-5 transfer")};
        for (int i = 0; i < 4; ++i)
            m_method->setItemText(i, names[i]);
    }
    sync();
}

void ToolForm::sync()
{
    m_syncing = true;
    const ToolInputs &inputs = m_model.toolInputs();
    const CivilCalendar &calendar = m_model.calendar();
    const QDateTime now = m_model.now();
    for (const DateControl &control : std::as_const(m_dates)) {
        const auto &stored = inputs.*control.field;
        const QDateTime value = stored ? *stored : control.fallback(inputs, now);
        const QSignalBlocker blocker(control.edit);
        control.edit->setDate(calendar.date(value));
    }
    for (const DateTimeControl &control : std::as_const(m_dateTimes)) {
        const auto &stored = inputs.*control.field;
        const QDateTime local = (stored ? *stored : control.fallback(inputs, now)).toTimeZone(calendar.timeZone());
        const QSignalBlocker blocker(control.edit);
        control.edit->setDateTime(QDateTime(local.date(), QTime(local.time().hour(), local.time().minute()), Qt::UTC));
    }
    if (!m_zones.isEmpty()) {
        const QString current = QString::fromUtf8(calendar.timeZone().id());
        const QStringList zones = DateTools::zoneIdentifiers(inputs.resolvedZoneFrom(current));
        for (const auto &[picker, isFrom] : std::as_const(m_zones))
            picker->setZones(zones, isFrom ? inputs.resolvedZoneFrom(current) : inputs.resolvedZoneTo(current), now);
    }
    if (m_inclusive) {
        const QSignalBlocker blocker(m_inclusive);
        m_inclusive->setOn(inputs.betweenInclusive);
    }
    if (m_amount) {
        const QSignalBlocker a(m_amount), u(m_unit);
        m_amount->setValue(int(std::clamp<qint64>(inputs.addAmount, m_amount->minimum(), m_amount->maximum())));
        m_unit->setCurrentIndex(m_unit->findData(int(inputs.addUnit)));
    }
    if (m_method) {
        const QSignalBlocker m(m_method), c(m_cycle);
        // A stored code outside 0-3 selects nothing.
        m_method->setCurrentIndex(m_method->findData(int(inputs.pregnancyMethod)));
        m_cycle->setValue(int(inputs.pregnancyCycleDays));
        m_cycleLabel->setText(Text::format(u"Cycle length: %lld days", inputs.pregnancyCycleDays));
        m_cycle->setAccessibleName(m_cycleLabel->text());
        m_cycleRow->setVisible(inputs.pregnancyMethod == 0);
    }
    m_syncing = false;
}
