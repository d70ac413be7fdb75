#include "app/desktop_entry.h"
#include "vcl/exception.h"
#include <QFile>
#include <algorithm>

QString desktopExecProgram(const QString &programPath) {
  if (programPath.contains(QLatin1Char('\n')) || programPath.contains(QLatin1Char('\r')) ||
      programPath.contains(QLatin1Char('\t')))
    throw Exception(
        QStringLiteral("The program's path \"%1\" cannot be written in a desktop entry").arg(programPath));
  // Quoted only when it must be: some launchers read a plain path but not a quoted one.
  static const QString reserved = QStringLiteral(" \"'\\><~|&;$*?#()`");
  const bool needsQuotes =
      std::any_of(programPath.begin(), programPath.end(), [](QChar c) { return reserved.contains(c); });
  QString argument = programPath;
  if (needsQuotes) {
    argument = QStringLiteral("\"");
    for (const QChar c : programPath) {
      if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
        argument += QLatin1Char('\\');
      argument += c;
    }
    argument += QLatin1Char('"');
  }
  // The general string escapes apply before the Exec quoting is read back, and a lone "%"
  // would start a field code.
  argument.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
  argument.replace(QLatin1Char('%'), QLatin1String("%%"));
  return argument;
}

QString desktopEntryFor(const QString &programPath) {
  QFile entry(QStringLiteral(":/desktop/morvane.desktop.in"));
  if (!entry.open(QIODevice::ReadOnly))
    throw Exception(QStringLiteral("The desktop entry of the program is missing"));
  QString text = QString::fromUtf8(entry.readAll());
  text.replace(QLatin1String("@MORVANE_EXEC@"), desktopExecProgram(programPath));
  return text;
}
