#pragma once

#include "templates/seal_templates.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;

namespace tesmo {

// "Создать по шаблону…": a gallery with the picture of each template; the
// chosen one's fields are then asked in one small form.
class TemplateGallery : public QDialog {
    Q_OBJECT
public:
    // Side of a template's picture, in pixels.
    static constexpr int PicturePx = 160;

    TemplateGallery(std::vector<SealTemplate> templates, QWidget* parent = nullptr);

    // The template chosen, once the dialog is accepted.
    std::optional<SealTemplate> chosen() const;

private:
    std::vector<SealTemplate> templates_;
    QListWidget* list_;
};

// The fields of one template, read into `doc`. Accepting makes the design
// (seal_templates.h's makeFromTemplate); a field left empty or a value that
// does not fit is said under the fields and the form stays open.
class TemplateFieldsForm : public QDialog {
    Q_OBJECT
public:
    TemplateFieldsForm(const SealTemplate& tpl, QWidget* parent = nullptr);

    // The parameter file of the design made, once the form is accepted.
    QByteArray madeDesign() const { return made_; }

    void accept() override;

private:
    void choosePicture(QLineEdit* edit);

    SealTemplate template_;
    std::vector<TemplateField> fields_;
    std::vector<QLineEdit*> edits_;
    QByteArray made_;
    QLabel* problem_;
};

// The design made from a template: its name, for the title, and its
// parameter file.
struct TemplateDesign {
    QString name;
    QByteArray parameters;
};

// Runs the gallery and the form over `parent`; nothing when the user
// cancels, or when no template can be read (the error box says why).
std::optional<TemplateDesign> askTemplateDesign(QWidget* parent);

} // namespace tesmo
