#pragma once

#include <QComboBox>
#include <QDateTime>
#include <QStringList>

// A searchable zone choice: every identifier with blanks for "_" and its current offset from UTC;
// typing filters the list by any part of the name.
class ZonePicker : public QComboBox
{
    Q_OBJECT
public:
    explicit ZonePicker(QWidget *parent = nullptr);

    // Replaces the offered identifiers and selects one, without announcing a pick.
    void setZones(const QStringList &identifiers, const QString &selected, const QDateTime &at);
    QString selectedZone() const;

    static QString label(const QString &identifier, const QDateTime &at);

signals:
    void zonePicked(const QString &identifier);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    void restoreText();

    QStringList m_zones;
    bool m_syncing = false;
};
