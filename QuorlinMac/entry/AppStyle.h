#pragma once

#include <QIcon>
#include <QProxyStyle>

#include <array>
#include <optional>

// The application's style: the platform's own, except that the standard icons the main window's
// menu bar, toolbar and search field ask for at once are read as the PNG files they are. Qt's
// own reading of them asks every image-format plugin whether it knows the file first, which loads
// them all before the first frame.
class AppStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit AppStyle(QStyle *base = nullptr) : QProxyStyle(base) {}

    // Puts it over the style the application would have (the platform's, or one asked for on the
    // command line): once, after the application object is made.
    static void install();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

private:
    enum Icon { clearText, extensionLeftToRight, extensionRightToLeft, extensionVertical, iconCount };
    static QStringList files(Icon icon);
    std::optional<Icon> ownIcon(StandardPixmap standardIcon, const QStyleOption *option) const;
    mutable std::array<QIcon, iconCount> m_icons;
};
