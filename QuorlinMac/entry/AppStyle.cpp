#include "QuorlinMac/entry/AppStyle.h"

#include <QApplication>
#include <QImageReader>
#include <QPixmap>
#include <QStyleOption>

namespace {

// The files the common style makes these icons of, in every size it has them.
QStringList iconFiles(const char *stem, std::initializer_list<int> sizes)
{
    QStringList files;
    for (const int size : sizes)
        files.append(
            QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1%2.png").arg(QLatin1String(stem)).arg(size));
    return files;
}

QIcon readIcon(const QStringList &files)
{
    QIcon icon;
    for (const QString &file : files) {
        // Told the format, and not to look for another: no plugin is asked.
        QImageReader reader(file, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage image = reader.read();
        if (image.isNull())
            return {};
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

QStringList AppStyle::files(Icon icon)
{
    switch (icon) {
    case clearText: return iconFiles("cleartext-", {16});
    case extensionLeftToRight: return iconFiles("toolbar-ext-h-", {8, 16, 32});
    case extensionRightToLeft: return iconFiles("toolbar-ext-h-rtl-", {8, 16, 32});
    case extensionVertical: return iconFiles("toolbar-ext-v-", {5, 10, 20});
    case iconCount: break;
    }
    return {};
}

void AppStyle::install() { QApplication::setStyle(new AppStyle(QApplication::style())); }

std::optional<AppStyle::Icon> AppStyle::ownIcon(StandardPixmap standardIcon, const QStyleOption *option) const
{
    // Only where the common style's own pictures would be shown.
    if (baseStyle()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const bool rightToLeft = option ? option->direction == Qt::RightToLeft : QGuiApplication::isRightToLeft();
    switch (standardIcon) {
    case SP_LineEditClearButton: return clearText;
    case SP_ToolBarHorizontalExtensionButton: return rightToLeft ? extensionRightToLeft : extensionLeftToRight;
    case SP_ToolBarVerticalExtensionButton: return extensionVertical;
    default: return std::nullopt;
    }
}

QIcon AppStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option, const QWidget *widget) const
{
    if (const auto own = ownIcon(standardIcon, option)) {
        QIcon &icon = m_icons[*own];
        if (icon.isNull())
            icon = readIcon(files(*own));
        if (!icon.isNull())
            return icon;
    }
    return QProxyStyle::standardIcon(standardIcon, option, widget);
}
