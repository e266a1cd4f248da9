#pragma once

#include "Shared/tokens/SurfacePalette.h"

#include <QWidget>

class QLabel;

// The page's one status line: a check for success or a warning for an error before the message,
// on a faint green or coral fill. Screen readers hear each new message.
class FamilyBanner : public QWidget
{
    Q_OBJECT
public:
    explicit FamilyBanner(QWidget *parent = nullptr);

    void present(const QString &message, bool isError, SurfacePalette palette);
    QString message() const;
    bool isError() const { return m_error; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_text;
    bool m_error = false;
    SurfacePalette m_palette;
};
