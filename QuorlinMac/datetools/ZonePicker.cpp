#include "QuorlinMac/datetools/ZonePicker.h"

#include "QuorlinMac/datetools/ToolTexts.h"
#include "QuorlinMacCore/datetools/TimeZoneTools.h"

#include <QCompleter>
#include <QLineEdit>
#include <QSignalBlocker>

ZonePicker::ZonePicker(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(24);
    completer()->setCompletionMode(QCompleter::PopupCompletion);
    completer()->setFilterMode(Qt::MatchContains);
    completer()->setCaseSensitivity(Qt::CaseInsensitive);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (m_syncing || index < 0 || index >= m_zones.size())
            return;
        emit zonePicked(m_zones.at(index));
    });
    // Typed text that names no zone goes back to the chosen one.
    connect(lineEdit(), &QLineEdit::editingFinished, this, [this] { restoreText(); });
}

QString ZonePicker::label(const QString &identifier, const QDateTime &at)
{
    const auto zone = DateTools::knownZone(identifier);
    if (!zone)
        return ToolTexts::zoneLabel(identifier);
    const int seconds = zone->offsetFromUtc(at);
    const int minutes = std::abs(seconds) / 60;
    const QString offset = QStringLiteral("UTC%1%2:%3")
                               .arg(seconds < 0 ? QStringLiteral("\u2212") : QStringLiteral("+"))
                               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return ToolTexts::zoneLabel(identifier) + QStringLiteral("  (") + offset + u')';
}

void ZonePicker::setZones(const QStringList &identifiers, const QString &selected, const QDateTime &at)
{
    m_syncing = true;
    if (identifiers != m_zones) {
        const QSignalBlocker blocker(this);
        clear();
        for (const QString &identifier : identifiers)
            addItem(label(identifier, at), identifier);
        m_zones = identifiers;
    }
    setCurrentIndex(int(m_zones.indexOf(selected)));
    m_syncing = false;
}

QString ZonePicker::selectedZone() const
{
    const int index = currentIndex();
    return index >= 0 && index < m_zones.size() ? m_zones.at(index) : QString();
}

void ZonePicker::restoreText()
{
    const int index = currentIndex();
    if (index >= 0 && lineEdit()->text() != itemText(index))
        lineEdit()->setText(itemText(index));
}

void ZonePicker::focusOutEvent(QFocusEvent *event)
{
    QComboBox::focusOutEvent(event);
    restoreText();
}
