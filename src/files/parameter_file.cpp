/*
 * Turns a design into the bytes of a .t80 parameter file and back, and words each failure for the
 * user with the file's name. Saving builds the record from the document, walks it with a writer
 * and hands the bytes to replaceWholeFile. Opening checks existence, file kind, the open and the
 * size before reading anything, then stages the bytes. Only a staged result reaches the document,
 * so any failure leaves the design unchanged.
 */
#include "parameter_file.h"

#include "document/whole_files.h"
#include "parameters.h"

#include <QFile>

namespace tesmo {

namespace {

QString named(const QString& path)
{
    return QStringLiteral("Файл «%1»").arg(path);
}

} // namespace

QString parameterFileFilter()
{
    return QStringLiteral("Параметры Tesmo 0.8 (*.t80)");
}

QString parameterFileName(const QString& chosen)
{
    if (chosen.contains(QLatin1String(".t80")))
        return chosen;
    return chosen + QLatin1String(".t80");
}

QByteArray parameterFileBytes(const SealDocument& doc)
{
    ParameterRecord record = parameterRecord(doc);
    ParameterWriter stream;
    parameters(stream, record);
    return stream.written();
}

bool saveParameterFile(const QString& path, const SealDocument& doc, QString* error)
{
    const QString problem = replaceWholeFile(path, parameterFileBytes(doc));
    if (problem.isEmpty())
        return true;
    *error = named(path) + QStringLiteral(" не записан: ") + problem;
    return false;
}

std::variant<StagedParameters, QString> loadParameterFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return named(path) + QStringLiteral(" не найден");
    // Refused before it is opened: opening a pipe waits for a writer.
    if (isNonRegularFile(path))
        return named(path) + QStringLiteral(" не читается: ") + nonRegularFileReason();
    if (!file.open(QIODevice::ReadOnly))
        return named(path) + QStringLiteral(" не читается: ") + file.errorString();
    if (file.size() > MaxParameterFileSize)
        return named(path)
               + QStringLiteral(" не файл параметров: в нём %1 байт, а файл параметров не больше 64 МБ")
                     .arg(file.size());
    const QByteArray bytes = file.readAll();
    // The read error is checked on its own, so that a failed read reports why it could not be
    // read, not a staging problem on cut-short bytes.
    if (file.error() != QFileDevice::NoError)
        return named(path) + QStringLiteral(" не читается: ") + file.errorString();
    std::variant<StagedParameters, QString> staged = stageParameters(bytes);
    if (const QString* problem = std::get_if<QString>(&staged))
        return named(path) + QStringLiteral(" повреждён: ") + *problem;
    return staged;
}

bool openParameterFile(const QString& path, SealDocument& doc, QString* error)
{
    std::variant<StagedParameters, QString> staged = loadParameterFile(path);
    if (const QString* problem = std::get_if<QString>(&staged)) {
        *error = *problem;
        return false;
    }
    // Moving out of the variant lets the decoded pictures and texts pass on to the document
    // without a copy.
    applyParameters(std::get<StagedParameters>(std::move(staged)), doc);
    return true;
}

} // namespace tesmo
