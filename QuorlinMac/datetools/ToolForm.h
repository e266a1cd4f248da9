#pragma once

#include "QuorlinMacCore/datetools/DateCalculator.h"
#include "QuorlinMacCore/datetools/ToolInputs.h"

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>

class DesktopModel;
class QComboBox;
class QDateEdit;
class QDateTimeEdit;
class QFormLayout;
class QLabel;
class QSpinBox;
class WarmSwitchToggle;
class ZonePicker;

// The input form of one calculator. Every control edits one kept input at once through the model;
// a date the user never set shows its moving default and stays unset until picked.
class ToolForm : public QWidget
{
    Q_OBJECT
public:
    ToolForm(DesktopModel &model, DateCalculator calculator, QWidget *parent = nullptr);

    DateCalculator calculator() const { return m_calculator; }
    // Shows the model's current inputs (no writes).
    void sync();

    using DateField = std::optional<QDateTime> ToolInputs::*;
    using Fallback = std::function<QDateTime(const ToolInputs &, const QDateTime &now)>;

private:
    struct DateControl {
        QDateEdit *edit;
        DateField field;
        Fallback fallback;
    };
    struct DateTimeControl {
        QDateTimeEdit *edit;
        DateField field;
        Fallback fallback;
    };

    QLabel *addLabel(const QString &key, QWidget *field);
    void addDate(const QString &key, DateField field, Fallback fallback);
    void addDateTime(const QString &key, DateField field, Fallback fallback);
    void addZone(const QString &key, std::optional<QString> ToolInputs::*field);
    void write(const std::function<void(ToolInputs &)> &change);
    void updateTexts();

    DesktopModel &m_model;
    DateCalculator m_calculator;
    QFormLayout *m_form;
    bool m_syncing = false;
    QList<std::pair<QLabel *, QString>> m_labels;
    QList<DateControl> m_dates;
    QList<DateTimeControl> m_dateTimes;
    QList<std::pair<ZonePicker *, bool>> m_zones; // picker, is "From"
    WarmSwitchToggle *m_inclusive = nullptr;
    QSpinBox *m_amount = nullptr;
    QComboBox *m_unit = nullptr;
    QComboBox *m_method = nullptr;
    QLabel *m_cycleLabel = nullptr;
    QSpinBox *m_cycle = nullptr;
    QWidget *m_cycleRow = nullptr;
};
