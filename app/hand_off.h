#pragma once
// Which tool a data file handed over at start belongs to.
#include <QString>

enum class HandOffTool { None, Sholl, Counter, Grid, Area };

// The first of "SHOLL", "COUNTER", "GRID" and "AREA", in this order, that the file's first line
// contains anywhere, with exactly this case; None when it contains none of them.
HandOffTool handOffTool(const QString &firstLine);
