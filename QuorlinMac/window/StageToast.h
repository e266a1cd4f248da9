#pragma once

#include <QVariantAnimation>
#include <QWidget>

// The transient confirmation at the bottom centre of the moments page: white text on a dark
// capsule that rises in from the bottom edge (fades only, with reduce motion).
class StageToast : public QWidget
{
    Q_OBJECT
public:
    explicit StageToast(QWidget *parent);

    // Empty text hides the toast.
    void setMessage(const QString &message, bool animated = true);
    QString message() const { return m_message; }
    bool isShowing() const { return !m_message.isEmpty(); }
    // Keeps the toast at the bottom centre of its parent.
    void place();
    void finishAnimations();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QFont textFont() const;

    QString m_message;
    QString m_shown; // the text drawn while leaving
    QVariantAnimation m_presence;
};
