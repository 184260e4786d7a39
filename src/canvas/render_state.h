#pragma once

#include "drawn_items.h"
#include "progress.h"

#include <QString>
#include <QtGlobal>

namespace tesmo {

// The state one render shares between its layers. The renderer resets it at
// the start of every render (InnerRadiusMm only where the outline defines it);
// the layers advance Inset and lower InsetLimit as the layer contract says.
struct RenderState {
    bool RenderCreate = false;
    qint32 CentreXPx = 0;
    qint32 CentreYPx = 0;
    qint32 TargetSizePx = 0;
    double Inset = 0.0;
    double InsetLimit = 2147483647.0;
    double InnerRadiusMm = 0.0;

    // The segments this render draws: the document's count, less the
    // provisional polyline segment while it follows the mouse. Layers read
    // this instead of SealDocument::OutlinePointCount.
    qint32 OutlinePointCount = 0;

    // What this render left out, for the user: shown in place of the
    // progress once the render ends.
    QString Notice;

    QString ProgressPrefix;
    qint64 ProgressTotal = 0; // 64 bits: an absurd frame counts billions of cells
    qint64 ProgressDone = 0;
    ProgressSink* Progress = nullptr;

    // Where the layers note what they drew (for the design check), or none.
    DrawnItems* Drawn = nullptr;

    // Progress of a looping layer: start with its number of steps, then one
    // call per step (or per batch of steps). Only a create render shows it,
    // and only when the whole percentage changes, so that reporting never
    // dominates the work.
    void startProgress(qint64 total);
    void stepProgress(qint64 steps = 1);

private:
    int shownPercent_ = -1;
};

} // namespace tesmo
