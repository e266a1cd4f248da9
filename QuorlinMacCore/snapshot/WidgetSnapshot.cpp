#include "QuorlinMacCore/snapshot/WidgetSnapshot.h"

#include "QuorlinMacCore/common/CompactJsonWriter.h"
#include "QuorlinMacCore/common/JsonReader.h"

#include <QJsonArray>

WidgetSnapshot::WidgetSnapshot(QString bgStyle, WidgetLabels labels, QList<WidgetMoment> moments, const QDateTime &now)
    : v(currentVersion), generatedAt(double(now.toMSecsSinceEpoch())), bgStyle(std::move(bgStyle)),
      labels(std::move(labels)), moments(std::move(moments))
{}

QByteArray WidgetSnapshot::toJson() const
{
    // About 600 bytes per moment with three occurrences.
    CompactJsonWriter out(256 + moments.size() * 640);
    out.beginObject();
    out.key("v");
    out.value(v);
    out.key("generatedAt");
    out.value(generatedAt);
    out.key("bgStyle");
    out.value(bgStyle);
    out.key("labels");
    labels.write(out);
    out.key("moments");
    out.beginArray();
    for (const WidgetMoment &moment : moments)
        moment.write(out);
    out.endArray();
    out.endObject();
    return out.take();
}

WidgetSnapshot WidgetSnapshot::fromJson(const QByteArray &json)
{
    const JsonReader in = JsonReader::parse(json);
    WidgetSnapshot snapshot;
    snapshot.v = in.integer(QStringLiteral("v"));
    if (snapshot.v != currentVersion)
        throw JsonDecodeError(QStringLiteral("v"), QStringLiteral("Unsupported widget snapshot version"));
    snapshot.generatedAt = in.number(QStringLiteral("generatedAt"));
    snapshot.bgStyle = in.string(QStringLiteral("bgStyle"));
    snapshot.labels = WidgetLabels::read(in.child(QStringLiteral("labels")));
    const QJsonArray moments = in.array(QStringLiteral("moments"));
    snapshot.moments.reserve(moments.size());
    for (qsizetype i = 0; i < moments.size(); ++i) {
        // One bad moment must not cost the widget the others.
        try {
            snapshot.moments.append(
                WidgetMoment::read(JsonReader::fromValue(moments.at(i), QStringLiteral("moments[%1]").arg(i))));
        } catch (const JsonDecodeError &) {}
    }
    return snapshot;
}
