/*
 * Maps the first line of a handed-over data file to its tool by searching the line for fixed tags.
 */
#include "app/hand_off.h"
#include <utility>

HandOffTool handOffTool(const QString &firstLine) {
  // Order matters: a line holding both "SHOLL" and "AREA" gives Sholl, because the loop returns at
  // the first match.
  static const std::pair<const char *, HandOffTool> tags[] = {{"SHOLL", HandOffTool::Sholl},
                                                              {"COUNTER", HandOffTool::Counter},
                                                              {"GRID", HandOffTool::Grid},
                                                              {"AREA", HandOffTool::Area}};
  for (const auto &[tag, tool] : tags)
    if (firstLine.contains(QLatin1String(tag), Qt::CaseSensitive))
      return tool;
  return HandOffTool::None;
}
