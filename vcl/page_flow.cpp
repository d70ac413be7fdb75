#include "vcl/page_flow.h"

QList<qsizetype> pageStarts(const QList<double> &lineHeights, double pageHeight) {
  QList<qsizetype> starts;
  double used = 0;
  for (qsizetype i = 0; i < lineHeights.size(); ++i) {
    // A line goes to a new page when it would cross the bottom of this one; the first line of a
    // page stays there even when it is taller than the page.
    if (starts.isEmpty() || (used > 0 && used + lineHeights[i] > pageHeight)) {
      starts << i;
      used = 0;
    }
    used += lineHeights[i];
  }
  return starts;
}
