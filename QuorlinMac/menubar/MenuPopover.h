#pragma once

#include <QDateTime>
#include <QWidget>

#include <functional>
#include <optional>

class DesktopModel;
class QLineEdit;
class QDateEdit;
class QVBoxLayout;

// The menu-bar panel in its least form: the product title with the artwork switch, the featured
// moment with its day count, up to four further countdowns, a quick-add line and the footer
// buttons that open the main window or quit.
class MenuPopover : public QWidget
{
    Q_OBJECT
public:
    MenuPopover(DesktopModel &model, std::optional<QDateTime> renderDate, QWidget *parent = nullptr);

    static constexpr int panelWidth = 340;

    void setOpenMainWindow(std::function<void()> open) { m_openMainWindow = std::move(open); }
    QLineEdit *quickAddField() const { return m_quickTitle; }
    // Adds the quick-add line as an unpinned moment and empties the field.
    void add();
    void refreshNow();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    QDateTime now() const;

    DesktopModel &m_model;
    std::optional<QDateTime> m_renderDate;
    std::function<void()> m_openMainWindow;
    QVBoxLayout *m_body = nullptr;
    QWidget *m_dynamic = nullptr;
    QLineEdit *m_quickTitle = nullptr;
    QDateEdit *m_quickDate = nullptr;
    QTime m_quickTime;
    bool m_pending = false;
};
