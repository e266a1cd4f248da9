#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

// The Explore page's search capsule: a magnifying glass, the field with its prompt and a clear
// button. The still form (previews) shows the prompt as plain text and takes no input.
class ExploreSearchBar : public QWidget
{
    Q_OBJECT
public:
    explicit ExploreSearchBar(bool still, QWidget *parent = nullptr);

    QLineEdit *field() const { return m_field; }
    QToolButton *clearButton() const { return m_clear; }
    // Shows `text` in the field (when it differs) and the clear button while there is any.
    void showQuery(const QString &text);
    // Colours, symbols and the prompt afresh (palette or language changed).
    void restyle();

signals:
    void edited(const QString &text);
    void cleared();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_glass = nullptr;
    QLineEdit *m_field = nullptr;
    QLabel *m_still = nullptr;
    QToolButton *m_clear = nullptr;
};
