/*
 * Finds template files across the program's, the system's and the user's folders, lists them by
 * name with later folders winning, and turns a template read into a document into a finished
 * design. makeFromTemplate checks an official seal's diameter, the halftone raster and the emblem
 * file before anything changes the document. It then fills the placeholders, resizes the seal,
 * closes the micro-text rings and places the emblem last, because the emblem's slot depends on the
 * rings around it. templatePicture renders a design as it stands for the gallery.
 */
#include "seal_templates.h"

#include "canvas/halftone.h"
#include "canvas/large_picture.h"
#include "canvas/picture_mask.h"
#include "document/numbers.h"
#include "files/parameter_file.h"
#include "micro_text_rings.h"
#include "official_seal.h"
#include "render/renderer.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace tesmo {

namespace {

constexpr const char* TemplatesSubfolder = "tesmo/templates";

} // namespace

// The folder is only named here, not created.
QString userTemplateFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QLatin1String(TemplatesSubfolder));
}

// Folders are listed least important first, because findTemplates lets a later folder's template
// replace an earlier one of the same name: the program's own folders, then the system's data
// folders, then the user's folder last.
QStringList templateFolders()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList folders{QDir(programFolder).filePath(QStringLiteral("templates")),
                        QDir(programFolder).filePath(QStringLiteral("../share/tesmo/templates"))};
    // The system's data folders come most important first: the least goes first here.
    const QStringList dataFolders
        = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QLatin1String(TemplatesSubfolder),
                                    QStandardPaths::LocateDirectory);
    // Reversing puts the most important system folder last among the system folders, just before
    // the user's folder.
    for (auto folder = dataFolders.rbegin(); folder != dataFolders.rend(); ++folder)
        folders << *folder;
    folders << userTemplateFolder();
    // Duplicates are dropped by their canonical path, or by the cleaned path for a folder that
    // does not exist (its canonical path is empty). Removing an earlier copy before appending
    // keeps each folder at its last, most important place. For example, a user folder that is also
    // a system data folder ends up last.
    QStringList distinct;
    for (const QString& folder : folders) {
        const QString canonical = QFileInfo(folder).canonicalFilePath();
        const QString key = canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
        distinct.removeAll(key);
        distinct << key;
    }
    return distinct;
}

std::vector<SealTemplate> findTemplates(const QStringList& folders)
{
    std::vector<SealTemplate> found;
    for (const QString& folder : folders) {
        const QFileInfoList files
            = QDir(folder).entryInfoList({QStringLiteral("*.t80")}, QDir::Files | QDir::Readable);
        for (const QFileInfo& file : files) {
            // completeBaseName drops only the last suffix, so "a.b.t80" is named "a.b".
            const QString name = file.completeBaseName();
            // A name seen in an earlier folder is dropped, so this folder's file replaces it.
            std::erase_if(found, [&](const SealTemplate& t) { return t.name == name; });
            found.push_back({name, file.absoluteFilePath()});
        }
    }
    // Russian collation puts Cyrillic names in alphabetical order rather than by code point.
    QCollator collator(QLocale(QLocale::Russian, QLocale::Russia));
    std::sort(found.begin(), found.end(), [&](const SealTemplate& a, const SealTemplate& b) {
        return collator.compare(a.name, b.name) < 0;
    });
    return found;
}

std::optional<SealTemplate> findTemplate(const QString& name, const QStringList& folders)
{
    // Each call rescans every folder through findTemplates.
    for (const SealTemplate& t : findTemplates(folders))
        if (t.name == name)
            return t;
    return std::nullopt;
}

std::vector<TemplateField> templateFields(const SealDocument& doc)
{
    std::vector<TemplateField> fields;
    // Placeholders come first, as required fields with no starting value.
    for (const QString& name : placeholderNames(doc))
        fields.push_back({name, QString(), QString(), false});
    if (isOfficialSeal(doc)) {
        // The diameter field starts at the current outline's diameter. The emblem field is the
        // only optional one.
        fields.push_back({DiameterField, formatNumber(2 * doc.OutlineRadiusMm),
                          QStringLiteral("мм, от %1 до %2")
                              .arg(formatNumber(OfficialMinDiameterMm), formatNumber(OfficialMaxDiameterMm)),
                          false});
        fields.push_back({EmblemField, QString(),
                          QStringLiteral("файл рисунка (BMP, PNG, JPEG или GIF); без него — встроенный герб"),
                          true});
    }
    return fields;
}

QString makeFromTemplate(SealDocument& doc, const FieldValues& values)
{
    const bool official = isOfficialSeal(doc);
    double diameter = 0.0;
    QImage emblem;
    if (official) {
        QString error;
        // A diameter that was never sent defaults to the current one, but a blank one typed in is
        // refused.
        const QString typed = values.value(DiameterField, formatNumber(2 * doc.OutlineRadiusMm));
        if (typed.trimmed().isEmpty())
            return QStringLiteral("не заполнено поле «%1»").arg(DiameterField);
        const std::optional<double> parsed = officialDiameter(typed, &error);
        if (!parsed)
            return QStringLiteral("поле «%1»: %2").arg(DiameterField, error);
        diameter = *parsed;
        // The raster's pixels to a millimetre once the seal has its diameter.
        const double pxPerMm = double(doc.RasterResolutionPx) / sealSizeForDiameter(diameter);
        // Every check on an official seal runs before fillPlaceholders, so a refusal leaves the
        // document as it was.
        if (const QString problem = halftoneScreenProblem(pxPerMm, HalftoneScreen()); !problem.isEmpty())
            return QStringLiteral("герб: ") + problem;
        if (const QString path = values.value(EmblemField).trimmed(); !path.isEmpty()) {
            emblem = readPictureFile(path, &error);
            if (emblem.isNull())
                return QStringLiteral("поле «%1»: %2").arg(EmblemField, error);
        }
    }
    // fillPlaceholders refuses an empty field before it changes any text.
    if (const QString error = fillPlaceholders(doc, values); !error.isEmpty())
        return error;
    // The diameter is set after filling and before the rings are closed, so the rings are closed
    // over their new lengths.
    if (official)
        setRoundDiameter(doc, diameter);
    closeMicroTextRings(doc);
    if (official)
        if (const QString problem = setOfficialEmblem(doc, emblem); !problem.isEmpty())
            return QStringLiteral("герб: ") + problem;
    return QString();
}

QString readTemplate(const SealTemplate& tpl, SealDocument& doc)
{
    QString error;
    // An empty error means the file was read.
    openParameterFile(tpl.path, doc, &error);
    return error;
}

QImage templatePicture(const SealDocument& doc, int sizePx)
{
    QImage picture = largePicture(sizePx, sizePx);
    RenderOptions options;
    options.create = true;
    preview(doc, picture, options);
    return picture;
}

} // namespace tesmo
