/*
 * Leads the user from a gallery of seal templates to a form for the chosen template's fields, and
 * ends with the parameter-file bytes of the filled-in design. askTemplateDesign finds the
 * templates, then runs the gallery and the form modally in turn; a cancel in either gives nothing.
 * The gallery reads each template to draw its picture and disables any template that fails to
 * read. On accept, the form reads the template again and fills it with the entered values, and
 * keeps the result only when no problem comes back.
 */
#include "template_dialogs.h"

#include "canvas/picture_mask.h"
#include "files/parameter_file.h"
#include "ui/dialogs.h"
#include "ui/message_boxes.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tesmo {

TemplateGallery::TemplateGallery(std::vector<SealTemplate> templates, QWidget* parent)
    : QDialog(parent)
    , templates_(std::move(templates))
    , list_(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Создать по шаблону"));
    list_->setObjectName(QStringLiteral("templateList"));
    list_->setViewMode(QListView::IconMode);
    list_->setIconSize(QSize(PicturePx, PicturePx));
    // Each grid cell is wider and taller than the icon so that the wrapped name fits under it.
    list_->setGridSize(QSize(PicturePx + 40, PicturePx + 50));
    list_->setResizeMode(QListView::Adjust);
    list_->setMovement(QListView::Static);
    list_->setWordWrap(true);
    // The minimum size holds three cells across and two down plus a margin; with a 64-pixel
    // picture that is 342 by 238.
    list_->setMinimumSize(3 * (PicturePx + 40) + 30, 2 * (PicturePx + 50) + 10);
    for (const SealTemplate& tpl : templates_) {
        SealDocument doc;
        const QString problem = readTemplate(tpl, doc);
        auto* item = new QListWidgetItem(tpl.name, list_);
        item->setToolTip(problem.isEmpty() ? QDir::toNativeSeparators(tpl.path) : problem);
        // A template that fails to read stays in the list with its problem as tooltip, but it
        // cannot be selected or activated.
        if (problem.isEmpty())
            item->setIcon(QPixmap::fromImage(templatePicture(doc, PicturePx)));
        else
            item->setFlags(Qt::NoItemFlags);
    }
    // The first row is made current so that Ok works without a click; if that row is disabled,
    // chosen() refuses it.
    if (list_->count() > 0)
        list_->setCurrentRow(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Далее…"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemActivated, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(QStringLiteral("Свои шаблоны (файлы .t80 с полями в фигурных скобках, {ИНН}) "
                                           "кладите в %1")
                                .arg(QDir::toNativeSeparators(userTemplateFolder())),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(list_);
    layout->addWidget(hint);
    layout->addWidget(buttons);
}

std::optional<SealTemplate> TemplateGallery::chosen() const
{
    const int row = list_->currentRow();
    // Nothing unless the dialog was accepted on an enabled row; the row indexes templates_ because
    // the items were added in the same order.
    if (result() != QDialog::Accepted || row < 0 || !(list_->item(row)->flags() & Qt::ItemIsEnabled))
        return std::nullopt;
    return templates_[size_t(row)];
}

TemplateFieldsForm::TemplateFieldsForm(const SealTemplate& tpl, QWidget* parent)
    : QDialog(parent)
    , template_(tpl)
    , problem_(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Шаблон «%1»").arg(tpl.name));
    SealDocument doc;
    // The result of this read is not checked here; accept() reads the template again and reports
    // any problem.
    readTemplate(tpl, doc);
    fields_ = templateFields(doc);

    auto* form = new QFormLayout;
    for (const TemplateField& field : fields_) {
        auto* edit = new QLineEdit(field.value, this);
        edit->setObjectName(field.name);
        edit->setMinimumWidth(280);
        edit->setPlaceholderText(field.hint);
        edit->setToolTip(field.hint);
        // edits_ is kept parallel to fields_, index for index, and accept() relies on that.
        edits_.push_back(edit);
        // Only the emblem field gets a browse button, which puts a chosen picture path into its
        // edit.
        if (field.name != EmblemField) {
            form->addRow(field.name + QLatin1Char(':'), edit);
            continue;
        }
        auto* row = new QHBoxLayout;
        auto* browse = new QPushButton(QStringLiteral("Обзор…"), this);
        connect(browse, &QPushButton::clicked, this, [this, edit] { choosePicture(edit); });
        row->addWidget(edit);
        row->addWidget(browse);
        form->addRow(field.name + QLatin1Char(':'), row);
    }
    if (fields_.empty())
        form->addRow(new QLabel(QStringLiteral("У шаблона нет полей."), this));

    problem_->setObjectName(QStringLiteral("problem"));
    problem_->setStyleSheet(QStringLiteral("color: #b00000"));
    problem_->setWordWrap(true);
    problem_->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Создать"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TemplateFieldsForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
}

void TemplateFieldsForm::choosePicture(QLineEdit* edit)
{
    const QString path = askOpenFile(this, pictureFileFilter());
    if (!path.isEmpty())
        edit->setText(path);
}

void TemplateFieldsForm::accept()
{
    FieldValues values;
    for (size_t i = 0; i < fields_.size(); ++i)
        values[fields_[i].name] = edits_[i]->text();
    // Made afresh from the file: a refused value leaves nothing half filled.
    SealDocument doc;
    QString problem = readTemplate(template_, doc);
    if (problem.isEmpty())
        problem = makeFromTemplate(doc, values);
    if (!problem.isEmpty()) {
        // The problem is shown as a sentence: its first letter is raised and a full stop is added,
        // so "bad value" becomes "Bad value.".
        problem_->setText(problem.left(1).toUpper() + problem.mid(1) + QLatin1Char('.'));
        problem_->show();
        // Focus goes to the first field whose name, in «» quotes, appears in the problem text.
        for (size_t i = 0; i < fields_.size(); ++i)
            if (problem.contains(QStringLiteral("«%1»").arg(fields_[i].name))) {
                edits_[i]->setFocus();
                break;
            }
        // Returning without QDialog::accept keeps the form open so the user can correct the value.
        return;
    }
    // The bytes are kept only once both the read and the filling have succeeded.
    made_ = parameterFileBytes(doc);
    QDialog::accept();
}

std::optional<TemplateDesign> askTemplateDesign(QWidget* parent)
{
    std::vector<SealTemplate> templates = findTemplates(templateFolders());
    // With no templates found, the user is told where to put their own and no dialog opens.
    if (templates.empty()) {
        showErrorBox(QStringLiteral("Шаблонов не нашлось. Свои шаблоны кладите в %1.")
                         .arg(QDir::toNativeSeparators(userTemplateFolder())));
        return std::nullopt;
    }
    TemplateGallery gallery(std::move(templates), parent);
    if (gallery.exec() != QDialog::Accepted)
        return std::nullopt;
    const std::optional<SealTemplate> tpl = gallery.chosen();
    if (!tpl)
        return std::nullopt;
    TemplateFieldsForm form(*tpl, parent);
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    // The template's name is paired with the bytes of the filled design.
    return TemplateDesign{tpl->name, form.madeDesign()};
}

} // namespace tesmo
