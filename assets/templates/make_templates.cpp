// Writes the seal templates that ship with Tesmo, each a saved design whose
// texts hold {FIELD} placeholders, into the folder given (scripts/make-templates
// builds and runs it): tesmo's own defaults, changed as each kind of seal is
// commonly laid out.

#include "centre/centre_picture_slots.h"
#include "cli/outline_argument.h"
#include "editing/font_registry.h"
#include "files/parameter_file.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextCharFormat>
#include <QTextCursor>

#include <cstdio>

namespace tesmo {

namespace {

struct TextLine {
    QString text;
    int sizePt;
    bool bold = false;
};

// The text as lines of Arial, each of its own size.
void setText(QTextDocument& text, const std::vector<TextLine>& lines)
{
    text.clear();
    QTextCursor cursor(&text);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            cursor.insertBlock();
        QTextCharFormat format;
        format.setFontFamilies({QStringLiteral("Arial")});
        format.setFontPointSize(lines[i].sizePt);
        format.setFontWeight(lines[i].bold ? QFont::Bold : QFont::Normal);
        cursor.insertText(lines[i].text, format);
    }
}

void setOutline(SealDocument& doc, const char* outline, int sealSizeMm)
{
    doc.SealSizeMm = sealSizeMm;
    applyOutlineArgument(QString::fromLatin1(outline), doc);
}

void setFrame(SealDocument& doc, double line1, double gap, double line2)
{
    doc.FrameLine1Mm = line1;
    doc.FrameGapMm = gap;
    doc.FrameLine2Mm = line2;
}

// Text lines' heights as a share of the cell, and their indents in mm.
void setLine(SealDocument& doc, int k, double topMm, double bottomMm)
{
    doc.line(k).TopIndentMm = topMm;
    doc.line(k).BottomIndentMm = bottomMm;
}

void noCentrePicture(SealDocument& doc)
{
    doc.picture(1).PictureEnabled = false;
}

// A round seal of 40 mm with two rings of text and a centre.
void roundSeal(SealDocument& doc, const QString& ring1, const QString& ring2,
               const std::vector<TextLine>& centre)
{
    setOutline(doc, "circle:20", 42);
    setFrame(doc, 0.6, 0.3, 0.3);
    setText(*doc.UpperText, {{ring1, 13, true}, {ring2, 13, true}});
    setText(*doc.LowerText, {});
    setLine(doc, 1, 0.3, 0.3);
    setLine(doc, 2, 0.1, 0.4);
    doc.OutlineLineThicknessMm = 0.3;
    setText(*doc.CentreText, centre);
    noCentrePicture(doc);
}

void limitedCompany(SealDocument& doc)
{
    roundSeal(doc, QStringLiteral("ОБЩЕСТВО С ОГРАНИЧЕННОЙ ОТВЕТСТВЕННОСТЬЮ • г. {Город} •"),
              QStringLiteral("ОГРН {ОГРН} • ИНН {ИНН} •"),
              {{QStringLiteral("ООО"), 6, true}, {QStringLiteral("«{Наименование}»"), 5, true}});
}

void soleTrader(SealDocument& doc)
{
    roundSeal(doc, QStringLiteral("ИНДИВИДУАЛЬНЫЙ ПРЕДПРИНИМАТЕЛЬ • {ФИО} •"),
              QStringLiteral("ОГРНИП {ОГРНИП} • ИНН {ИНН} • г. {Город} •"),
              {{QStringLiteral("ИП"), 9, true}});
}

void forDocuments(SealDocument& doc)
{
    roundSeal(doc, QStringLiteral("{Наименование} • г. {Город} •"), QStringLiteral("ИНН {ИНН} •"),
              {{QStringLiteral("ДЛЯ"), 5, true}, {QStringLiteral("ДОКУМЕНТОВ"), 5, true}});
}

// A corner stamp: the lines of a letterhead in a rectangle, left to fill by hand.
void cornerStamp(SealDocument& doc)
{
    setOutline(doc, "rectangle:30x16", 64);
    setFrame(doc, 0.4, 0.0, 0.0);
    setText(*doc.UpperText, {});
    setText(*doc.LowerText, {});
    doc.OutlineLineThicknessMm = 0.0;
    setText(*doc.CentreText, {{QStringLiteral("{Наименование}"), 6, true},
                              {QStringLiteral("{Адрес}"), 5, true},
                              {QStringLiteral("тел. {Телефон}"), 5, true},
                              {QStringLiteral("ОГРН {ОГРН}, ИНН {ИНН}"), 5, true},
                              {QStringLiteral("№ ________ от «____» ________ 20___ г."), 5, true}});
    noCentrePicture(doc);
}

void triangularSeal(SealDocument& doc)
{
    setOutline(doc, "polygon:3x24", 50);
    setFrame(doc, 0.6, 0.3, 0.3);
    setText(*doc.UpperText, {{QStringLiteral("{Наименование} • г. {Город} • ИНН {ИНН} •"), 13, true}});
    setText(*doc.LowerText, {});
    setLine(doc, 1, 0.3, 0.4);
    doc.SplitBySides = true;
    doc.OutlineLineThicknessMm = 0.3;
    setText(*doc.CentreText, {{QStringLiteral("№ {Номер}"), 5, true}});
    noCentrePicture(doc);
}

// A seal with the state emblem after ГОСТ Р 51511: a rim of micro-text white
// on ink, the information field at letters of at least 1.6 mm, a dividing
// ring of micro-text, a line of 0.08 mm and the emblem. Text cells are 0.2 mm
// a point and Arial's capitals 0.62 of the cell: 5 pt gives micro-text of
// 0.62 mm, 14 pt letters of 1.72 mm (bold, for strokes of at least 0.1 mm).
// The rim's and the ring's texts are one repeat each: making the seal repeats
// them round the whole ring.
void officialSeal(SealDocument& doc)
{
    setOutline(doc, "circle:20", 42);
    setFrame(doc, 0.0, 0.0, 0.0);
    setText(*doc.UpperText,
            {{QStringLiteral("СЕРТИФИКАТ № {Номер сертификата} • {Изготовитель} • "), 5},
             {QStringLiteral("{Наименование} • г. {Город} • ОГРН {ОГРН} • ИНН {ИНН} •"), 14, true},
             {QStringLiteral("ГОСТ Р 51511 • "), 5}});
    setText(*doc.LowerText, {});
    // The rim: its band the cell and the indents, 1 + 2 × 0.175 = 1.35 mm.
    doc.line(1).Inverted = true;
    setLine(doc, 1, 0.175, 0.175);
    setLine(doc, 2, 0.35, 0.35);
    setLine(doc, 3, 0.1, 0.25);
    doc.OutlineLineThicknessMm = 0.08;
    setText(*doc.CentreText, {});
    doc.picture(1).PictureEnabled = true;
    // The emblem's halftone is computed for the raster it is drawn on.
    doc.RasterResolutionPx = 2800;
}

struct Template {
    const char* name;
    void (*make)(SealDocument&);
};

const Template templates[] = {
    {"Гербовая печать (ГОСТ Р 51511)", officialSeal},
    {"ООО", limitedCompany},
    {"ИП", soleTrader},
    {"Для документов", forDocuments},
    {"Угловой штамп", cornerStamp},
    {"Треугольная печать", triangularSeal},
};

} // namespace

} // namespace tesmo

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("Использование: make_templates ПАПКА\n", stderr);
        return 2;
    }
    tesmo::registerBundledFonts();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const tesmo::Template& t : tesmo::templates) {
        tesmo::SealDocument doc;
        tesmo::setStartCentrePictures(doc, QString());
        t.make(doc);
        const QString path = folder.filePath(QString::fromUtf8(t.name) + QStringLiteral(".t80"));
        if (QString error; !tesmo::saveParameterFile(path, doc, &error)) {
            std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
            return 1;
        }
        std::printf("записан %s\n", path.toLocal8Bit().constData());
    }
    return 0;
}
