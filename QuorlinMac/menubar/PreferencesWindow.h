#pragma once

#include <QWidget>

class DesktopModel;
class QComboBox;

// The settings window in its least form: appearance, language, menu-bar label and artwork.
// Every choice is written to the model's settings at once.
class PreferencesWindow : public QWidget
{
    Q_OBJECT
public:
    explicit PreferencesWindow(DesktopModel &model, QWidget *parent = nullptr);

    QComboBox *appearanceBox() const { return m_appearance; }
    QComboBox *languageBox() const { return m_language; }
    QComboBox *menuLabelBox() const { return m_menuLabel; }
    QComboBox *artworkBox() const { return m_artwork; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void load();
    void retranslate();

    DesktopModel &m_model;
    QComboBox *m_appearance;
    QComboBox *m_language;
    QComboBox *m_menuLabel;
    QComboBox *m_artwork;
    bool m_loading = false;
};
