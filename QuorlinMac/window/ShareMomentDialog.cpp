#include "QuorlinMac/window/ShareMomentDialog.h"

#include "QuorlinMacState/DesktopModel.h"
#include "QuorlinMacCore/text/Localization.h"
#include "Shared/text/Typography.h"
#include "QuorlinMacCore/cloud/CloudSyncError.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ShareMomentDialog::ShareMomentDialog(const Moment &moment, DesktopModel &model, QWidget *parent)
    : QDialog(parent), m_moment(moment)
{
    setObjectName(QStringLiteral("shareSheet"));
    setWindowTitle(Text::key(u"Share Moment"));
    setLocale(model.chosenLocale());
    setFixedWidth(548);

    auto *title = new QLabel(model.displayTitle(moment));
    title->setFont(Typography::system(20, QFont::Bold, FontDesign::rounded));
    title->setWordWrap(true);

    QString error;
    std::optional<QUrl> link;
    try {
        link = model.offlineShareURL(moment);
    } catch (const CloudSyncError &failure) {
        error = failure.errorDescription();
    }
    m_link = new QLineEdit(link ? link->toString(QUrl::FullyEncoded) : QString());
    m_link->setObjectName(QStringLiteral("shareLink"));
    m_link->setReadOnly(true);
    m_link->setAccessibleName(Text::key(u"Share Link"));
    auto *feedback = new QLabel(link ? QString() : error);
    feedback->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    buttons->button(QDialogButtonBox::Close)->setText(Text::key(u"Done"));
    QPushButton *copy = buttons->addButton(Text::key(u"Copy Link"), QDialogButtonBox::ActionRole);
    copy->setEnabled(link.has_value());
    connect(copy, &QPushButton::clicked, this, [this, feedback] {
        QGuiApplication::clipboard()->setText(m_link->text());
        feedback->setText(Text::key(u"Share link copied."));
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *box = new QVBoxLayout(this);
    box->addWidget(title);
    box->addWidget(m_link);
    box->addWidget(feedback);
    box->addWidget(buttons);
}
