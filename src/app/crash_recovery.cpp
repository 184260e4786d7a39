// Recovery after a crash: while the design has unsaved changes, it is kept
// in this designer's recovery file; the next designer to start after a
// crash offers it back.

#include "main_window.h"

#include "files/parameter_staging.h"
#include "ui/message_boxes.h"

#include <QDir>
#include <QLocale>

namespace tesmo {

void TForm1::keepForRecovery()
{
    if (!hasUnsavedChanges()) {
        recovery_.discard();
        keptForRecovery_ = DesignSnapshot();
        return;
    }
    const DesignSnapshot state = designSnapshot();
    if (state == keptForRecovery_)
        return;
    if (const QString error = recovery_.keep({state, designPath_, QDateTime::currentDateTime()});
        !error.isEmpty()) {
        // Said where it does not stop the work: it is tried again at the next tick.
        setStatusText(QStringLiteral("Копия для восстановления не записана: ") + error);
        return;
    }
    keptForRecovery_ = state;
}

void TForm1::offerRecovery()
{
    for (LeftRecovery& left : leftRecoveries(recoveryFolder())) {
        const std::variant<RecoveredDesign, QString> read = readLeftRecovery(left);
        if (const QString* problem = std::get_if<QString>(&read)) {
            const QString aside = setAside(left);
            showErrorBox(QStringLiteral("Файл восстановления «%1» повреждён (%2). Он отложен в «%3».")
                             .arg(QDir::toNativeSeparators(left.path), *problem,
                                  QDir::toNativeSeparators(aside)));
            continue;
        }
        const RecoveredDesign& design = std::get<RecoveredDesign>(read);
        const QString when = QLocale().toString(design.keptAt, QStringLiteral("dd.MM.yyyy HH:mm"));
        if (!askYesNo(QStringLiteral("Восстановить несохранённую печать от %1?").arg(when))) {
            removeLeftRecovery(left);
            continue;
        }
        restoreDesign(design.state);
        startDesign(design.designPath);
        savedParameters_.clear(); // restored, but not saved
        showDesignTitle();
        keepForRecovery(); // this designer keeps it now
        removeLeftRecovery(left);
        return;
    }
}

} // namespace tesmo
