#pragma once
// How printed lines flow from page to page. Pure: the printer lays its lines out with it.
#include <QList>

// Lines of the given heights flow down pages of `pageHeight`, in order: a page takes the next
// lines while the whole of each fits under the ones before it, and a line taller than a page stands
// alone on one. Gives the index of each page's first line; no page is left without a line, and no
// lines give no pages.
QList<qsizetype> pageStarts(const QList<double> &lineHeights, double pageHeight);
