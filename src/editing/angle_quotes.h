#pragma once

#include <QChar>
#include <QStringView>

#include <vector>

class QTextDocument;

namespace tesmo {

// Straight double quotes become angle quotes, in one pass from left to
// right: "«" opens, "»" closes, and every '"' toggles between the two and
// becomes "«" when it opens, "»" when it closes.
struct QuoteReplacement {
    int position;
    QChar quote;
};
std::vector<QuoteReplacement> angleQuoteReplacements(QStringView text);

// Converts the straight double quotes of a rich text in place, each keeping
// its format; the text's length never changes. Returns whether anything changed.
bool convertAngleQuotes(QTextDocument& text);

} // namespace tesmo
