#include "print_dialog.h"

#include "sheet/sheet_layout.h"
#include "ui/message_boxes.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

namespace tesmo {

namespace {

PrintDialogResponder& currentPrintResponder()
{
    static PrintDialogResponder responder;
    return responder;
}

// Printing to a file proposes a PDF named after the design, in its folder,
// while the printer chosen by default stays chosen.
void proposeOutputFile(QPrinter& printer, const QString& designPath)
{
    if (designPath.isEmpty())
        return;
    const QFileInfo design(designPath);
    const QPrinter::OutputFormat byDefault = printer.outputFormat();
    printer.setOutputFileName(design.absoluteDir().filePath(design.completeBaseName() + QStringLiteral(".pdf")));
    printer.setOutputFormat(byDefault);
}

PrintAnswer askToPrint(QWidget* parent, QPrinter& printer)
{
    if (currentPrintResponder())
        return currentPrintResponder()(printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Распечатать"));
    // The mirror box on a tab of the dialog's own options.
    auto* cliche = new QWidget;
    cliche->setWindowTitle(QStringLiteral("Клише"));
    auto* mirror = new QCheckBox(QStringLiteral("Зеркально (для клише)"), cliche);
    auto* column = new QVBoxLayout(cliche);
    column->addWidget(mirror);
    column->addStretch();
    dialog.setOptionTabs({cliche});
    const bool accepted = dialog.exec() == QDialog::Accepted;
    return {accepted, mirror->isChecked()};
}

} // namespace

void printSeal(QWidget* parent, const SealDocument& doc, const QImage& raster, const QString& designPath)
{
    if (!hasWorkingRaster(doc, raster)) {
        showMessage(QStringLiteral("Создайте печать!"));
        return;
    }
    const SheetPlacement sheet = sheetPlacement(doc);
    if (const QString problem = sheetSizeProblem(sheet); !problem.isEmpty()) {
        showErrorBox(QStringLiteral("Печать невозможна: ") + problem);
        return;
    }
    const QPageLayout page = sheetPageLayout(sheet);
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(page.pageSize());
    printer.setPageOrientation(page.orientation());
    // The placement counts from the paper's edge, not from the printable area.
    printer.setFullPage(true);
    proposeOutputFile(printer, designPath);
    const PrintAnswer answer = askToPrint(parent, printer);
    if (!answer.print)
        return;
    // A printer chosen in the dialog prints on paper, never into the file
    // that was proposed.
    if (printer.outputFormat() == QPrinter::NativeFormat)
        printer.setOutputFileName(QString());
    QPainter painter;
    if (!painter.begin(&printer)) {
        showErrorBox(QStringLiteral("Не удалось начать печать."));
        return;
    }
    paintSheet(painter, sheet, answer.mirror ? raster.mirrored(true, false) : raster);
    if (!painter.end())
        showErrorBox(QStringLiteral("Не удалось завершить печать."));
}

PrintDialogResponder setPrintDialogResponder(PrintDialogResponder responder)
{
    PrintDialogResponder previous = currentPrintResponder();
    currentPrintResponder() = std::move(responder);
    return previous;
}

} // namespace tesmo
