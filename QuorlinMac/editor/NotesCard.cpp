#include "QuorlinMac/editor/NotesCard.h"

#include "QuorlinMac/editor/EditorCopy.h"
#include "QuorlinMac/editor/EditorLook.h"
#include "QuorlinMacCore/text/Localization.h"
#include "Shared/tokens/VisualEnvironment.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace {
constexpr double padding = 11;
}

NotesCard::NotesCard(EditorCopy &copy, bool stillImage, QWidget *parent)
    : EditorCard(QStringLiteral("Notes"), QStringLiteral("note.text"), {}, {}, parent), m_copy(copy)
{
    m_notes = new QPlainTextEdit(this);
    m_notes->setObjectName(QStringLiteral("editorNotes"));
    m_notes->setFont(EditorLook::subheadline(QFont::Normal));
    m_notes->setTabChangesFocus(true);
    m_notes->setFrameShape(QFrame::NoFrame);
    m_notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_notes->document()->setDocumentMargin(0);
    m_notes->setPlainText(copy.moment().notes);
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] {
        const QString text = m_notes->toPlainText();
        if (text != m_copy.moment().notes)
            m_copy.change([&](Moment &m) { m.notes = text; });
        fitHeight();
    });
    content()->addWidget(m_notes);
    if (stillImage) {
        m_notes->hide();
        m_still = new QLabel(this);
        m_still->setObjectName(QStringLiteral("notesText"));
        m_still->setFont(EditorLook::subheadline(QFont::Normal));
        m_still->setWordWrap(true);
        m_still->setTextFormat(Qt::PlainText);
        content()->addWidget(m_still);
    }
    refresh();
}

void NotesCard::fitHeight()
{
    // Visual lines, wrapped ones included, between two and four.
    int lines = 0;
    for (QTextBlock block = m_notes->document()->begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    lines = std::clamp(lines, 2, 4);
    const double lineHeight = QFontMetricsF(m_notes->font()).lineSpacing();
    m_notes->setFixedHeight(int(std::ceil(lines * lineHeight + 2 * padding + 4)));
}

void NotesCard::refresh()
{
    EditorCard::refresh();
    const SurfacePalette palette = VisualEnvironment::instance().palette();
    if (m_notes->toPlainText() != m_copy.moment().notes)
        m_notes->setPlainText(m_copy.moment().notes);
    m_notes->setPlaceholderText(Text::key(u"Optional reminder or packing list…"));
    m_notes->setAccessibleName(Text::key(u"Notes"));
    if (m_styledScheme != palette.scheme) {
        m_styledScheme = palette.scheme;
        m_notes->setStyleSheet(EditorLook::fieldStyleSheet(QStringLiteral("QPlainTextEdit"), palette, 11, 11));
    }
    fitHeight();
    if (m_still) {
        const QString notes = m_copy.moment().notes.trimmed();
        m_still->setText(notes.isEmpty() ? Text::key(u"Optional reminder or packing list…") : notes);
        m_still->setStyleSheet(
            QStringLiteral("QLabel { background: %1; color: %2; border-radius: 12px; padding: 11px; }")
                .arg(palette.sunken().name(), (notes.isEmpty() ? palette.muted() : palette.ink()).name()));
    }
}
