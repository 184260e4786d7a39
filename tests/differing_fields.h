#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>

// Each field in which two JSON dumps of designs differ, named by its path
// ("Editor1[0].runs[1].bold") with its two values, so that a failure names
// the field rather than the whole file.
inline QStringList differingFields(const QJsonValue& first, const QJsonValue& second, const QString& path = {})
{
    if (first == second)
        return {};
    QStringList fields;
    if (first.isObject() && second.isObject()) {
        const QJsonObject a = first.toObject(), b = second.toObject();
        QStringList keys = a.keys() + b.keys();
        keys.removeDuplicates();
        for (const QString& key : keys)
            fields << differingFields(a[key], b[key], path.isEmpty() ? key : path + '.' + key);
    } else if (first.isArray() && second.isArray()) {
        const QJsonArray a = first.toArray(), b = second.toArray();
        for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
            fields << differingFields(a.at(i), b.at(i), QStringLiteral("%1[%2]").arg(path).arg(i));
    } else {
        const auto compact = [](const QJsonValue& value) {
            return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
        };
        fields << QStringLiteral("%1: %2 / %3").arg(path, compact(first), compact(second));
    }
    return fields;
}
