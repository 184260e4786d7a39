/*
 * Implements the sheet verb. It parses its own options, checks the output and each design file
 * name, then opens, draws and traces every distinct design into a die of curves. It lays all dies
 * out on pages of the chosen paper and writes them as one PDF or a single-page SVG. Paper size,
 * gap, mirroring and cut lines travel to the layout and the writers in one DieSheetOptions. Every
 * check runs before the file is written, and the file is replaced whole only after the layout is
 * known to fit the chosen format.
 */
#include "sheet_command.h"

#include "canvas/large_picture.h"
#include "design_options.h"
#include "dies/die_layout.h"
#include "dies/die_sheet.h"
#include "document/numbers.h"
#include "document/whole_files.h"
#include "files/parameter_file.h"
#include "messages.h"
#include "render/renderer.h"
#include "sheet/save_errors.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QHash>

#include <cstdio>
#include <memory>

namespace tesmo {

namespace {

constexpr const char* SheetVerb = "sheet";
constexpr double MinPaperSideMm = 50;
constexpr double MaxPaperSideMm = 5000; // the largest page PDF viewers take
constexpr double MaxGapMm = 100;

// Opens, draws and traces one design as render -o x.svg does, at the
// resolution the design stores.
QString traceDie(const QString& path, SheetDie& die, ProgressSink* progress)
{
    // Each design gets its own fresh document; a file that fails to open returns
    // openParameterFile's error text unchanged.
    SealDocument doc;
    if (QString error; !openParameterFile(path, doc, &error))
        return error;
    // The raster is square, with RasterResolutionPx on each side, so the die's pixel width also
    // gives its height.
    QImage raster = largePicture(doc.RasterResolutionPx, doc.RasterResolutionPx);
    RenderOptions options;
    options.create = true;
    options.progress = progress;
    // A Refused result means no outline is set, so there is nothing to trace.
    if (preview(doc, raster, options).result == RenderResult::Refused)
        return QStringLiteral("«%1»: контур не задан").arg(path);
    std::optional<std::vector<InkOutline>> outlines = traceInk(raster, {}, progress);
    if (!outlines)
        return QStringLiteral("«%1»: не хватило памяти, чтобы построить кривые").arg(path);
    // The die keeps the traced outlines, the raster width they are measured in, the seal's side in
    // mm, and the file's name without its folder and last suffix, which labels it on the sheet.
    die = {std::move(*outlines), raster.width(), double(doc.SealSizeMm), QFileInfo(path).completeBaseName()};
    return QString();
}

} // namespace

QString readPaperArgument(const QString& text, QSizeF& paperMm)
{
    // A4 and A3 match in any case, and a second spelling of each is also accepted, compared
    // exactly.
    if (text.compare(QLatin1String("A4"), Qt::CaseInsensitive) == 0 || text == QStringLiteral("А4")) {
        paperMm = QSizeF(210, 297);
        return QString();
    }
    if (text.compare(QLatin1String("A3"), Qt::CaseInsensitive) == 0 || text == QStringLiteral("А3")) {
        paperMm = QSizeF(297, 420);
        return QString();
    }
    const QStringList parts = text.split(QLatin1Char('x'));
    // Anything but two parts around 'x' leaves both sides empty and falls into the error below.
    // "210x297" gives 210 by 297 mm, while "30x297" is refused because 30 is under 50.
    const std::optional<double> width = parts.size() == 2 ? parseNumber(parts[0]) : std::nullopt;
    const std::optional<double> height = parts.size() == 2 ? parseNumber(parts[1]) : std::nullopt;
    const auto inBounds = [](double side) { return side >= MinPaperSideMm && side <= MaxPaperSideMm; };
    if (!width || !height || !inBounds(*width) || !inBounds(*height))
        return QStringLiteral("--paper: нужно A4, A3 или ширина и высота листа в мм, каждая от %1 до %2 "
                              "(например, 210x297)")
            .arg(formatNumber(MinPaperSideMm), formatNumber(MaxPaperSideMm));
    paperMm = QSizeF(*width, *height);
    return QString();
}

int runSheet(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Лист оттисков для изготовителя: сохранённые проекты в настоящую величину, сколько "
                       "поместится на листе (остальные — на следующих страницах PDF), кривыми, под "
                       "каждым — имя файла."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("ФАЙЛ.t80"),
                                 QStringLiteral("Проекты, по оттиску на каждый (файл можно повторить)."));
    parser.addOption({{QStringLiteral("o"), QStringLiteral("output")},
                      QStringLiteral("Файл листа: .pdf (страниц сколько нужно) или .svg (одна страница)."),
                      QStringLiteral("файл")});
    parser.addOption({QStringLiteral("paper"),
                      QStringLiteral("Лист: A4 (по умолчанию), A3 или ширина и высота в мм, ШxВ."),
                      QStringLiteral("A4|A3|ШxВ"), QStringLiteral("A4")});
    parser.addOption({QStringLiteral("gap"),
                      QStringLiteral("Промежуток между оттисками в мм (по умолчанию 3)."), QStringLiteral("ММ"),
                      QStringLiteral("3")});
    parser.addOption({QStringLiteral("mirror"), QStringLiteral("Отразить каждый оттиск слева направо (для клише).")});
    parser.addOption({QStringLiteral("cut"),
                      QStringLiteral("Обвести каждый оттиск линией реза (красной, толщиной 0,1 мм).")});
    // parseVerbArguments returns a status when the run must end here; an empty result means the
    // options were read and the run goes on.
    if (const std::optional<int> status
        = parseVerbArguments(parser, arguments, SheetVerb,
                             QStringLiteral("Использование: tesmo sheet ФАЙЛ.t80 ... [параметры] -o ЛИСТ.pdf")))
        return *status;

    const QString output = parser.value(QStringLiteral("output"));
    // The suffix is matched case-insensitively, so SHEET.PDF and sheet.Svg are accepted too.
    const bool svg = output.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    if (!svg && !output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return fail(QStringLiteral("нужен файл листа -o ЛИСТ.pdf или -o ЛИСТ.svg"), SheetVerb);
    if (isNonRegularFile(output))
        return fail(cannotWriteText(output, nonRegularFileReason()), SheetVerb);
    const QStringList designs = parser.positionalArguments();
    if (designs.isEmpty())
        return fail(QStringLiteral("не указан ни один проект ФАЙЛ.t80"), SheetVerb);
    for (const QString& design : designs)
        if (!isDesignFileName(design))
            return fail(QStringLiteral("«%1» — не проект .t80").arg(design), SheetVerb);
    DieSheetOptions options;
    if (const QString error = readPaperArgument(parser.value(QStringLiteral("paper")), options.paperMm);
        !error.isEmpty())
        return fail(error, SheetVerb);
    const std::optional<double> gap = parseNumber(parser.value(QStringLiteral("gap")));
    // The range test is negated so that a NaN, which fails every comparison, is refused as well.
    if (!gap || !(*gap >= 0 && *gap <= MaxGapMm))
        return fail(QStringLiteral("--gap: нужно число миллиметров от 0 до %1").arg(formatNumber(MaxGapMm)),
                    SheetVerb);
    options.gapMm = *gap;
    options.mirror = parser.isSet(QStringLiteral("mirror"));
    options.cut = parser.isSet(QStringLiteral("cut"));

    // A design given again is drawn and traced once.
    StandardErrorProgress progress;
    // The hash owns each traced die, keyed by its absolute path. dies and sides get one entry per
    // argument, in order. The raw pointers in dies stay valid because traced lives until the sheet
    // is written.
    QHash<QString, std::shared_ptr<SheetDie>> traced;
    std::vector<const SheetDie*> dies;
    std::vector<double> sides;
    for (qsizetype i = 0; i < designs.size(); ++i) {
        const QString key = QFileInfo(designs[i]).absoluteFilePath();
        if (!traced.contains(key)) {
            // Progress counts by argument position, so a repeated design leaves a gap in the
            // numbering.
            std::fprintf(stderr, "Оттиск %lld из %lld: %s\n", qlonglong(i + 1), qlonglong(designs.size()),
                         designs[i].toLocal8Bit().constData());
            auto die = std::make_shared<SheetDie>();
            if (const QString error = traceDie(designs[i], *die, &progress); !error.isEmpty())
                return fail(error, SheetVerb);
            // A die too large for the paper is refused before layout, since no page could hold it.
            if (!dieFits(die->sideMm, options.paperMm))
                return fail(QStringLiteral("оттиск «%1» (%2 мм) не помещается на листе")
                                .arg(designs[i], formatNumber(die->sideMm)),
                            SheetVerb);
            traced.insert(key, die);
        }
        dies.push_back(traced.value(key).get());
        sides.push_back(dies.back()->sideMm);
    }
    const std::vector<DiePlace> places = layDies(sides, options.paperMm, options.gapMm);
    // The page count is taken from the last place's page, which is numbered from 0.
    const int pages = places.back().page + 1;
    if (svg && pages > 1) {
        // Counted only for the message: the places that landed on the first page.
        const auto onFirst = std::count_if(places.begin(), places.end(), [](const DiePlace& p) { return p.page == 0; });
        return fail(QStringLiteral("на один лист SVG помещаются не все оттиски (%1 из %2): запишите лист в PDF (он "
                                   "займёт %3 стр.) или возьмите меньше проектов")
                        .arg(onFirst)
                        .arg(designs.size())
                        .arg(pages),
                    SheetVerb);
    }
    const QByteArray bytes = svg ? dieSheetSvg(dies, places, options) : dieSheetPdf(dies, places, options);
    // The whole file is replaced only now, after every check and the layout have passed.
    if (const QString problem = replaceWholeFile(output, bytes); !problem.isEmpty())
        return fail(cannotWriteText(output, problem), SheetVerb);
    // The count is of arguments, repeats included, not of distinct designs.
    std::fprintf(stderr, "записан %s (оттисков: %lld, страниц: %d)\n", output.toLocal8Bit().constData(),
                 qlonglong(designs.size()), pages);
    return 0;
}

} // namespace tesmo
