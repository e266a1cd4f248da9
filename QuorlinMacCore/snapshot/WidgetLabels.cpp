#include "QuorlinMacCore/snapshot/WidgetLabels.h"

#include "QuorlinMacCore/common/CompactJsonWriter.h"
#include "QuorlinMacCore/common/JsonReader.h"

WidgetLabels WidgetLabels::localized(bool isChinese)
{
    if (isChinese)
        return {QStringLiteral("天"),   QStringLiteral("天"),           QStringLiteral("就是今天"),
                QStringLiteral("已过"), QStringLiteral("添加一个日子"), QStringLiteral("下一个")};
    return {QStringLiteral("day"),   QStringLiteral("days"),         QStringLiteral("Today"),
            QStringLiteral("since"), QStringLiteral("Add a moment"), QStringLiteral("Up next")};
}

void WidgetLabels::write(CompactJsonWriter &out) const
{
    out.beginObject();
    out.key("dayOne");
    out.value(dayOne);
    out.key("dayOther");
    out.value(dayOther);
    out.key("today");
    out.value(today);
    out.key("since");
    out.value(since);
    out.key("empty");
    out.value(empty);
    out.key("next");
    out.value(next);
    out.endObject();
}

WidgetLabels WidgetLabels::read(const JsonReader &in)
{
    WidgetLabels labels;
    labels.dayOne = in.string(QStringLiteral("dayOne"));
    labels.dayOther = in.string(QStringLiteral("dayOther"));
    labels.today = in.string(QStringLiteral("today"));
    labels.since = in.string(QStringLiteral("since"));
    labels.empty = in.string(QStringLiteral("empty"));
    labels.next = in.string(QStringLiteral("next"));
    return labels;
}
