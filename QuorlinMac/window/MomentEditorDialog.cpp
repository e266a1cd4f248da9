#include "QuorlinMac/window/MomentEditorDialog.h"

#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacState/MomentEdits.h"
#include "QuorlinMacCore/text/Localization.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

MomentEditorDialog::MomentEditorDialog(const Moment &moment, DesktopModel &model, QWidget *parent)
    : QDialog(parent), m_original(moment), m_model(model)
{
    setObjectName(QStringLiteral("momentEditor"));
    const bool stored = std::any_of(model.moments().begin(), model.moments().end(),
                                    [&](const Moment &m) { return m.id == moment.id; });
    const QString title = model.displayTitle(moment);
    // The window title names the moment, so the editor of a linked moment is easy to find.
    setWindowTitle(stored && !title.isEmpty() ? title : Text::key(u"New Moment"));
    setLocale(model.chosenLocale());
    setMinimumWidth(420);

    m_title = new QLineEdit(title);
    m_title->setObjectName(QStringLiteral("editorTitle"));
    m_title->setPlaceholderText(Text::key(u"Title"));
    m_date = new QDateEdit(moment.dateIn(model.calendar()).toTimeZone(model.calendar().timeZone()).date());
    m_date->setCalendarPopup(true);
    m_date->setLocale(model.chosenLocale());
    m_date->setDisplayFormat(model.chosenLocale().dateFormat(QLocale::ShortFormat));
    m_direction = new QComboBox;
    m_direction->addItem(Text::key(u"Countdown"));
    m_direction->addItem(Text::key(u"Count-up"));
    m_direction->setCurrentIndex(moment.direction == Direction::countup ? 1 : 0);
    m_pinned = new QCheckBox(Text::key(u"Pin to Top"));
    m_pinned->setChecked(moment.pinned);
    m_notes = new QPlainTextEdit(moment.notes);
    m_notes->setPlaceholderText(Text::key(u"Notes"));
    m_notes->setFixedHeight(80);

    auto *form = new QFormLayout;
    form->addRow(Text::key(u"Title"), m_title);
    form->addRow(Text::key(u"Date"), m_date);
    form->addRow(Text::key(u"Direction"), m_direction);
    form->addRow(QString(), m_pinned);
    form->addRow(Text::key(u"Notes"), m_notes);

    auto *buttons = new QDialogButtonBox;
    QPushButton *saveButton = buttons->addButton(Text::key(u"Save Moment"), QDialogButtonBox::AcceptRole);
    saveButton->setObjectName(QStringLiteral("editorSave"));
    saveButton->setDefault(true);
    buttons->addButton(QDialogButtonBox::Cancel)->setText(Text::key(u"Cancel"));
    if (stored) {
        QPushButton *remove = buttons->addButton(Text::key(u"Delete Moment"), QDialogButtonBox::DestructiveRole);
        connect(remove, &QPushButton::clicked, this, [this] {
            m_model.deleteMoment(m_original.id);
            reject();
        });
    }
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        save();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_title, &QLineEdit::textChanged, saveButton,
            [saveButton](const QString &text) { saveButton->setEnabled(!text.trimmed().isEmpty()); });
    saveButton->setEnabled(!title.trimmed().isEmpty());

    auto *box = new QVBoxLayout(this);
    box->addLayout(form);
    box->addWidget(buttons);
}

Moment MomentEditorDialog::edited() const
{
    Moment moment = m_original;
    const QString title = m_title->text().trimmed();
    if (title != m_model.displayTitle(m_original))
        moment.title = title;
    const QDate day = m_date->date();
    if (day != m_original.dateIn(m_model.calendar()).toTimeZone(m_model.calendar().timeZone()).date()) {
        moment.date = moment.allDay ? m_model.calendar().startOfDay(day)
                                    : QDateTime(day, moment.date.toTimeZone(m_model.calendar().timeZone()).time(),
                                                m_model.calendar().timeZone());
        moment.civilDate.reset();
    }
    moment.direction = m_direction->currentIndex() == 1 ? Direction::countup : Direction::countdown;
    moment.pinned = m_pinned->isChecked();
    moment.notes = m_notes->toPlainText();
    return moment;
}

void MomentEditorDialog::save()
{
    const Moment moment = MomentEdits::prepared(edited());
    if (moment.title.trimmed().isEmpty())
        return;
    m_model.upsert(moment);
}
